/*
 * Launches reward icons along tweened flights, either as a burst drawn from a pool or as one given
 * item. A burst schedules its appearances up front; each then pulls an icon, starts its jump and
 * its straight move, and schedules its return on landing. The option record is shared by these
 * callbacks, which keeps it alive until the last one is gone. Pools and icons are held as
 * references that are checked again in every later step, since they may vanish in between.
 */
#include "ZorvFoundation/Ui/ItemCurveTransitionHelper.h"

#include <algorithm>

#include "ZorvFoundation/Ui/ItemCurveTransition.h"
#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "ZorvFoundation/Utility/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace Keldo {

using namespace Engine;

namespace {

// Returns the slot itself, so filling it and resetting it act on the same pointer.
CurveTransitionOptionRef& sharedDefault() {
    static CurveTransitionOptionRef option;
    return option;
}

// The jump layer rises for half the flight and falls back for the other half, landing with the
// root. With jumpHeight 250 and minShare 0.4 the peak lies between 100 and 250.
void jumpAndTurn(ItemCurveTransition& icon, const CurveTransitionOption& option, float minShare, Ease jumpEase) {
    if (option.jumpHeight == 0.f) return;
    icon.transform()->setLocalEulerZ(Random::range(0.f, option.maxRotation));
    if (Transform* jump = icon.jumpLayer.get())
        Tween::localMoveY(jump, option.jumpHeight * Random::range(minShare, 1.f), option.flightDuration / 2.f)
            .setEase(jumpEase)
            .setLoops(2, LoopType::Yoyo)
            .setLink(icon.gameObject());
}

void showIcon(Ref<ObjectPooler> poolRef, Vec3 fromPos, Vec3 toPos, CurveTransitionOptionRef option, bool last,
              std::function<void()> onComplete) {
    ObjectPooler* pool = poolRef.get();
    if (!pool) return;
    auto* icon = pool->pullCastedObjectNSetPosition<ItemCurveTransition>(fromPos, true);
    if (!icon) return;
    // The scale is set outright, so reusing a pooled icon cannot compound it. The spawn hook comes
    // afterwards and may override it.
    icon->transform()->setLocalScale(Vec3{option->scale, option->scale, option->scale});
    if (option->onIconSpawned) option->onIconSpawned(icon);
    jumpAndTurn(*icon, *option, 0.4f, Ease::OutQuart);
    Ref<GameObject> iconRef(icon->gameObject());
    Tween::move(icon->transform(), toPos, option->flightDuration)
        .setEase(option->ease)
        .setLink(icon->gameObject())
        .onComplete([poolRef, iconRef, option, last, onComplete = std::move(onComplete)] {
            // The return is only scheduled here, on the pool, so the last icon is still out when
            // onComplete runs.
            if (ObjectPooler* p = poolRef.get())
                p->invoke(
                    [poolRef, iconRef] {
                        ObjectPooler* back = poolRef.get();
                        GameObject* landed = iconRef.get();
                        if (back && landed) back->pushObject(landed);
                    },
                    option->despawnDelay);
            if (last && onComplete) onComplete();
        });
}

} // namespace

CurveTransitionOptionRef ItemCurveTransitionHelper::defaultOption() {
    // Built on first use and then handed to everyone: changing the returned record changes it for
    // all its users. Take a clone for a variation.
    CurveTransitionOptionRef& option = sharedDefault();
    if (!option) {
        option = std::make_shared<CurveTransitionOption>();
        option->scale = 1.5f;
        option->spawnCount = 15;
        option->spawnInterval = 0.f;
        option->flightDuration = 1.2f;
        option->jumpHeight = 250.f;
        option->despawnDelay = 0.05f;
        option->maxRotation = 360.f;
        option->ease = Ease::InQuad;
        option->onStart = [] {
            if (SoundManager* sound = SoundManager::instance()) sound->playResourceCollectFlying();
        };
    }
    return option;
}

void ItemCurveTransitionHelper::resetDefaultOption() { sharedDefault().reset(); }

CurveTransitionOptionRef ItemCurveTransitionHelper::cloneTransitionByAmount(int amount) {
    auto copy = std::make_shared<CurveTransitionOption>(*defaultOption());
    // Multiplied in 64 bits so a large amount cannot overflow before the cap: 15 x 1 stays 15, 15
    // x 2 = 30 becomes 20. An amount of 0 or less gives a count that completes at once.
    const int64_t scaled = int64_t(copy->spawnCount) * int64_t(amount);
    copy->spawnCount = int(std::min<int64_t>(scaled, kMaxScaledSpawnCount));
    return copy;
}

void ItemCurveTransitionHelper::doTransition(ObjectPooler* itemPooler, Vec3 fromPos, Vec3 toPos,
                                             CurveTransitionOptionRef transitionOption,
                                             std::function<void()> onComplete) {
    CurveTransitionOptionRef option = transitionOption ? transitionOption : std::make_shared<CurveTransitionOption>();
    // Runs ahead of the count check, so an empty burst calls it too.
    if (option->onStart) option->onStart();
    // The count, like the spawn times below, is fixed at the call; later changes to the record do
    // not alter them.
    const int count = option->spawnCount;
    if (count <= 0 || !itemPooler) {
        if (onComplete) onComplete();
        return;
    }
    Ref<ObjectPooler> poolRef(itemPooler);
    for (int i = 0; i < count; ++i) {
        const bool last = i + 1 == count;
        std::function<void()> done = last ? onComplete : std::function<void()>{};
        // With an interval of 0.05, icon 3 shows up after 0.15 s; with 0 all are due together.
        Tween::delayedCall(
            option->spawnInterval * float(i),
            [poolRef, fromPos, toPos, option, last, done] { showIcon(poolRef, fromPos, toPos, option, last, done); },
            TimeMode::Unscaled)
            .setLink(itemPooler->gameObject());
    }
}

void ItemCurveTransitionHelper::doTransition(ItemCurveTransition* item, Vec3 fromPos, Vec3 toPos,
                                             CurveTransitionOptionRef transitionOption,
                                             std::function<void()> onComplete) {
    CurveTransitionOptionRef option = transitionOption ? transitionOption : std::make_shared<CurveTransitionOption>();
    if (!item) return;
    Ref<ItemCurveTransition> itemRef(item);
    auto fly = [itemRef, fromPos, toPos, option, onComplete = std::move(onComplete)] {
        ItemCurveTransition* icon = itemRef.get();
        if (!icon) return;
        icon->transform()->setPosition(fromPos);
        // Multiplies the item's own scale, unlike the pooled flight: 0.8 with an option scale of
        // 1.5 becomes 1.2.
        icon->transform()->setLocalScale(icon->transform()->localScale() * option->scale);
        jumpAndTurn(*icon, *option, 0.5f, Ease::OutQuad);
        Tween::move(icon->transform(), toPos, option->flightDuration)
            .setEase(option->ease)
            .onComplete([itemRef, option, onComplete] {
                if (ItemCurveTransition* landed = itemRef.get(); landed && option->despawnDelay >= 0.f) {
                    Ref<GameObject> object(landed->gameObject());
                    // With a positive delay the item still exists when onComplete runs below.
                    Tween::delayedCall(option->despawnDelay, [object] {
                        if (GameObject* g = object.get()) destroy(g);
                    });
                }
                if (onComplete) onComplete();
            });
    };
    // For a single item spawnInterval serves as the delay before take-off.
    Tween::delayedCall(option->spawnInterval, std::move(fly), TimeMode::Unscaled).setLink(item->gameObject());
}

} // namespace Keldo
