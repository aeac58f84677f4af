#include "Popup/PopupGetIngameBlock.h"

#include <utility>
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void PopupGetIngameBlock::setData(std::function<void()> callback_) {
    callback = std::move(callback_);
}

void registerPopupGetIngameBlockLook() { PopupLook::thin<PopupGetIngameBlock>("Get Ingame Block"); }

Popup* showPopupGetIngameBlock(CanvasGlobal& canvas, std::function<void()> onRequestSuccess) {
    auto* popup = canvas.open<PopupGetIngameBlock>();
    if (popup) popup->setData(std::move(onRequestSuccess));
    return popup;
}

} // namespace Keldo
