/*
 * Sells offers paid with game currency, an advert or nothing. A click runs checkToBuyProduct,
 * which reads the price again and passes it on with giveReward as the success callback; giveReward
 * opens the reward list and then calls onRewarded. The subclasses hook into this chain: limits are
 * tested in checkToBuyProduct, and steps are used in onRewarded, except by
 * ItemPackagageNonIapFreeOnce, which counts its free buy in onClick. Snapshots are cached copies,
 * so they are refreshed before a decision or a redraw.
 */
#include "Game/Lobby/ItemPackageNonIap.h"

#include "Helper/PackageRewards.h"
#include "Helper/ResourceGoldenKey.h"
#include "Helper/TextFormat.h"
#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Ui/UiCountdownTimedReward.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "Popup/PopupListPackageReward.h"

namespace Keldo {

namespace {

void raiseRewarded() { EventBus::TriggerEvent(OnProductPackageRewarded{}); }

void setNode(const Engine::Ref<ItemNode>& node, bool positive) {
    if (ItemNode* n = node.get()) n->setPositive(positive);
}

} // namespace

void ItemPackageNonIap::toast(const char* text) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(text, kToastLifeTime);
}

void ItemPackageNonIap::showRewardList(std::vector<PackageItem> items) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupListPackageReward(*canvas, std::move(items), kRewardDescription, true);
}

// An override price wins over the package's. With neither an override nor a package, pricing keeps
// its last value.
void ItemPackageNonIap::initData() {
    ItemPackage::initData();
    if (overridePricing) pricing = newPricing;
    else if (packageAsset) pricing = packageAsset->packagePricing;
}

void ItemPackageNonIap::updatePrice() {
    // An advert has no amount to show, so the text is left alone.
    if (pricing.priceCurrency == CurrencyType::Ad) return;
    setText(textPrice, TextFormat::formatNumber(pricing.price, kPricePrefix, kPriceSuffix));
}

void ItemPackageNonIap::onClick() { checkToBuyProduct(giveRewardAction()); }

// The callback may run after an advert, when the cell could be gone, so it holds a Ref and tests
// it instead of capturing a bare pointer. giveReward is virtual, so the subclass's own version
// runs.
std::function<void()> ItemPackageNonIap::giveRewardAction() {
    Engine::Ref<ItemPackageNonIap> self(this);
    return [self] {
        if (ItemPackageNonIap* cell = self.get()) cell->giveReward();
    };
}

// The data is read again right before the charge, so the price taken is the current one. The last
// argument names the advert placement, "shop_" plus the package name.
void ItemPackageNonIap::checkToBuyProduct(std::function<void()> onSuccessCallback) {
    initData();
    PackageRewards::checkToBuyWithPricingNonIap(pricing, std::move(onSuccessCallback),
                                                kAdItemPrefix + std::string(enumName(packageType)));
}

void ItemPackageNonIap::giveReward() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        showPopupListPackageReward(*canvas, PackageRewards::buildListPackageItem(packageType, stackCount), kRewardDescription, true);
    onRewarded();
}

void ItemPackageNonIap::onRewarded() { raiseRewarded(); }

void ItemPackagageNonIapFreeOnce::onEnable() {
    initData();
    updateUi();
}

void ItemPackagageNonIapFreeOnce::initData() {
    ItemPackageNonIap::initData();
    rewardInfo = TimedRewardSchedule::getRewardInfo(timedRewardId);
}

void ItemPackagageNonIapFreeOnce::refreshSnapshot() { snapshot = TimedRewardSchedule::getRewardSnapshot(timedRewardId, false); }

// True only while the allowance is untouched: with stepLimit 3, 3 available is free and 2 is not.
// Missing data counts as not free.
bool ItemPackagageNonIapFreeOnce::isFreeOnce() const {
    return snapshot && rewardInfo && snapshot->availableCount == rewardInfo->stepLimit;
}

void ItemPackagageNonIapFreeOnce::updateUi() {
    updatePrice();
    refreshSnapshot();
    setNode(nodeFreeOnce, isFreeOnce());
}

// The free buy goes straight to giveReward, past the price check. The onRewarded it reaches uses
// no step, so the step is counted here, and the redraw comes last to drop the free look.
void ItemPackagageNonIapFreeOnce::onClick() {
    refreshSnapshot();
    if (!isFreeOnce()) {
        ItemPackageNonIap::onClick();
        return;
    }
    giveReward();
    TimedRewardSchedule::countToNextReward(timedRewardId, 1);
    updateUi();
}

// hasNotification only reads the cached snapshot and rewardInfo, so both are renewed here.
void ItemPackagageNonIapFreeOnce::refreshNotification() {
    initData();
    refreshSnapshot();
}

void ItemPackagageNonIapFreeOnce::remapReferences(const Engine::CloneMap& map) {
    ItemPackageNonIap::remapReferences(map);
    nodeFreeOnce = map.map(nodeFreeOnce);
}

