#include "Popup/PopupAchievement.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupAchievementLook() { PopupLook::thin<PopupAchievement>("Achievement"); }

Popup* showPopupAchievement(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupAchievement>();
    return popup;
}

} // namespace Keldo
