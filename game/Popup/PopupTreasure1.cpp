/*
 * Plays a chest's entrance, closes the popup by itself and pays coins once it has closed. setData
 * stores the action and starts the entrance; the payment hangs on the Closed step, so the timed
 * close and an early one take the same path through openReward.
 */
#include "Popup/PopupTreasure1.h"

#include <utility>

#include "Popup/MetaShowVfxReward.h"
#include "Popup/TreasureChest.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

using namespace Engine;

void PopupTreasure1::setData(std::function<void()> action_, int multiplier_in) {
    onClosedCallback_ = std::move(action_);
    multiplier_ = multiplier_in;
    // Cleared for each opening, so a popup object that is used again can pay again; the chest is
    // shown again for the same reason, as the last run hid it.
    paid_ = false;
    if (GameObject* v = vfx.get()) v->setActive(false);
    if (Transform* b = box.get()) b->gameObject()->setActive(true);
    // The delayed steps hold a Ref and test it, because the popup may be gone when they run.
    Ref<PopupTreasure1> self(this);
    TreasureChest::playEntrance(box.get(), this, [self] {
        PopupTreasure1* p = self.get();
        if (!p) return;
        p->activeEffect();
        TreasureChest::afterRunSeconds(0.25f, p, [self] {
            if (PopupTreasure1* q = self.get())
                if (Transform* b = q->box.get()) b->gameObject()->setActive(false);
        });
        TreasureChest::afterRunSeconds(0.5f, p, [self] {
            if (PopupTreasure1* q = self.get(); q && !q->isClosing()) q->close();
        });
    });
}

void PopupTreasure1::activeEffect() {
    if (GameObject* v = vfx.get()) v->setActive(true);
}

void PopupTreasure1::openReward(std::function<void()> action_) {
    if (std::exchange(paid_, true)) return;
    MetaShowVfxReward::showReward(VfxRewardType::Coin, TreasureChest::coinsPerDraw(multiplier_), {}, {},
                                  [action_] {
                                      if (action_) action_();
                                  });
}

void PopupTreasure1::onPopupAction(PopupAction step) {
    if (step != PopupAction::Closed) return;
    activeEffect();
    openReward(std::exchange(onClosedCallback_, nullptr));
}

void PopupTreasure1::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    box = map.map(box);
    vfx = map.map(vfx);
}

} // namespace Keldo
