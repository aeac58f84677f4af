#pragma once
#include <string>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// A loading notice with a text. Until its own screen is built it shows a title and a close button.
class PopupLoading : public Popup {
public:
    KELDO_POPUP_CLASS(PopupLoading)
    PopupLoading() = default;

    void setText(std::string text_);
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

    std::string text{};

protected:
    PopupLoading(const PopupLoading&) = default;
};

} // namespace Keldo
