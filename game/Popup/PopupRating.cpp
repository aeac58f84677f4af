#include "Popup/PopupRating.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupRatingLook() { PopupLook::thin<PopupRating>("Rating"); }

Popup* showPopupRating(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupRating>();
    return popup;
}

} // namespace Keldo
