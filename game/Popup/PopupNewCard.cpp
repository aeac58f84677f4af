#include "Popup/PopupNewCard.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupNewCardLook() { PopupLook::thin<PopupNewCard>("New Card"); }

PopupNewCard* showPopupNewCard(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupNewCard>();
    return popup;
}

} // namespace Keldo
