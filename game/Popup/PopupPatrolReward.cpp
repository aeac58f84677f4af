#include "Popup/PopupPatrolReward.h"

namespace Keldo {
} // namespace Keldo
