#pragma once
#include <functional>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The statue of fortune; the action runs once it has closed. Until its own screen is built it shows a
// title and a close button.
class PopupStatueOfFortune : public Popup {
public:
    KELDO_POPUP_CLASS(PopupStatueOfFortune)
    PopupStatueOfFortune() = default;

    void setData(std::function<void()> action_);
    void onPopupAction(PopupAction step) override;

    std::function<void()> action{};

protected:
    PopupStatueOfFortune(const PopupStatueOfFortune&) = default;
};

} // namespace Keldo
