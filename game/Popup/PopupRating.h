#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Asks for a rating. Until its own screen is built it shows a title and a close button.
class PopupRating : public Popup {
public:
    KELDO_POPUP_CLASS(PopupRating)
    PopupRating() = default;


protected:
    PopupRating(const PopupRating&) = default;
};


class CanvasGlobal;
Popup* showPopupRating(CanvasGlobal& canvas);

} // namespace Keldo
