#include "Popup/PopupBuyIapPackage.h"

namespace Keldo {
} // namespace Keldo
