#include "Popup/PopupBossInfoIngame.h"

#include "Game/Core/Enemys/Enemy.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void PopupBossInfoIngame::setData(Enemy* enemy_) {
    enemy = Engine::Ref<Enemy>(enemy_);
}

void registerPopupBossInfoIngameLook() { PopupLook::thin<PopupBossInfoIngame>("Boss Info Ingame"); }

Popup* showPopupBossInfoIngame(CanvasGlobal& canvas, Enemy* boss) {
    auto* popup = canvas.open<PopupBossInfoIngame>();
    if (popup) popup->setData(boss);
    return popup;
}

} // namespace Keldo
