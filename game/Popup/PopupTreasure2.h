#pragma once
#include <functional>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// A treasure chest; the action runs once it has closed. Until its own screen is built it shows a title
// and a close button.
class PopupTreasure2 : public Popup {
public:
    KELDO_POPUP_CLASS(PopupTreasure2)
    PopupTreasure2() = default;

    void setData(std::function<void()> action_, int multiplier_);
    void onPopupAction(PopupAction step) override;

    std::function<void()> action{};
    int multiplier = 0;

protected:
    PopupTreasure2(const PopupTreasure2&) = default;
};

} // namespace Keldo
