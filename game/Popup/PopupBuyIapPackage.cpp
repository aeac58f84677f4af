#include "Popup/PopupBuyIapPackage.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupBuyStarterPackLook() { PopupLook::thin<PopupBuyIapPackage>("Starter Pack", "PopupBuyStarterPack"); }

void registerPopupBuyRemoveAdPackLook() { PopupLook::thin<PopupBuyIapPackage>("Remove Adverts", "PopupBuyRemoveAdPack"); }

Popup* showPopupBuyStarterPack(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupBuyIapPackage>(std::string("PopupBuyStarterPack"));
    return popup;
}

Popup* showPopupBuyRemoveAdPack(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupBuyIapPackage>(std::string("PopupBuyRemoveAdPack"));
    return popup;
}

} // namespace Keldo
