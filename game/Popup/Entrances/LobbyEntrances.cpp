/*
 * Works out when the lobby's buttons show a red dot, appear, count down or vanish. Most dot rules
 * query the helper stores afresh each time they are asked, while the patrol and deposit buttons
 * answer from a number kept since their last refresh. The buttons tied to a purchase listen on the
 * event bus while enabled and remove themselves in a short delayed sequence. The black market
 * derives its window from a stored time, and the free-gem button pays from an advert's callback.
 * Callbacks that may outlive their button hold a Ref and test it before use.
 */
#include "Popup/Entrances/LobbyEntrances.h"

#include "AssetData/PersistenceAsset.h"
#include "Helper/AdHelper.h"
#include "Helper/BlackMarketStore.h"
#include "Helper/DepositGiftHelper.h"
#include "Helper/MembershipTracker.h"
#include "Helper/PatrolRewards.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/StageProgress.h"
#include "Helper/StorePurchases.h"
#include "Helper/TimedRewardSchedule.h"
#include "Popup/PopupBuyIapPackage.h"
#include "Popup/PopupDailyDeal.h"
#include "ZorvFoundation/Ui/UiResourceDiamond.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/core/DeviceClock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

namespace {
int available(TimedRewardId id) { return TimedRewardSchedule::getRewardSnapshot(id, false).availableCount; }
} // namespace

bool MetaDailyReward::isDue() { return available(TimedRewardId::DailyLogin) > 0; }

bool MetaLuckySpin::isDue() { return available(TimedRewardId::SpinFree) > 0; }

// Each type is tested by itself, so a claimed Standard reward does not hide an unclaimed Premium
// one.
bool MetaMembership::isDue() {
    for (MembershipType type : {MembershipType::Standard, MembershipType::Premium})
        if (MembershipTracker::isPurchasedMembership(type) && !MembershipTracker::isClaimedRewardMembershipToday(type)) return true;
    return false;
}

// hasNotification() only compares this stored number with zero, so the dot changes when this runs
// and not as time passes.
void MetaPatrolReward::refreshNotification() { secondsLeft_ = PatrolRewards::getSecondsLeftClaimFreeRewardInterval(); }

bool MetaStageAchievement::isDue() {
    for (const StageAchievementAsset& stage : PersistenceAsset::instance().listStageAchievementAsset) {
        // Asset ids count from 1 but StageProgress is asked by an index from 0: id 1 becomes 0 and
        // id 6 becomes 5. Other ids are skipped before an index is made of them.
        if (stage.id < 1 || stage.id > 6) continue;
        const int stageIndex = stage.id - 1;
        const int best = StageProgress::getStageMaxPassedWaveNumber(stageIndex);
        for (const auto& [wave, chest] : stage.mapReward)
            if (wave <= best && !StageProgress::isStageProgressionChestClaimed(stageIndex, wave)) return true;
    }
    return false;
}

// A milestone's place in the list is also its claim index. With thresholds 5, 10 and 20, 12
// deposited and the first one claimed, the count is 1.
int MetaDepositGift::countClaimable() {
    const int deposited = DepositGiftHelper::getPriceDeposited();
    int count = 0;
    const auto& milestones = DepositGiftHelper::listDepositMilestone;
    for (size_t i = 0; i < milestones.size(); ++i)
        if (milestones[i].threshold <= deposited && !DepositGiftHelper::isClaimed(int(i))) ++count;
    return count;
}

void MetaDepositGift::opened(PopupDepositGift& popup) {
    // The popup may close after this button is gone, so the listener holds a Ref and not the bare
    // pointer.
    Ref<MetaDepositGift> self(this);
    popup.setOnClosedListener([self] {
        if (MetaDepositGift* entrance = self.get()) entrance->count_ = countClaimable();
    });
}

void MetaStopAd::onStart() {
    if (StorePurchases::isAdsFree()) gameObject()->setActive(false);
}

void MetaStopAd::onEnable() { EventBus::AddListener<PurchaseSuccessEvent>(this); }

void MetaStopAd::onDisable() { EventBus::RemoveListener<PurchaseSuccessEvent>(this); }

// The bundle removes adverts too, so either package ends the offer; other purchases leave the
// button alone.
void MetaStopAd::OnEvent(PurchaseSuccessEvent record) {
    if (record.packageType == PackageType::AdFree || record.packageType == PackageType::AdFreeBundle)
        startSequence(removeLater());
}

Sequence MetaStopAd::removeLater() {
    co_await waitSeconds(kRemoveDelay);
    Keldo::Engine::destroy(gameObject());
}

void MetaStopAd::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->open<PopupBuyIapPackage>(std::string(kPopupId));
}

void MetaPopupEntranceIapOnce::onEnable() {
    EventBus::AddListener<PurchaseSuccessEvent>(this);
    // Set both ways at each enable, so a purchase made while the button was disabled, and
    // therefore not listening, still hides it.
    if (GameObject* r = root.get()) r->setActive(StorePurchases::getPurchasedCount(packageType) == 0);
}

void MetaPopupEntranceIapOnce::onDisable() { EventBus::RemoveListener<PurchaseSuccessEvent>(this); }

