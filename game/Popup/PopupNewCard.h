#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Shows a new card. Until its own screen is built it shows a title and a close button.
class PopupNewCard : public Popup {
public:
    KELDO_POPUP_CLASS(PopupNewCard)
    PopupNewCard() = default;

    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

protected:
    PopupNewCard(const PopupNewCard&) = default;
};

class CanvasGlobal;
PopupNewCard* showPopupNewCard(CanvasGlobal& canvas);

} // namespace Keldo
