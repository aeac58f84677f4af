#include "Popup/PopupBuyEnergy.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupBuyEnergyLook() { PopupLook::thin<PopupBuyEnergy>("Buy Energy"); }

Popup* showPopupBuyEnergy(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupBuyEnergy>();
    return popup;
}

} // namespace Keldo
