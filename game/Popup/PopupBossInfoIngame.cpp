#include "Popup/PopupBossInfoIngame.h"

#include "Game/Core/Enemys/Enemy.h"

namespace Keldo {

void PopupBossInfoIngame::setData(Enemy* enemy_) {
    enemy = Engine::Ref<Enemy>(enemy_);
}
} // namespace Keldo
