#include "Popup/PopupResult.h"

namespace Keldo {
} // namespace Keldo
