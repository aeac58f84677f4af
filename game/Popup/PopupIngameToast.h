#pragma once
#include <string>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// A message of the run. Until its own screen is built it shows a title and a close button.
class PopupIngameToast : public Popup {
public:
    KELDO_POPUP_CLASS(PopupIngameToast)
    PopupIngameToast() = default;

    void setData(std::string message_);
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

    std::string message{};

protected:
    PopupIngameToast(const PopupIngameToast&) = default;
};

} // namespace Keldo
