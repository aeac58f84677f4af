#include "Popup/PopupStatueOfFortune.h"

#include <utility>

namespace Keldo {

void PopupStatueOfFortune::setData(std::function<void()> action_) {
    action = std::move(action_);
}

void PopupStatueOfFortune::onPopupAction(PopupAction step) {
    // Taken out first: it may open this popup again with a new one.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(action, nullptr)) run();
}
} // namespace Keldo
