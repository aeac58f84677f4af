#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Chooses the play mode. Until its own screen is built it shows a title and a close button.
class PopupSelectPlayMode : public Popup {
public:
    KELDO_POPUP_CLASS(PopupSelectPlayMode)
    PopupSelectPlayMode() = default;


protected:
    PopupSelectPlayMode(const PopupSelectPlayMode&) = default;
};


class CanvasGlobal;
void showPopupSelectStage(CanvasGlobal& canvas);

} // namespace Keldo
