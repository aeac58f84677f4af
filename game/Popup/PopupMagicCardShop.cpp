#include "Popup/PopupMagicCardShop.h"

#include <utility>

namespace Keldo {

void PopupMagicCardShop::setData(std::vector<RMagicCard> listCardStarHolder_, std::function<void()> action_) {
    listCardStarHolder = std::move(listCardStarHolder_);
    action = std::move(action_);
}

void PopupMagicCardShop::onPopupAction(PopupAction step) {
    // Taken out first: it may open this popup again with a new one.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(action, nullptr)) run();
}
} // namespace Keldo
