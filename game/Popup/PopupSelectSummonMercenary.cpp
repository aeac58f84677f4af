#include "Popup/PopupSelectSummonMercenary.h"

#include <utility>

namespace Keldo {

void PopupSelectSummonMercenary::setData(std::vector<const HeroAsset*> listHeroAsset_, std::function<void()> callback_) {
    listHeroAsset = std::move(listHeroAsset_);
    callback = std::move(callback_);
}

void PopupSelectSummonMercenary::onPopupAction(PopupAction step) {
    // Taken out first: it may open this popup again with a new one.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(callback, nullptr)) run();
}
} // namespace Keldo
