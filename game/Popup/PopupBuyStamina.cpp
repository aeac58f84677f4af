#include "Popup/PopupBuyStamina.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupBuyStaminaLook() { PopupLook::thin<PopupBuyStamina>("Buy Stamina"); }

void showPopupBuyStamina(CanvasGlobal& canvas) {
    canvas.open<PopupBuyStamina>();
}

} // namespace Keldo
