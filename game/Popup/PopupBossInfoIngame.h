#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

class Enemy;

// Shows the boss of the run. Until its own screen is built it shows a title and a close button.
class PopupBossInfoIngame : public PopupSingleton<PopupBossInfoIngame> {
public:
    KELDO_POPUP_CLASS(PopupBossInfoIngame)
    PopupBossInfoIngame() = default;

    void setData(Enemy* enemy_);

    Enemy* enemy = nullptr;

protected:
    PopupBossInfoIngame(const PopupBossInfoIngame&) = default;
};

} // namespace Keldo
