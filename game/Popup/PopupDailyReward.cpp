#include "Popup/PopupDailyReward.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupDailyRewardLook() { PopupLook::thin<PopupDailyReward>("Daily Reward"); }

Popup* showPopupDailyReward(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupDailyReward>();
    return popup;
}

} // namespace Keldo
