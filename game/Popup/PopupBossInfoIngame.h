#pragma once
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo {

class Enemy;

// Shows the boss of the run. Until its own screen is built it shows a title and a close button.
class PopupBossInfoIngame : public PopupSingleton<PopupBossInfoIngame> {
public:
    KELDO_POPUP_CLASS(PopupBossInfoIngame)
    PopupBossInfoIngame() = default;

    void setData(Enemy* enemy_);

    // A Ref: the boss goes with its battle scene while the popup stays cached.
    Engine::Ref<Enemy> enemy;

protected:
    PopupBossInfoIngame(const PopupBossInfoIngame&) = default;
};

class CanvasGlobal;
Popup* showPopupBossInfoIngame(CanvasGlobal& canvas, Enemy* boss);

} // namespace Keldo
