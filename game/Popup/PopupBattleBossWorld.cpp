#include "Popup/PopupBattleBossWorld.h"

#include <utility>

namespace Keldo {

void PopupBattleBossWorld::setData(int id_, std::function<void()> callBack_) {
    id = id_;
    callBack = std::move(callBack_);
}

void PopupBattleBossWorld::onPopupAction(PopupAction step) {
    // Taken out first: it may open this popup again with a new one.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(callBack, nullptr)) run();
}
} // namespace Keldo
