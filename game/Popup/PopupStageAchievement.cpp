#include "Popup/PopupStageAchievement.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupStageAchievementLook() { PopupLook::thin<PopupStageAchievement>("Stage Achievement"); }

Popup* showPopupStageAchievement(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupStageAchievement>();
    return popup;
}

} // namespace Keldo
