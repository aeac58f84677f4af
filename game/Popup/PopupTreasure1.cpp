#include "Popup/PopupTreasure1.h"

#include <utility>

namespace Keldo {

void PopupTreasure1::setData(std::function<void()> action_, int multiplier_) {
    action = std::move(action_);
    multiplier = multiplier_;
}

void PopupTreasure1::onPopupAction(PopupAction step) {
    // Taken out first: it may open this popup again with a new one.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(action, nullptr)) run();
}
} // namespace Keldo
