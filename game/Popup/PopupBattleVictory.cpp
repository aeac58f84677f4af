#include "Popup/PopupBattleVictory.h"

#include <utility>

#include "Helper/RewardOrigin.h"
#include "Popup/MetaShowVfxReward.h"
#include "Popup/RunPopupSupport.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/ui/Text.h"

namespace Keldo {

void PopupBattleVictory::setData(std::function<void()> callback) {
    callback_ = std::move(callback);
    paid_ = false;
    const int n = RunPopupSupport::reachedRound();
    coinReward_ = 80 * (n + 1);
    diamondReward_ = 20 * (n + 1);
    if (Engine::Text* t = textCoin.get()) t->setText("+" + std::to_string(coinReward_));
    if (Engine::Text* t = textDiamond.get()) t->setText("+" + std::to_string(diamondReward_));
}

void PopupBattleVictory::onClick() {
    if (!isClosing()) close();
}

void PopupBattleVictory::onPopupAction(PopupAction step) {
    if (step != PopupAction::Closed || std::exchange(paid_, true)) return;
    std::function<void()> callback = std::exchange(callback_, nullptr);
    const int diamonds = diamondReward_;
    const Engine::Vec3 from = RewardOrigin::of(transform());
    MetaShowVfxReward::showReward(VfxRewardType::Coin, coinReward_, from, {}, [diamonds, callback, from] {
        MetaShowVfxReward::showReward(VfxRewardType::Diamond, diamonds, from, {}, callback);
    });
    EventBus::TriggerEvent(MiniBattleVictoryEvent{});
}

void PopupBattleVictory::remapReferences(const Engine::CloneMap& map) {
    Popup::remapReferences(map);
    textCoin = map.map(textCoin);
    textDiamond = map.map(textDiamond);
}

} // namespace Keldo
