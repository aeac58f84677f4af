#include "Popup/PopupOrganizeItems.h"

#include <utility>

namespace Keldo {

void PopupOrganizeItems::setData(const BonusCardAsset* bonusCardReplace_, std::function<void()> action_) {
    bonusCardReplace = bonusCardReplace_;
    action = std::move(action_);
}

void PopupOrganizeItems::onPopupAction(PopupAction step) {
    // Taken out first: it may open this popup again with a new one.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(action, nullptr)) run();
}
} // namespace Keldo