void MetaPopupEntranceIapOnce::OnEvent(PurchaseSuccessEvent record) {
    if (record.packageType == packageType) startSequence(removeLater());
}

Sequence MetaPopupEntranceIapOnce::removeLater() {
    co_await waitSeconds(kRemoveDelay);
    // Looked up after the wait, because the object may have been destroyed in the meantime.
    if (GameObject* r = root.get()) Keldo::Engine::destroy(r);
}

void MetaPopupEntranceIapOnce::remapReferences(const CloneMap& map) {
    MetaPopupEntranceWithId::remapReferences(map);
    root = map.map(root);
}

void MetaStarterPack::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupBuyStarterPack(*canvas);
}

void DailyDealMeta::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupDailyDeal(*canvas);
}

// The state follows from the seconds since the stored show-up time. At 3600 the window has 10800
// left and the countdown runs; at 18000 it is over by 3600 and the button hides; at 25000 the
// cycle has passed too, so a new window of 14400 opens.
void MetaBlackMarket::checkWindow() {
    const DateTime shownUp = BlackMarketStore::getLastShowUpTime();
    const int64_t elapsed = (DeviceClock::now().milliseconds() - shownUp.milliseconds()) / 1000;
    int64_t remaining = kWindowSeconds - elapsed;
    if (remaining <= 0) {
        // Exactly 21600 seconds still counts as hidden; the new window needs one second more.
        if (elapsed <= kCycleSeconds) {
            if (GameObject* button = buttonBlackMarket.get()) button->setActive(false);
            return;
        }
        // The new window starts at this check and not at a multiple of the cycle, so a player who
        // returns late still gets its full length.
        BlackMarketStore::setLastShowUpTime(DeviceClock::now());
        remaining = kWindowSeconds;
    }
    // A return from a pause may find the earlier countdown still running; without the stop, two of
    // them would write the same text.
    stopAllSequences();
    startSequence(countdown(remaining));
}

Sequence MetaBlackMarket::countdown(int64_t remaining) {
    if (GameObject* button = buttonBlackMarket.get()) button->setActive(true);
    // Zero is drawn as well: a start at 2 shows 2, 1 and 0 for a second each, and then the button
    // hides.
    while (remaining >= 0) {
        if (Text* t = textTimeLeft.get()) t->setText(StringUtils::formatTimer(remaining));
        co_await waitSeconds(1.0);
        --remaining;
    }
    if (GameObject* button = buttonBlackMarket.get()) button->setActive(false);
}

void MetaBlackMarket::remapReferences(const CloneMap& map) {
    buttonBlackMarket = map.map(buttonBlackMarket);
    textTimeLeft = map.map(textTimeLeft);
}

void GetFreeDiamondMeta::onStart() {
    count_ = available(TimedRewardId::DiamondLobbyFree);
    showCount(count_);
    if (Text* t = textMenu.get()) t->setText(std::to_string(kGems));
}

bool GetFreeDiamondMeta::hasNotification() const { return available(TimedRewardId::DiamondLobbyFree) > 0; }

void GetFreeDiamondMeta::onClick() {
    // Read again at the tap, since the count on show may be out of date.
    count_ = available(TimedRewardId::DiamondLobbyFree);
    if (count_ <= 0) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(kNoneLeftText, 1.5f);
        return;
    }
    Ref<GetFreeDiamondMeta> self(this);
    // The payment does not depend on the button: if it is gone when the advert ends, the gems are
    // still added and only its own display is skipped.
    AdHelper::showRewardedVideoValidated(kAdItemId, [self] {
        GetFreeDiamondMeta* meta = self.get();
        // The day's allowance decides, not the count read at the tap: two rewards of one tap pay once.
        if (available(TimedRewardId::DiamondLobbyFree) <= 0) return;
        ResourceDiamond::update(kGems, true, false);
        // Books one claim, which is what the check at the top of this callback reads when a second
        // reward arrives.
        TimedRewardSchedule::countToNextReward(TimedRewardId::DiamondLobbyFree, 1);
        // With a gem counter present the gain is animated from the button, or from the zero
        // position if the button is gone; otherwise the displays are simply refreshed.
        if (UiResourceDiamond* counter = UiResourceDiamond::instance())
            counter->tweenValueVisually(meta ? meta->transform()->position() : Vec3{}, nullptr, {});
        else
            ResourceDiamond::refreshUi();
        if (meta) meta->showCount(available(TimedRewardId::DiamondLobbyFree));
    }, {});
}

// Keeps the stored count, the shine and the text in step: 3 left reads "3/5", and at 0 the shine
// and the count group are hidden.
void GetFreeDiamondMeta::showCount(int count) {
    count_ = count;
    if (GameObject* shine = fxShine.get()) shine->setActive(count > 0);
    if (GameObject* group = groupCount.get()) group->setActive(count > 0);
    if (Text* t = textCountLeft.get()) t->setText(std::to_string(count) + "/" + std::to_string(kPerDay));
}

void GetFreeDiamondMeta::remapReferences(const CloneMap& map) {
    textCountLeft = map.map(textCountLeft);
    textMenu = map.map(textMenu);
    groupCount = map.map(groupCount);
    fxShine = map.map(fxShine);
}

} // namespace Keldo
