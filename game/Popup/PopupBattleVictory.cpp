#include "Popup/PopupBattleVictory.h"

#include <utility>

namespace Keldo {

void PopupBattleVictory::setData(std::function<void()> callback_) {
    callback = std::move(callback_);
}

void PopupBattleVictory::onPopupAction(PopupAction step) {
    // Taken out first: it may open this popup again with a new one.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(callback, nullptr)) run();
}
} // namespace Keldo
