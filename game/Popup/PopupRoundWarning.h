#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Warns of the round ahead. Until its own screen is built it shows a title and a close button.
class PopupRoundWarning : public Popup {
public:
    KELDO_POPUP_CLASS(PopupRoundWarning)
    PopupRoundWarning() = default;

    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

protected:
    PopupRoundWarning(const PopupRoundWarning&) = default;
};

} // namespace Keldo
