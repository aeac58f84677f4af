#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The stage list; destroyed whenever it hides. Until its own screen is built it shows a title and a
// close button.
class PopupListStage : public PopupSingleton<PopupListStage> {
public:
    KELDO_POPUP_CLASS(PopupListStage)
    PopupListStage() = default;

    void finishHide() override;

protected:
    PopupListStage(const PopupListStage&) = default;
};

} // namespace Keldo
