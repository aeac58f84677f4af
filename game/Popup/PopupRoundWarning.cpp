#include "Popup/PopupRoundWarning.h"

namespace Keldo {
} // namespace Keldo
