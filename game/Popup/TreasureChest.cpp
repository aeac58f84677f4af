/*
 * Plays the chest's entrance, waits on the run's clock and sizes the coin and diamond draws.
 * TreasurePopup::startChest chains the first two: the landing callback turns the glow on,
 * schedules the hiding of the chest, then hands over to the popup's own step.
 */
#include "Popup/TreasureChest.h"

#include <utility>

#include "Game/Core/GcVanto.h"
#include "Popup/RunPopupSupport.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace Keldo::TreasureChest {

using namespace Engine;

void playEntrance(Transform* box, Component* host, std::function<void()> onEnd) {
    if (!box) {
        // Without a box the end still comes, through the host with zero delay; with neither box
        // nor host onEnd is dropped.
        if (host) host->invoke(std::move(onEnd), 0.f);
        return;
    }
    box->setLocalScale({0, 0, 1});
    // Read before the rise starts, so the fall returns to the resting height and not to y + 120.
    const float y = box->localPosition().y;
    Tween::scale(box, Vec3{0.8f, 0.8f, 1}, 0.25f).setEase(Ease::OutBack).setLink(host);
    Ref<Transform> target(box);
    Tween::localMoveY(box, y + 120.f, 0.2f).setEase(Ease::OutQuad).setLink(host).onComplete([target, y, host, onEnd] {
        if (Transform* t = target.get())
            Tween::localMoveY(t, y, 0.3f).setEase(Ease::OutBack).setLink(host).onComplete(onEnd);
    });
}

void afterRunSeconds(float seconds, Component* host, std::function<void()> action) {
    if (GcVanto* gc = GcVanto::instance())
        gc->wait(seconds, std::move(action));
    else if (host)
        host->invoke(std::move(action), seconds);
}

// Round 3 with multiplier 2 gives (510 + 170) x 2 = 1360; outside a run the round is 0, which
// leaves 170 per multiplier.
int coinsPerDraw(int multiplier) { return (RunPopupSupport::reachedRound() * 170 + 170) * multiplier; }
int diamondsPerDraw(int multiplier) { return (RunPopupSupport::reachedRound() * 25 + 25) * multiplier; }

} // namespace Keldo::TreasureChest

namespace Keldo {

using namespace Engine;

void TreasurePopup::startChest(std::function<void()> action, int multiplier, std::function<void(TreasurePopup&)> landed) {
    onClosedCallback_ = std::move(action);
    multiplier_ = multiplier;
    if (GameObject* v = vfx.get()) v->setActive(false);
    if (Transform* b = box.get()) b->gameObject()->setActive(true);
    // The callbacks hold a Ref and look the popup up again, since it can be gone before the
    // landing or the later hiding.
    Ref<TreasurePopup> self(this);
    TreasureChest::playEntrance(box.get(), this, [self, landed = std::move(landed)] {
        TreasurePopup* p = self.get();
        if (!p) return;
        p->activeEffect();
        TreasureChest::afterRunSeconds(0.25f, p, [self] {
            if (TreasurePopup* q = self.get())
                if (Transform* b = q->box.get()) b->gameObject()->setActive(false);
        });
        if (landed) landed(*p);
    });
}

void TreasurePopup::activeEffect() {
    if (GameObject* v = vfx.get()) v->setActive(true);
}

void TreasurePopup::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    box = map.map(box);
    vfx = map.map(vfx);
}

} // namespace Keldo
