/*
 * Runs one chest offer of the shop, showing either its timed cell or a countdown, and turning an
 * accepted purchase into a task for the popup queue. onStart ties the cell's reward callback to
 * refreshChest and draws the first state; refreshChest then works from a fresh schedule snapshot
 * each time. A timed purchase first uses a step of the allowance and redraws, then queues the
 * popup. Closing that popup raises OnProductPackageRewarded and reports the task as complete.
 */
#include "Game/Lobby/ItemShopChest.h"

#include <map>
#include <memory>

#include "Helper/QuestProgress.h"
#include "Helper/TimedRewardSchedule.h"
#include "Meta/PopupQueueMeta.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Ui/UiCountdownTimedReward.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

namespace {

// The value is built on the first request for an id, and later calls return the same object. It
// lives behind a unique_ptr, so pointers handed out earlier stay valid when more ids are added.
const TimedRewardValue* valueOf(TimedRewardId id) {
    static std::map<TimedRewardId, std::unique_ptr<TimedRewardValue>> values;
    std::unique_ptr<TimedRewardValue>& value = values[id];
    if (!value) value = std::make_unique<TimedRewardValue>(id);
    return value.get();
}

} // namespace

void ItemShopChest::onStart() {
    ItemPackageNonIapTimedInterval* interval = itemPackageNonIapTimedInterval.get();
    if (!interval) return;
    timedValue = valueOf(interval->timedRewardId);
    Engine::Ref<ItemShopChest> self(this);
    interval->setOnRewardedAction([self] {
        if (ItemShopChest* chest = self.get()) chest->refreshChest();
    });
    refreshChest();
}

void ItemShopChest::refreshChest() {
    ItemPackageNonIapTimedInterval* interval = itemPackageNonIapTimedInterval.get();
    if (!interval) return;
    // One snapshot decides both views, so they cannot be shown together: with 2 steps left the
    // cell is active and the countdown hidden, with 0 it is the other way round and the countdown
    // is started.
    const TimedRewardSnapshot snapshot = TimedRewardSchedule::getRewardSnapshot(interval->timedRewardId, false);
    interval->gameObject()->setActive(snapshot.availableCount > 0);
    if (UiCountdownTimedReward* countdown = uiCountdownTimedReward.get()) {
        countdown->gameObject()->setActive(snapshot.availableCount == 0);
        if (snapshot.availableCount == 0) countdown->init(timedValue);
    }
}

void ItemShopChest::onClickButtonPurchase(ItemPackageNonIap* item) {
    if (!item) return;
    Engine::Ref<ItemPackageNonIap> cell(item);
    Engine::Ref<ItemShopChest> self(this);
    // Both Refs are resolved when the callback runs. Without the cell nothing more happens;
    // without the chest the task is still queued, but with no opener.
    item->checkToBuyProduct([cell, self] {
        ItemPackageNonIap* paid = cell.get();
        if (!paid) return;
        ItemShopChest* owner = self.get();
        const bool timed = owner && paid == owner->itemPackageNonIapTimedInterval.get();
        // The free step goes now, not when the chest popup closes.
        if (timed) {
            auto* interval = static_cast<ItemPackageNonIapTimedInterval*>(paid);
            TimedRewardSchedule::countToNextReward(interval->timedRewardId, 1);
            interval->updateUi();
            if (ItemShopChest* chest = self.get()) chest->refreshChest();
        }
        // Type, count and opener are copied here, so the task needs neither the cell nor the chest
        // when its turn comes.
        const PackageType type = paid->packageType;
        const int count = paid->stackCount;
        PopupQueueMeta* queue = PopupQueueMeta::instance();
        std::function<Popup*(PackageType, int)> open = owner ? owner->openChest : nullptr;
        auto task = std::make_shared<QueuedTask>([type, count, open](std::function<void()> onComplete) {
            QuestProgress::onOpenChestPackage(type);
            Popup* popup = open ? open(type, count) : nullptr;
            // With no popup there is no closing to wait for, so completion has to be reported
            // here.
            if (!popup) {
                if (onComplete) onComplete();
                return;
            }
            popup->setOnClosedListener([onComplete] {
                EventBus::TriggerEvent(OnProductPackageRewarded{});
                if (onComplete) onComplete();
            });
        });
        if (queue) queue->addToQueue(task);
        else task->start([] {});
    });
}

bool ItemShopChest::hasNotification() const {
    const ItemPackageNonIapTimedInterval* interval = itemPackageNonIapTimedInterval.get();
    return interval && TimedRewardSchedule::getRewardSnapshot(interval->timedRewardId, false).availableCount > 0;
}

void ItemShopChest::remapReferences(const Engine::CloneMap& map) {
    itemPackageNonIapTimedInterval = map.map(itemPackageNonIapTimedInterval);
    uiCountdownTimedReward = map.map(uiCountdownTimedReward);
}

} // namespace Keldo
