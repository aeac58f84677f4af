#pragma once
#include <functional>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// A treasure chest of coins; the action runs once it has closed. Until its own screen is built it
// shows a title and a close button.
class PopupTreasure1 : public Popup {
public:
    KELDO_POPUP_CLASS(PopupTreasure1)
    PopupTreasure1() = default;

    void setData(std::function<void()> action_, int multiplier_);
    void onPopupAction(PopupAction step) override;

    std::function<void()> action{};
    int multiplier = 0;

protected:
    PopupTreasure1(const PopupTreasure1&) = default;
};

} // namespace Keldo
