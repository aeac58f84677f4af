#include "Popup/PopupAskMoreRoulette.h"

#include <utility>

namespace Keldo {

void PopupAskMoreRoulette::setCallBack(std::function<void()> ads_, std::function<void()> decline_) {
    ads = std::move(ads_);
    decline = std::move(decline_);
}

void PopupAskMoreRoulette::onClickSpinAD() {
    if (isClosing()) return;
    decline = nullptr;
    if (auto run = std::exchange(ads, nullptr)) run();
    close();
}

void PopupAskMoreRoulette::onClickDecline() {
    if (isClosing()) return;
    ads = nullptr;
    if (auto run = std::exchange(decline, nullptr)) run();
    close();
}

void PopupAskMoreRoulette::onPopupAction(PopupAction step) {
    if (step != PopupAction::Closed) return;
    ads = nullptr;
    if (auto run = std::exchange(decline, nullptr)) run();
}

} // namespace Keldo
