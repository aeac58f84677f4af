#include "Popup/PopupAchievement.h"

namespace Keldo {
} // namespace Keldo
