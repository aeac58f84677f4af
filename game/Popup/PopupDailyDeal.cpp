#include "Popup/PopupDailyDeal.h"

namespace Keldo {
} // namespace Keldo
