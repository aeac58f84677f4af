#include "Popup/PopupMercenaryCamp.h"

#include <utility>

namespace Keldo {

void PopupMercenaryCamp::setData(std::vector<std::shared_ptr<RHero>> listHero_, std::function<void()> callback_) {
    listHero = std::move(listHero_);
    callback = std::move(callback_);
}

void PopupMercenaryCamp::onPopupAction(PopupAction step) {
    // Taken out first: it may open this popup again with a new one.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(callback, nullptr)) run();
}
} // namespace Keldo
