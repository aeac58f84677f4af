#pragma once
#include <functional>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The golden roulette; the action runs once it has closed. Until its own screen is built it shows a
// title and a close button.
class PopupGoldenRoulette : public Popup {
public:
    KELDO_POPUP_CLASS(PopupGoldenRoulette)
    PopupGoldenRoulette() = default;

    void setData(std::function<void()> action_);
    void onPopupAction(PopupAction step) override;

    std::function<void()> action{};

protected:
    PopupGoldenRoulette(const PopupGoldenRoulette&) = default;
};

} // namespace Keldo