void ItemPackageNonIapDailyLimit::onEnable() {
    initData();
    updateUi();
}

void ItemPackageNonIapDailyLimit::initData() {
    if (!isInitialized) rewardInfo = TimedRewardSchedule::getRewardInfo(timedRewardId);
    ItemPackageNonIap::initData();
}

void ItemPackageNonIapDailyLimit::refreshSnapshot() { snapshot = TimedRewardSchedule::getRewardSnapshot(timedRewardId, false); }

void ItemPackageNonIapDailyLimit::updateUi() {
    updatePrice();
    refreshSnapshot();
    if (snapshot && rewardInfo && textLimit)
        setText(textLimit, StringUtils::FormatString(kLimitFormat, snapshot->availableCount, rewardInfo->stepLimit));
}

// The base click leads into this class's checkToBuyProduct, which tests the limit again; that
// second test also covers callers that skip onClick.
void ItemPackageNonIapDailyLimit::onClick() {
    refreshSnapshot();
    if (available() > 0) ItemPackageNonIap::onClick();
    else toast(kLimitReachedText);
}

void ItemPackageNonIapDailyLimit::checkToBuyProduct(std::function<void()> onSuccessCallback) {
    refreshSnapshot();
    if (available() > 0) ItemPackageNonIap::checkToBuyProduct(std::move(onSuccessCallback));
    else toast(kLimitReachedText);
}

// Stands in for the base version and so raises the event itself. The step is used first, so
// listeners and the redraw already see the lower count.
void ItemPackageNonIapDailyLimit::onRewarded() {
    TimedRewardSchedule::countToNextReward(timedRewardId, 1);
    raiseRewarded();
    updateUi();
}

void ItemPackageNonIapDailyLimit::remapReferences(const Engine::CloneMap& map) {
    ItemPackageNonIap::remapReferences(map);
    textLimit = map.map(textLimit);
}

void ItemPackageNidlFreeOnce::onEnable() {
    initData();
    updateUi();
}

bool ItemPackageNidlFreeOnce::isFreeOnce() const {
    return snapshot && rewardInfo && snapshot->availableCount == rewardInfo->stepLimit;
}

// The inherited call refreshes the snapshot that isFreeOnce reads, so it has to come first.
void ItemPackageNidlFreeOnce::updateUi() {
    ItemPackageNonIapDailyLimit::updateUi();
    setNode(nodeFreeOnce, isFreeOnce());
}

// The free buy skips the price, but its giveReward ends in the inherited onRewarded, which uses
// the step. Counting here as well would take two steps for one buy.
void ItemPackageNidlFreeOnce::onClick() {
    refreshSnapshot();
    if (isFreeOnce()) giveReward();
    else ItemPackageNonIapDailyLimit::onClick();
}

void ItemPackageNidlFreeOnce::refreshNotification() {
    initData();
    refreshSnapshot();
}

void ItemPackageNidlFreeOnce::remapReferences(const Engine::CloneMap& map) {
    ItemPackageNonIapDailyLimit::remapReferences(map);
    nodeFreeOnce = map.map(nodeFreeOnce);
}

void ItemPackageNonIapTimedInterval::onEnable() {
    initData();
    updateUi();
}

void ItemPackageNonIapTimedInterval::refreshSnapshot() { snapshot = TimedRewardSchedule::getRewardSnapshot(timedRewardId, false); }

void ItemPackageNonIapTimedInterval::updateUi() {
    updatePrice();
    refreshSnapshot();
    if (UiCountdownTimedReward* countdown = uiCountdown.get()) countdown->updateCountdownStatus();
}

// The allowance is tested here and not in onClick, so a click and a direct call are both held
// back. A missing snapshot means not ready.
void ItemPackageNonIapTimedInterval::checkToBuyProduct(std::function<void()> onSuccessCallback) {
    refreshSnapshot();
    if (snapshot && snapshot->availableCount > 0) ItemPackageNonIap::checkToBuyProduct(std::move(onSuccessCallback));
    else toast(kNotReadyText);
}

// The step is used before the redraw, so the countdown is updated with the new state. The optional
// action then runs ahead of the general event.
void ItemPackageNonIapTimedInterval::onRewarded() {
    TimedRewardSchedule::countToNextReward(timedRewardId, 1);
    updateUi();
    if (onRewardedAction_) onRewardedAction_();
    raiseRewarded();
}

void ItemPackageNonIapTimedInterval::remapReferences(const Engine::CloneMap& map) {
    ItemPackageNonIap::remapReferences(map);
    uiCountdown = map.map(uiCountdown);
}

// Shows the keys held against a fixed 1, without reading pricing: four keys give "4/1".
void ItemPackageNonIapArtifact::updatePrice() {
    setText(textPrice, StringUtils::FormatString(kKeyPriceFormat, ResourceGoldenKey::value(), 1));
}

bool ItemPackageNonIapArtifact::hasNotification() const { return ResourceGoldenKey::value() > 0; }

} // namespace Keldo
