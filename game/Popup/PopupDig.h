#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The dig game of the empty tile. Until its own screen is built it shows a title and a close button.
class PopupDig : public Popup {
public:
    KELDO_POPUP_CLASS(PopupDig)
    PopupDig() = default;

    void setData();
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

protected:
    PopupDig(const PopupDig&) = default;
};

} // namespace Keldo
