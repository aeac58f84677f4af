#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// A store pack offer; one class for the starter pack and the remove-adverts pack templates. Until its
// own screen is built it shows a title and a close button.
class PopupBuyIapPackage : public Popup {
public:
    KELDO_POPUP_CLASS(PopupBuyIapPackage)
    PopupBuyIapPackage() = default;


protected:
    PopupBuyIapPackage(const PopupBuyIapPackage&) = default;
};


class CanvasGlobal;
Popup* showPopupBuyStarterPack(CanvasGlobal& canvas);
Popup* showPopupBuyRemoveAdPack(CanvasGlobal& canvas);

} // namespace Keldo
