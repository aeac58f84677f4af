#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The mythic sale offer shown after a lost run. Until its own screen is built it shows a title
// and a close button.
class PopupMythicSale : public Popup {
public:
    KELDO_POPUP_CLASS(PopupMythicSale)
    PopupMythicSale() = default;

protected:
    PopupMythicSale(const PopupMythicSale&) = default;
};

} // namespace Keldo
