/*
 * Plays a chest's entrance, then draws and pays a mixed reward that goes on after the popup has
 * closed. Both the end of the entrance and the Closed step call openReward; opened_ lets the first
 * of them through and the stored action is moved out with it, so the order in which they arrive
 * does not matter.
 */
#include "Popup/PopupTreasure2.h"

#include <utility>

#include "Game/Core/GcVanto.h"
#include "Helper/QuestProgress.h"
#include "Popup/MetaShowVfxReward.h"
#include "Popup/TreasureChest.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Sequence.h"

namespace Keldo {

using namespace Engine;

namespace {
// Runs on the run controller, so it outlives the closed popup.
Sequence payTreasure(int coins, int diamonds, std::function<void()> done) {
    // The coins go first without a callback and the diamonds follow half a second later carrying
    // done. Three coin draws leave no diamonds, so done is then called directly; otherwise the
    // opener would wait for good.
    if (coins > 0) MetaShowVfxReward::showReward(VfxRewardType::Coin, coins, {}, {}, {});
    co_await waitSeconds(0.5);
    if (diamonds > 0)
        MetaShowVfxReward::showReward(VfxRewardType::Diamond, diamonds, {}, {}, done);
    else if (done)
        done();
}
} // namespace

bool PopupTreasure2::drawIsCoin() { return Random::value() > 0.4f; }

void PopupTreasure2::setData(std::function<void()> action_, int multiplier_in) {
    onClosedCallback_ = std::move(action_);
    multiplier_ = multiplier_in;
    opened_ = false;
    coinDraws_ = diamondDraws_ = 0;
    QuestProgress::countStepForQuest(TimedRewardId::QdTreasure, 1);
    if (GameObject* v = vfx.get()) v->setActive(false);
    if (Transform* b = box.get()) b->gameObject()->setActive(true);
    Ref<PopupTreasure2> self(this);
    TreasureChest::playEntrance(box.get(), this, [self] {
        PopupTreasure2* p = self.get();
        if (!p) return;
        p->activeEffect();
        TreasureChest::afterRunSeconds(0.25f, p, [self] {
            if (PopupTreasure2* q = self.get())
                if (Transform* b = q->box.get()) b->gameObject()->setActive(false);
        });
        // The payment follows even when the popup was already closing. If close reports Closed at
        // once, that step has paid and the next line finds opened_ set.
        if (!p->isClosing()) p->close();
        p->openReward(std::exchange(p->onClosedCallback_, nullptr));
    });
}

void PopupTreasure2::activeEffect() {
    if (GameObject* v = vfx.get()) v->setActive(true);
}

void PopupTreasure2::openReward(std::function<void()> action_) {
    if (std::exchange(opened_, true)) return;
    // The two counts add up to 3 afterwards. With two coin draws, round 2 and multiplier 1, the
    // coins are 2 * 510 = 1020 and the diamonds 75.
    for (int i = 0; i < 3; ++i) (drawIsCoin() ? coinDraws_ : diamondDraws_) += 1;
    const int coins = TreasureChest::coinsPerDraw(multiplier_) * coinDraws_;
    const int diamonds = TreasureChest::diamondsPerDraw(multiplier_) * diamondDraws_;
    // The wait inside payTreasure needs a component to run on, and this popup is about to go.
    // Without a host both rewards are shown with no pause between them.
    Component* host = GcVanto::instance();
    if (!host) host = InitScript::instance();
    if (host)
        host->startSequence(payTreasure(coins, diamonds, std::move(action_)));
    else {
        MetaShowVfxReward::showReward(VfxRewardType::Coin, coins, {}, {}, {});
        MetaShowVfxReward::showReward(VfxRewardType::Diamond, diamonds, {}, {}, std::move(action_));
    }
}

void PopupTreasure2::onPopupAction(PopupAction step) {
    if (step != PopupAction::Closed) return;
    openReward(std::exchange(onClosedCallback_, nullptr));
}

void PopupTreasure2::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    box = map.map(box);
    vfx = map.map(vfx);
}

} // namespace Keldo
