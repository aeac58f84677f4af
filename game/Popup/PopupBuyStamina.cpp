#include "Popup/PopupBuyStamina.h"

namespace Keldo {
} // namespace Keldo
