#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The lost run. Until its own screen is built it shows a title and a close button.
class PopupGameOver : public Popup {
public:
    KELDO_POPUP_CLASS(PopupGameOver)
    PopupGameOver() = default;

    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

protected:
    PopupGameOver(const PopupGameOver&) = default;
};

} // namespace Keldo
