#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The equipment list. Until its own screen is built it shows a title and a close button.
class PopupListEquipment : public Popup {
public:
    KELDO_POPUP_CLASS(PopupListEquipment)
    PopupListEquipment() = default;


protected:
    PopupListEquipment(const PopupListEquipment&) = default;
};


class CanvasGlobal;
Popup* showPopupListEquipment(CanvasGlobal& canvas);

} // namespace Keldo
