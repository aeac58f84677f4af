#include "Popup/PopupGameSpeedBoost.h"

#include <utility>
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void PopupGameSpeedBoost::setCallback(std::function<void()> onWatchAdCallback_) {
    onWatchAdCallback = std::move(onWatchAdCallback_);
}

void registerPopupGameSpeedBoostLook() { PopupLook::thin<PopupGameSpeedBoost>("Game Speed Boost"); }

Popup* showPopupGameSpeedBoost(CanvasGlobal& canvas, std::function<void()> onWatchAdCallback) {
    auto* popup = canvas.open<PopupGameSpeedBoost>();
    if (popup) popup->setCallback(std::move(onWatchAdCallback));
    return popup;
}

} // namespace Keldo
