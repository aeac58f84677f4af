#include "Popup/PopupAskMoreRoulette.h"

#include <utility>

namespace Keldo {

void PopupAskMoreRoulette::setCallBack(std::function<void()> ads_, std::function<void()> decline_) {
    ads = std::move(ads_);
    decline = std::move(decline_);
}

void PopupAskMoreRoulette::onPopupAction(PopupAction step) {
    // Taken out first: it may open this popup again with a new one.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(decline, nullptr)) run();
}
} // namespace Keldo
