#include "Popup/PopupStageAchievement.h"

namespace Keldo {
} // namespace Keldo
