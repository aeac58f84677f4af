#include "Popup/PopupBlackMarket.h"

namespace Keldo {
} // namespace Keldo
