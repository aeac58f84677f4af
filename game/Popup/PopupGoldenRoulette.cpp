#include "Popup/PopupGoldenRoulette.h"

#include <utility>

namespace Keldo {

void PopupGoldenRoulette::setData(std::function<void()> action_) {
    action = std::move(action_);
}

void PopupGoldenRoulette::onPopupAction(PopupAction step) {
    // Taken out first: it may open this popup again with a new one.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(action, nullptr)) run();
}
} // namespace Keldo
