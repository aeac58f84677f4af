#include "Popup/PopupRating.h"
#include "Helper/RatingHelper.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupRatingLook() { PopupLook::thin<PopupRating>("Rating"); }

Popup* showPopupRating(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupRating>();
    // The ask is made: it waits for another day, even when the popup is closed unanswered.
    if (popup) RatingHelper::setDayRequestRating();
    return popup;
}

} // namespace Keldo
