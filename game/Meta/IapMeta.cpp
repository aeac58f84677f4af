#include "Meta/IapMeta.h"
#include "ZorvFoundation/Utility/PackageDayRewards.h"

#include <vector>

#include "Helper/AchievementProgress.h"
#include "Helper/CalendarHelper.h"
#include "Helper/DepositGiftHelper.h"
#include "Helper/MembershipTracker.h"
#include "Helper/PackageRewards.h"
#include "Helper/PassDailyRewards.h"
#include "Helper/QuestProgress.h"
#include "Helper/StorePurchases.h"
#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "Popup/PopupListPackageReward.h"

namespace Keldo {

using Engine::Log;
using Engine::str;

namespace {

// Credited here rather than by the popup: the payment is consumed once this returns, so the grant
// must not hang on a popup being able to open (no canvas, a missing template, a scene change).
void showRewardPopup(const std::vector<PackageItem>& rewards) {
    const std::vector<PackageItem> resolved = PackageRewards::validateListPackageItem(rewards, 1.f);
    PackageRewards::saveReward(resolved);
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        showPopupListPackageReward(*canvas, resolved, IapMeta::kRewardDescription, false);
}

// The remove-adverts bonus belongs to the purchase, whichever surface sold it.
std::vector<PackageItem> packageOf(const ProductPackageAsset& product) {
    std::vector<PackageItem> rewards = product.listPackage;
    if (product.packageType == PackageType::AdFree)
        rewards.insert(rewards.end(), IapMeta::removeAdBonus().begin(), IapMeta::removeAdBonus().end());
    return rewards;
}

} // namespace

const std::vector<PackageItem>& IapMeta::removeAdBonus() {
    static const std::vector<PackageItem> bonus{{RewardType::Diamond, kRemoveAdDiamonds, 0},
                                                {RewardType::FreeAdTicket, kRemoveAdTickets, 0}};
    return bonus;
}

// Granting must not depend on a screen being shown, so the listening spans the whole life.
void IapMeta::onCreate() {
    EventBus::AddListener<PurchaseSuccessEvent>(this);
    listening_ = true;
}

void IapMeta::onDestroy() {
    if (listening_) EventBus::RemoveListener<PurchaseSuccessEvent>(this);
    listening_ = false;
}

void IapMeta::onStart() {
    instance_ = Engine::Ref<IapMeta>(this);
    StorePurchases::init();
}

void IapMeta::OnEvent(PurchaseSuccessEvent e) {
    Log::info(str("IapMeta: purchase of ", enumName(e.packageType)));
    if (e.packageType == PackageType::None) return;
    const ProductPackageAsset* product = PackageRewards::getPackageAsset(e.packageType);
    if (!product) return;
    // One grant per purchase even if a second copy of this component exists.
    if (IapMeta* live = instance(); live && live != this) return;
    ++grantCount_;
    // Every write of the grant lands together or not at all.
    Engine::StoreWriteBatch grant;

    QuestProgress::countStepForQuest(TimedRewardId::QdMakeIap, 1);
    AchievementProgress::increasingValue(AchievementType::MakeInAppPurchase, 1);
    const std::string& pid = product->pid();
    const PackageType type = product->packageType;

    if (StorePurchases::isOneTimeProduct(pid)) {
        // Paid once, so its package is credited once: a product already recorded pays nothing more.
        if (!StorePurchases::isOneTimeProductPurchased(pid)) {
            StorePurchases::setPurchasedOneTimeProduct(pid);
            showRewardPopup(packageOf(*product));
            DepositGiftHelper::updatePriceDeposited(product->packagePricing.price);
        }
    } else if (StorePurchases::isSubscriptionProduct(pid)) {
        StorePurchases::setPurchasedSubscription(pid, true);
    } else {
        const PendingPurchase pending = StorePurchases::getCachedPurchasingGood();
        Log::info(str("IapMeta: pending purchase ", enumName(pending.packageType), " ", pending.highValue, " ",
                      pending.midValue));
        const int count = StorePurchases::increasePurchasedCount(type);
        StorePurchases::setLastDayPurchasedPackage(CalendarHelper::getNowDateInt(), type);
        if (type == PackageType::StarterPack) TimedRewardSchedule::countToNextReward(TimedRewardId::StarterPack, 1);

        switch (type) {
        case PackageType::Diamond1:
        case PackageType::Diamond2:
        case PackageType::Diamond3:
        case PackageType::Diamond4:
        case PackageType::Diamond5: {
            if (count == 1)
                if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(kFirstPurchaseToast, kToastLifeTime);
            const std::vector<PackageItem> once = PackageRewards::buildListPackageItem(type, 1);
            std::vector<PackageItem> list = once;
            if (count == 1) list.insert(list.end(), once.begin(), once.end());
            showRewardPopup(list);
            // A diamond purchase counts towards the day's free-ticket claim for buying; its last
            // step is the claim itself.
            if (TimedRewardSchedule::getRewardSnapshot(TimedRewardId::FreeAdTicketBuyGem, false).availableCount >= 2)
                TimedRewardSchedule::countToNextReward(TimedRewardId::FreeAdTicketBuyGem, 1);
            break;
        }
        case PackageType::MythicSale:
            // Its days of rewards start with the purchase, and the offer after a lost run stops.
            // The package paid here is the first day's reward, so that day counts as claimed.
            if (!PackageDayRewards::isPackageStarted(type)) PackageDayRewards::startPackageRewardPeriod(std::string(enumName(type)), true);
            showRewardPopup(product->listPackage);
            break;
        case PackageType::DailyLoginPass:
            // The pass pays its package (what the shop shows) and opens its bought track.
            PassDailyRewards::onPassPurchased(std::string(enumName(type)));
            showRewardPopup(product->listPackage);
            break;
        case PackageType::MembershipStandard:
        case PackageType::MembershipPremium: {
            const MembershipType membership =
                type == PackageType::MembershipStandard ? MembershipType::Standard : MembershipType::Premium;
            // A new membership pays its package as its once-rewards with today's reward; buying
            // again while active adds its days and pays the package again.
            std::vector<PackageItem> rewards;
            if (MembershipTracker::isPurchasedMembership(membership)) rewards = product->listPackage;
            MembershipTracker::purchasedMembership(membership);
            if (!MembershipTracker::isClaimedRewardMembershipToday(membership)) {
                const std::vector<PackageItem> today = MembershipTracker::buildListPackageItemRewardToday(membership);
                rewards.insert(rewards.end(), today.begin(), today.end());
                MembershipTracker::setClaimedRewardMembershipToday(membership);
            }
            showRewardPopup(rewards);
            break;
        }
        default: showRewardPopup(packageOf(*product)); break;
        }
        DepositGiftHelper::updatePriceDeposited(product->packagePricing.price);
    }
    StorePurchases::clearPurchasingGood();
}

} // namespace Keldo
