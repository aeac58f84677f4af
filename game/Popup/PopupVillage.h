#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The village tile; when it closes the mercenary camp is built afresh next time. Until its own screen
// is built it shows a title and a close button.
class PopupVillage : public Popup {
public:
    KELDO_POPUP_CLASS(PopupVillage)
    PopupVillage() = default;

    void setData();
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction step) override;

protected:
    PopupVillage(const PopupVillage&) = default;
};

} // namespace Keldo
