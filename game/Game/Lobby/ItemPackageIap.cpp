/*
 * Drives the cells of store offers: they show the store's localized price, start a purchase and
 * redraw when a success event names their package. The grant itself is not made here. The
 * daily-limit cell adds an allowance, and compares the stored purchase count with its own saved
 * mark to find which purchases still have to use a step. It does so on each refresh, so a purchase
 * it never heard of is caught up the next time the cell is enabled, drawn or clicked.
 */
#include "Game/Lobby/ItemPackageIap.h"

#include <algorithm>
#include <vector>

#include "Helper/CalendarHelper.h"
#include "Helper/StorePurchases.h"
#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/core/DeviceClock.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo {

using Engine::PreferenceStore;

// Paired with the removal in onDisable. An override has to call this one, as the daily-limit cell
// does, or the cell stops hearing purchases.
void ItemPackageIap::onEnable() { EventBus::AddListener<PurchaseSuccessEvent>(this); }

void ItemPackageIap::onDisable() { EventBus::RemoveListener<PurchaseSuccessEvent>(this); }

void ItemPackageIap::onClickButtonPurchase() {
    // Runs first so that pid() is read from current data. An invalid product id ends the click
    // without a message.
    initData();
    if (StorePurchases::isValidPid(pid())) StorePurchases::buyProduct(packageType);
}

void ItemPackageIap::updatePrice() { setText(textPrice, StorePurchases::getFormattedLocalizedPrice(packageType)); }

void ItemPackageIap::OnEvent(PurchaseSuccessEvent e) {
    if (e.packageType == packageType) onPurchased();
}

void ItemPackageIap::onPurchased() { updateUi(); }

void ItemPackageIapAdFree::updateUi() {
    updatePrice();
    if (ItemNode* node = nodeButtonBuy_Activated.get()) node->setPositive(!StorePurchases::isAdsFree());
}

void ItemPackageIapAdFree::remapReferences(const Engine::CloneMap& map) {
    ItemPackageIap::remapReferences(map);
    nodeButtonBuy_Activated = map.map(nodeButtonBuy_Activated);
}

void ItemPackageIapDiamondShop::updateUi() {
    updatePrice();
    if (ItemNode* node = nodeBannerDouble.get()) node->setPositive(StorePurchases::getPurchasedCount(packageType) == 0);
}

void ItemPackageIapDiamondShop::remapReferences(const Engine::CloneMap& map) {
    ItemPackageIap::remapReferences(map);
    nodeBannerDouble = map.map(nodeBannerDouble);
}

void ItemPackageIapDailyLimit::onEnable() {
    ItemPackageIap::onEnable();
    refreshLimit();
    updateUi();
}

// Purchases the stored count holds beyond those already counted each use one step when made in
// the current cycle, each by its own day; older ones belong to a cycle that has been reset since.
// Purchases stored before their days were kept go by the last purchase's day.
void ItemPackageIapDailyLimit::countStoredPurchases() {
    // Returns before the mark is moved, so purchases found without an allowance still count as new
    // on a later call.
    if (timedRewardId == TimedRewardId::None || !rewardInfo) return;
    // The mark is kept per allowance and package, so packages sharing one allowance do not hide
    // each other's purchases.
    const std::string key = kCountedPrefix + std::string(timedRewardIdName(timedRewardId)) + "_" + std::string(enumName(packageType));
    const int purchased = StorePurchases::getPurchasedCount(packageType);
    const int counted = PreferenceStore::getInt(key, 0);
    if (purchased == counted) return;
    // When the stored count is below the mark, no step is given back; the mark just moves down to
    // it.
    if (purchased > counted) {
        // A cycle other than weekly starts today. A weekly one starts seven days before the next
        // reset weekday.
        int cycleStart = CalendarHelper::getNowDateInt();
        if (rewardInfo->timedCycle == TimedCycle::Weekly)
            cycleStart = CalendarHelper::toDateInt(CalendarHelper::getNextWeekday(1).addDays(-7));
        const int fresh = purchased - counted;
        const std::vector<int> days = StorePurchases::getPurchaseDays(packageType);
        int inCycle = 0;
        // The newest days are read from the end of the list. With five days and two new purchases
        // the loop starts at index 3. The min keeps the unsigned subtraction from wrapping when
        // fewer days are stored than purchases are new.
        if (days.empty())
            inCycle = StorePurchases::getLastDayPurchasedPackage(packageType) >= cycleStart ? fresh : 0;
        else
            for (size_t i = days.size() - std::min(days.size(), size_t(fresh)); i < days.size(); ++i)
                if (days[i] >= cycleStart) ++inCycle;
        if (inCycle > 0) TimedRewardSchedule::countToNextReward(timedRewardId, inCycle);
    }
    // Written even when no step was used, so purchases of an earlier cycle are not looked at
    // again.
    PreferenceStore::setInt(key, purchased);
    PreferenceStore::save();
}

// The order matters: counting needs rewardInfo, and the snapshot is taken last so that it includes
// the steps just used.
void ItemPackageIapDailyLimit::refreshLimit() {
    rewardInfo = TimedRewardSchedule::getRewardInfo(timedRewardId);
    countStoredPurchases();
    snapshot = TimedRewardSchedule::getRewardSnapshot(timedRewardId, false);
}

void ItemPackageIapDailyLimit::updateUi() {
    updatePrice();
    refreshLimit();
    if (!snapshot || !rewardInfo || !textLimit) return;
    const int available = snapshot->availableCount;
    // Either style opens the colour tag that kLimitFormat closes. With 0 of 3 left the numbers
    // read 0/3 in the used-up colour.
    setText(textLimit, StringUtils::FormatString(kLimitFormat, TimedRewardSchedule::getDisplayTimedCycle(rewardInfo->timedCycle),
                                                 available > 0 ? kStyleAvailable : kStyleUsedUp, available,
                                                 rewardInfo->stepLimit));
}

// The allowance is refreshed at the click, as the one on screen may be from an earlier cycle. A
// missing snapshot is treated like a used-up limit and shows the toast.
void ItemPackageIapDailyLimit::onClickButtonPurchase() {
    initData();
    if (pid().empty()) return;
    refreshLimit();
    if (snapshot && snapshot->availableCount > 0) {
        ItemPackageIap::onClickButtonPurchase();
        return;
    }
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(kLimitReachedText, kToastLifeTime);
}

void ItemPackageIapDailyLimit::onPurchased() { updateUi(); }

void ItemPackageIapDailyLimit::remapReferences(const Engine::CloneMap& map) {
    ItemPackageIap::remapReferences(map);
    textLimit = map.map(textLimit);
}

} // namespace Keldo
