#include "Popup/PopupBossInfoIngame.h"

namespace Keldo {

void PopupBossInfoIngame::setData(Enemy* enemy_) {
    enemy = enemy_;
}
} // namespace Keldo
