#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Heals the heroes of the run. Until its own screen is built it shows a title and a close button.
class PopupHealth : public Popup {
public:
    KELDO_POPUP_CLASS(PopupHealth)
    PopupHealth() = default;

    void setData();

protected:
    PopupHealth(const PopupHealth&) = default;
};

} // namespace Keldo
