#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The power wheel after an elite or boss fight. Until its own screen is built it shows a title and a
// close button.
class PopupPowerWheel : public Popup {
public:
    KELDO_POPUP_CLASS(PopupPowerWheel)
    PopupPowerWheel() = default;

    void setData();
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

protected:
    PopupPowerWheel(const PopupPowerWheel&) = default;
};

} // namespace Keldo
