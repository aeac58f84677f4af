#include "Popup/PopupPatrolReward.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupPatrolRewardLook() { PopupLook::thin<PopupPatrolReward>("Patrol Reward"); }

Popup* showPopupPatrolReward(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupPatrolReward>();
    return popup;
}

} // namespace Keldo
