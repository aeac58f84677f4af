#include "Popup/PopupClaimCardReward.h"

#include <utility>

namespace Keldo {

void PopupClaimCardReward::setData(std::vector<std::shared_ptr<RHero>> listHeroBattleHolder_, std::function<void()> action_) {
    listHeroBattleHolder = std::move(listHeroBattleHolder_);
    action = std::move(action_);
}

void PopupClaimCardReward::onPopupAction(PopupAction step) {
    // Taken out first: it may open this popup again with a new one.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(action, nullptr)) run();
}
} // namespace Keldo
