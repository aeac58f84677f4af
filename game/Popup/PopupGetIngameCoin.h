#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Buys coins for the run. Until its own screen is built it shows a title and a close button.
class PopupGetIngameCoin : public Popup {
public:
    KELDO_POPUP_CLASS(PopupGetIngameCoin)
    PopupGetIngameCoin() = default;


protected:
    PopupGetIngameCoin(const PopupGetIngameCoin&) = default;
};

} // namespace Keldo
