#include "Popup/PopupListEquipment.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void registerPopupListEquipmentLook() { PopupLook::thin<PopupListEquipment>("List Equipment"); }

Popup* showPopupListEquipment(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupListEquipment>();
    return popup;
}

} // namespace Keldo
