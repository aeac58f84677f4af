#include "Popup/PopupTreasure2.h"

#include <utility>

#include "Helper/RewardOrigin.h"
#include "Game/Core/GcVanto.h"
#include "Helper/QuestProgress.h"
#include "Popup/MetaShowVfxReward.h"
#include "Popup/TreasureChest.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Sequence.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

namespace {
// Runs on the run controller, so it outlives the closed popup.
Sequence payTreasure(int coins, int diamonds, Vec3 from, std::function<void()> done) {
    if (coins > 0) MetaShowVfxReward::showReward(VfxRewardType::Coin, coins, from, {}, {});
    co_await waitSeconds(0.5);
    if (diamonds > 0)
        MetaShowVfxReward::showReward(VfxRewardType::Diamond, diamonds, from, {}, done);
    else if (done)
        done();
}
} // namespace

bool PopupTreasure2::drawIsCoin() { return Random::value() > 0.4f; }

void PopupTreasure2::setData(std::function<void()> action_, int multiplier_in) {
    opened_ = false;
    coinDraws_ = diamondDraws_ = 0;
    QuestProgress::countStepForQuest(TimedRewardId::QdTreasure, 1);
    startChest(std::move(action_), multiplier_in, [](TreasurePopup& p) {
        auto& self = static_cast<PopupTreasure2&>(p);
        if (!self.isClosing()) self.close();
        self.openReward(self.takeAction());
    });
}

void PopupTreasure2::openReward(std::function<void()> action_) {
    if (std::exchange(opened_, true)) return;
    for (int i = 0; i < 3; ++i) (drawIsCoin() ? coinDraws_ : diamondDraws_) += 1;
    const int coins = TreasureChest::coinsPerDraw(multiplier()) * coinDraws_;
    const int diamonds = TreasureChest::diamondsPerDraw(multiplier()) * diamondDraws_;
    Component* host = GcVanto::instance();
    if (!host) host = InitScript::instance();
    if (host)
        host->startSequence(payTreasure(coins, diamonds, RewardOrigin::of(transform()), std::move(action_)));
    else {
        MetaShowVfxReward::showReward(VfxRewardType::Coin, coins, RewardOrigin::of(transform()), {}, {});
        MetaShowVfxReward::showReward(VfxRewardType::Diamond, diamonds, RewardOrigin::of(transform()), {}, std::move(action_));
    }
}

void PopupTreasure2::onPopupAction(PopupAction step) {
    if (step != PopupAction::Closed) return;
    openReward(takeAction());
}

void registerPopupTreasure2Look() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    registerTreasure<PopupTreasure2>("Great Treasure");
}

Popup* showPopupTreasure2(CanvasGlobal& canvas, std::function<void()> onComplete, int multiplier) {
    auto* popup = canvas.open<PopupTreasure2>();
    if (popup) popup->setData(std::move(onComplete), multiplier);
    return popup;
}

} // namespace Keldo
