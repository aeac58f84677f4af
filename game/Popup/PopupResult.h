#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The run result. Until its own screen is built it shows a title and a close button.
class PopupResult : public Popup {
public:
    KELDO_POPUP_CLASS(PopupResult)
    PopupResult() = default;

    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

protected:
    PopupResult(const PopupResult&) = default;
};

} // namespace Keldo
