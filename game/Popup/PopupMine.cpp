#include "Popup/PopupMine.h"

namespace Keldo {
} // namespace Keldo
