#include "Popup/PopupDailyReward.h"

namespace Keldo {
} // namespace Keldo
