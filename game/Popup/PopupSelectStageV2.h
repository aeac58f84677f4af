#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The stage selection. Until its own screen is built it shows a title and a close button.
class PopupSelectStageV2 : public PopupSingleton<PopupSelectStageV2> {
public:
    KELDO_POPUP_CLASS(PopupSelectStageV2)
    PopupSelectStageV2() = default;


protected:
    PopupSelectStageV2(const PopupSelectStageV2&) = default;
};


class CanvasGlobal;
void showPopupSelectStageV2(CanvasGlobal& canvas);

} // namespace Keldo
