/*
 * Turns named show calls into open popups. The methods pick a popup class, and for some a custom
 * id, call openPopupInternal with a null root, and then pass their arguments to the popup it
 * returns. That order is fixed, since there is nothing to fill before the call, so code in a popup
 * that runs while it opens cannot count on this call's data. The popup returned may be one still
 * alive in GOCache, so data is passed again on each show. A null popup means nothing was opened,
 * and the hand-over is skipped.
 */
#include "ZorvFoundation/Ui/CanvasGlobal.h"

#include <utility>

#include "Popup/PopupAchievement.h"
#include "Popup/PopupAskMoreRoulette.h"
#include "Popup/PopupBattleBossWorld.h"
#include "Popup/PopupBattleVictory.h"
#include "Popup/PopupBlackMarket.h"
#include "Popup/PopupBonusCard.h"
#include "Popup/PopupBossAppear.h"
#include "Popup/PopupBossInfoIngame.h"
#include "Popup/PopupBuyEnergy.h"
#include "Popup/PopupBuyIapPackage.h"
#include "Popup/PopupBuyStamina.h"
#include "Popup/PopupClaimCardReward.h"
#include "Popup/PopupClaimHeroAtStart.h"
#include "Popup/PopupClaimReward.h"
#include "Popup/PopupDailyDeal.h"
#include "Popup/PopupDailyReward.h"
#include "Popup/PopupDepositGift.h"
#include "Popup/PopupDig.h"
#include "Popup/PopupEvolution.h"
#include "Popup/PopupFairwellHero.h"
#include "Popup/PopupFairwellMagicCard.h"
#include "Popup/PopupFreeAdTicket.h"
#include "Popup/PopupGamePaused.h"
#include "Popup/PopupGameSpeedBoost.h"
#include "Popup/PopupGeneralStore.h"
#include "Popup/PopupGetDiamond.h"
#include "Popup/PopupGetIngameBlock.h"
#include "Popup/PopupGetIngameCoin.h"
#include "Popup/PopupGoldenRoulette.h"
#include "Popup/PopupHealth.h"
#include "Popup/PopupHeroInfo.h"
#include "Popup/PopupHeroInfoInGame.h"
#include "Popup/PopupInfoArtifact.h"
#include "Popup/PopupIngameToast.h"
#include "Popup/PopupListEquipment.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupLoadRound.h"
#include "Popup/PopupLoading.h"
#include "Popup/PopupLuckySpin.h"
#include "Popup/PopupMagicCardInfo.h"
#include "Popup/PopupMagicCardShop.h"
#include "Popup/PopupMecenaryRevival.h"
#include "Popup/PopupMembership.h"
#include "Popup/PopupMercenaryCamp.h"
#include "Popup/PopupMine.h"
#include "Popup/PopupNewCard.h"
#include "Popup/PopupNickName.h"
#include "Popup/PopupOpenChest.h"
#include "Popup/PopupOrganizeItems.h"
#include "Popup/PopupPatrolReward.h"
#include "Popup/PopupPowerWheel.h"
#include "Popup/PopupPurchaseItem.h"
#include "Popup/PopupQuest.h"
#include "Popup/PopupRaidDungeon.h"
#include "Popup/PopupRaidTicket.h"
#include "Popup/PopupRating.h"
#include "Popup/PopupReplacingFormationHero.h"
#include "Popup/PopupRescue.h"
#include "Popup/PopupResult.h"
#include "Popup/PopupRoundWarning.h"
#include "Popup/PopupSelectHeroSkin.h"
#include "Popup/PopupSelectPlayMode.h"
#include "Popup/PopupSelectStageV2.h"
#include "Popup/PopupSelectSummonMercenary.h"
#include "Popup/PopupSetting.h"
#include "Popup/PopupSettingInGame.h"
#include "Popup/PopupStageAchievement.h"
#include "Popup/PopupStatueOfFortune.h"
#include "Popup/PopupStory.h"
#include "Popup/PopupSummonMercenary.h"
#include "Popup/PopupTowerClimbing.h"
#include "Popup/PopupTreasure1.h"
#include "Popup/PopupTreasure2.h"
#include "Popup/PopupUpgradeSkill.h"
#include "Popup/PopupVillage.h"
#include "Popup/PopupWheelGoldSpin.h"
#include "ZorvFoundation/Ui/Dialog.h"

namespace Keldo {

// No custom id is given, so the cache key is "Keldo::" plus PopupSetting::className, and hidePopup
// or isAlreadyShown for that class finds the same entry without an id.
Popup* CanvasGlobal::showPopupSetting() {
    auto* popup = openPopupInternal<PopupSetting>(std::nullopt, nullptr);
    return popup;
}

Popup* CanvasGlobal::showPopupResult() {
    auto* popup = openPopupInternal<PopupResult>(std::nullopt, nullptr);
    return popup;
}

// The id is both the cache key and the argument that selects the template path, so this dialog is
// cached as "DialogOneButton", without the "Keldo::" prefix. The other dialogs here use the same
// Dialog class; without ids of their own they would all share one cache entry.
DialogListener* CanvasGlobal::showDialogOneButton(const std::string& title, const std::string& content, const std::string& button) {
    auto* dialog = openPopupInternal<Dialog>(std::string("DialogOneButton"), nullptr);
    if (!dialog) return nullptr;
    auto listener = std::make_shared<DialogListener>();
    dialog->setText(title, content, button, listener);
    // The raw pointer gives the caller no ownership. Once the local shared pointer is gone, the
    // listener lives only as long as a copy taken through setText does, so use the result at once
    // and do not store it.
    return listener.get();
}

// Works as showDialogOneButton does, with a cache entry of its own and a second label. Both labels
// are strings, so the compiler would not notice left and right being swapped.
DialogListener* CanvasGlobal::showDialogTwoButton(const std::string& title, const std::string& content, const std::string& buttonLeft, const std::string& buttonRight) {
    auto* dialog = openPopupInternal<Dialog>(std::string("DialogTwoButton"), nullptr);
    if (!dialog) return nullptr;
    // Made after the null check, so each call that opens the dialog gets a fresh listener, even
    // when the dialog itself comes from the cache. A pointer from an earlier call must not be
    // taken as still alive.
    auto listener = std::make_shared<DialogListener>();
    dialog->setText(title, content, buttonLeft, buttonRight, listener);
    return listener.get();
}

// A two-button dialog with fixed wording: title "Booster", "Watch" on the left and "No, thanks" on
// the right; only the content varies. Its own id keeps it apart from "DialogTwoButton", so both
// can be cached side by side.
DialogListener* CanvasGlobal::showDialogConfirmAdBooster(const std::string& textContent) {
    auto* dialog = openPopupInternal<Dialog>(std::string("DialogConfirmAdBooster"), nullptr);
    if (!dialog) return nullptr;
    auto listener = std::make_shared<DialogListener>();
    dialog->setText(kAdBoosterTitle, textContent, kAdBoosterLeft, kAdBoosterRight, listener);
    return listener.get();
}

void CanvasGlobal::showPopupSelectStageV2() {
    openPopupInternal<PopupSelectStageV2>(std::nullopt, nullptr);
}

// Opens by the base class Popup, so the id alone tells this popup from others opened that way. To
// close it through hidePopup, pass the same id: without it the key would be "Keldo::" plus
// Popup::className, a different entry.
Popup* CanvasGlobal::showPopupLoadingBlocker() {
    auto* popup = openPopupInternal<Popup>(std::string("PopupLoadingBlocker"), nullptr);
    return popup;
}

// Both call-backs are taken by value and moved on to the popup. If the popup does not open they
// are destroyed without being run, so a caller waiting for either one must check for null.
Popup* CanvasGlobal::showPopupAskMoreRoulette(std::function<void()> ads, std::function<void()> decline) {
    auto* popup = openPopupInternal<PopupAskMoreRoulette>(std::nullopt, nullptr);
    if (popup) popup->setCallBack(std::move(ads), std::move(decline));
    return popup;
}

Popup* CanvasGlobal::showPopupLoading(const std::string& loadingText) {
    auto* popup = openPopupInternal<PopupLoading>(std::nullopt, nullptr);
    // Sent on each show, since a reused popup could otherwise still carry the text of an earlier
    // call.
    if (popup) popup->setText(loadingText);
    return popup;
}

// Runs onClosed itself when no popup opens, so a flow that continues in onClosed does not stall.
// Null is returned both for an empty list and for a failed open. For example, an empty list with
// onClosed set runs it once, before this method returns, and opens nothing.
Popup* CanvasGlobal::showPopupListPackageReward(std::vector<PackageItem> listReward, const std::string& description, bool alsoSaveReward,
                                                std::function<void()> onClosed) {
    // Tested before opening, so an empty list neither makes a popup nor touches a cached one.
    if (listReward.empty()) {
        if (onClosed) onClosed();
        return nullptr;
    }
    auto* popup = openPopupInternal<PopupListPackageReward>(std::nullopt, nullptr);
    // The rewards have not reached a popup at this point, whatever alsoSaveReward says. onClosed
    // has not been moved from yet, so it can still be called.
    if (!popup) {
        if (onClosed) onClosed();
        return nullptr;
    }
    popup->setData(std::move(listReward), description, alsoSaveReward);
    // An empty onClosed is not passed on, which leaves the popup's listener as it is. The move has
    // to come after the failure branch, which still needs the call-back.
    if (onClosed) popup->setOnClosedListener(std::move(onClosed));
    return popup;
}

// Copies the reward into a list of one, so the empty-list branch cannot be taken. No onClosed is
// passed.
Popup* CanvasGlobal::showPopupListPackageReward(const PackageItem& reward, const std::string& description, bool alsoSaveReward) {
    return showPopupListPackageReward(std::vector<PackageItem>{reward}, description, alsoSaveReward);
}

// The amount is not checked: 0 still makes a list of one item, so the popup opens. An amount of 50
// becomes the single entry PackageItem(reward, 50, 0).
Popup* CanvasGlobal::showPopupListPackageReward(RewardType reward, int amount, const std::string& description, bool alsoSaveReward) {
    return showPopupListPackageReward(std::vector<PackageItem>{PackageItem(reward, amount, 0)}, description, alsoSaveReward);
}

// Shares PopupBuyIapPackage with showPopupBuyRemoveAdPack; the id picks the template and the cache
// entry. With no id both would use one key, and a live popup cached by one would be reused for the
// other.
Popup* CanvasGlobal::showPopupBuyStarterPack() {
    auto* popup = openPopupInternal<PopupBuyIapPackage>(std::string("PopupBuyStarterPack"), nullptr);
    return popup;
}

Popup* CanvasGlobal::showPopupBuyRemoveAdPack() {
    auto* popup = openPopupInternal<PopupBuyIapPackage>(std::string("PopupBuyRemoveAdPack"), nullptr);
    return popup;
}

// Returns nothing, so the caller cannot tell from the call whether the popup opened. The asset
// pointer is passed on without a null check.
void CanvasGlobal::showPopupReplacingFormationHero(const HeroAsset* heroAsset) {
    auto* popup = openPopupInternal<PopupReplacingFormationHero>(std::nullopt, nullptr);
    if (popup) popup->setData(heroAsset);
}

// Told apart from the loading blocker only by its id, as both are opened by the base class.
void CanvasGlobal::showPopupGetDungeonTicket() {
    openPopupInternal<Popup>(std::string("PopupGetDungeonTicket"), nullptr);
}

Popup* CanvasGlobal::showPopupDailyDeal() {
    auto* popup = openPopupInternal<PopupDailyDeal>(std::nullopt, nullptr);
    return popup;
}

Popup* CanvasGlobal::showPopupBossAppear(const std::string& title) {
    auto* popup = openPopupInternal<PopupBossAppear>(std::nullopt, nullptr);
    if (popup) popup->setData(title);
    return popup;
}

Popup* CanvasGlobal::showPopupSettingInGame() {
    auto* popup = openPopupInternal<PopupSettingInGame>(std::nullopt, nullptr);
    return popup;
}

void CanvasGlobal::showPopupBuyStamina() {
    openPopupInternal<PopupBuyStamina>(std::nullopt, nullptr);
}

void CanvasGlobal::showPopupGamePaused() {
    openPopupInternal<PopupGamePaused>(std::nullopt, nullptr);
}

Popup* CanvasGlobal::showPopupBlackMarket() {
    auto* popup = openPopupInternal<PopupBlackMarket>(std::nullopt, nullptr);
    return popup;
}

// The vector is moved, but it holds plain pointers, so the assets must stay valid while the popup
// uses them. An empty list still opens the popup, in contrast to showPopupListPackageReward.
Popup* CanvasGlobal::showPopupSelectSummonMercenary(std::vector<const HeroAsset*> listHeroAsset, std::function<void()> action) {
    auto* popup = openPopupInternal<PopupSelectSummonMercenary>(std::nullopt, nullptr);
    if (popup) popup->setData(std::move(listHeroAsset), std::move(action));
    return popup;
}

Popup* CanvasGlobal::showPopupWheelGoldSpin(std::function<void()> action) {
    auto* popup = openPopupInternal<PopupWheelGoldSpin>(std::nullopt, nullptr);
    if (popup) popup->setData(std::move(action));
    return popup;
}

// The card is neither copied nor checked for null here; the caller must keep it alive for as long
// as the popup may read it.
Popup* CanvasGlobal::showPopupFairwellMagicCard(RMagicCard* cardStarHolder) {
    auto* popup = openPopupInternal<PopupFairwellMagicCard>(std::nullopt, nullptr);
    if (popup) popup->setData(cardStarHolder);
    return popup;
}

Popup* CanvasGlobal::showPopupOrganizeItems(const BonusCardAsset* bonusCardAsset, std::function<void()> action) {
    auto* popup = openPopupInternal<PopupOrganizeItems>(std::nullopt, nullptr);
    if (popup) popup->setData(bonusCardAsset, std::move(action));
    return popup;
}

// Goes through the popup cache and not through loadOneTimeTutorial, so no once-per-install flag is
// read or stored here. A caller that wants it shown once has to see to that itself.
void CanvasGlobal::showTutorialSummonHero() {
    openPopupInternal<Popup>(std::string("TutorialSummonHero"), nullptr);
}

Popup* CanvasGlobal::showPopupLuckySpin() {
    auto* popup = openPopupInternal<PopupLuckySpin>(std::nullopt, nullptr);
    return popup;
}

// The multiplier goes to setData as given, 0 and negative values included. After a null return
// onComplete has been dropped and will not run.
Popup* CanvasGlobal::showPopupTreasure1(std::function<void()> onComplete, int multiplier) {
    auto* popup = openPopupInternal<PopupTreasure1>(std::nullopt, nullptr);
    if (popup) popup->setData(std::move(onComplete), multiplier);
    return popup;
}

// Same contract as showPopupTreasure1, but another class and so a separate cache entry: both can
// be live at the same time.
Popup* CanvasGlobal::showPopupTreasure2(std::function<void()> onComplete, int multiplier) {
    auto* popup = openPopupInternal<PopupTreasure2>(std::nullopt, nullptr);
    if (popup) popup->setData(std::move(onComplete), multiplier);
    return popup;
}

// The list holds shared pointers, so the heroes stay alive while the popup keeps it, even if the
// caller lets go of its own. Moving the vector avoids raising and lowering each reference count.
Popup* CanvasGlobal::showPopupMercenaryCamp(std::vector<std::shared_ptr<RHero>> listHeroAvailable, std::function<void()> callback) {
    auto* popup = openPopupInternal<PopupMercenaryCamp>(std::nullopt, nullptr);
    if (popup) popup->setData(std::move(listHeroAvailable), std::move(callback));
    return popup;
}

// The popup is given no share in the enemy's lifetime, so boss must stay valid while the popup
// uses it.
Popup* CanvasGlobal::showPopupBossInfoIngame(Enemy* boss) {
    auto* popup = openPopupInternal<PopupBossInfoIngame>(std::nullopt, nullptr);
    if (popup) popup->setData(boss);
    return popup;
}

Popup* CanvasGlobal::showPopupGoldenRoulette(std::function<void()> action) {
    auto* popup = openPopupInternal<PopupGoldenRoulette>(std::nullopt, nullptr);
    if (popup) popup->setData(std::move(action));
    return popup;
}

// The hero is borrowed through a plain pointer, unlike in showPopupFairwellHero, which passes
// shared ownership.
Popup* CanvasGlobal::showPopupHeroInfoInGame(RHero* hero) {
    auto* popup = openPopupInternal<PopupHeroInfoInGame>(std::nullopt, nullptr);
    if (popup) popup->setData(hero);
    return popup;
}

Popup* CanvasGlobal::showPopupEvolution(RHero* hero) {
    auto* popup = openPopupInternal<PopupEvolution>(std::nullopt, nullptr);
    if (popup) popup->setData(hero);
    return popup;
}

Popup* CanvasGlobal::showPopupMagicCardInfo(RMagicCard* cardStarHolder) {
    auto* popup = openPopupInternal<PopupMagicCardInfo>(std::nullopt, nullptr);
    if (popup) popup->setData(cardStarHolder);
    return popup;
}

void CanvasGlobal::showPopupGetDiamond() {
    openPopupInternal<PopupGetDiamond>(std::nullopt, nullptr);
}

// setData has no arguments but still has to follow the opening: it is repeated on each show, also
// for a popup from the cache, which gives the popup a chance to refresh.
Popup* CanvasGlobal::showPopupTowerClimbing() {
    auto* popup = openPopupInternal<PopupTowerClimbing>(std::nullopt, nullptr);
    if (popup) popup->setData();
    return popup;
}

// The class opened is PopupClaimHeroAtStart, so that is the type to give hidePopup or
// isAlreadyShown.
Popup* CanvasGlobal::showPopupGetHeroesAtStart(std::function<void()> callback) {
    auto* popup = openPopupInternal<PopupClaimHeroAtStart>(std::nullopt, nullptr);
    if (popup) popup->setData(std::move(callback));
    return popup;
}

// The shared pointer is moved on, so the hero can outlive the caller's own reference while the
// popup holds it.
Popup* CanvasGlobal::showPopupFairwellHero(std::shared_ptr<RHero> hero) {
    auto* popup = openPopupInternal<PopupFairwellHero>(std::nullopt, nullptr);
    if (popup) popup->setData(std::move(hero));
    return popup;
}

// Separate from showToast and does not set lastToast_ here. While this popup is live and cached, a
// second message goes to the same popup instead of a new one.
void CanvasGlobal::showPopupIngameToast(const std::string& message) {
    auto* popup = openPopupInternal<PopupIngameToast>(std::nullopt, nullptr);
    if (popup) popup->setData(message);
}

Popup* CanvasGlobal::showPopupPatrolReward() {
    auto* popup = openPopupInternal<PopupPatrolReward>(std::nullopt, nullptr);
    return popup;
}

Popup* CanvasGlobal::showPopupBuyEnergy() {
    auto* popup = openPopupInternal<PopupBuyEnergy>(std::nullopt, nullptr);
    return popup;
}

Popup* CanvasGlobal::showPopupBonusCard(const BonusCardAsset* bonusCardAsset) {
    auto* popup = openPopupInternal<PopupBonusCard>(std::nullopt, nullptr);
    if (popup) popup->setData(bonusCardAsset);
    return popup;
}

void CanvasGlobal::showPopupStory() {
    openPopupInternal<PopupStory>(std::nullopt, nullptr);
}

// Follows the pattern of showPopupTowerClimbing: the setData call without arguments is needed on
// each show.
Popup* CanvasGlobal::showPopupVillage() {
    auto* popup = openPopupInternal<PopupVillage>(std::nullopt, nullptr);
    if (popup) popup->setData();
    return popup;
}

Popup* CanvasGlobal::showPopupHealth() {
    auto* popup = openPopupInternal<PopupHealth>(std::nullopt, nullptr);
    if (popup) popup->setData();
    return popup;
}

Popup* CanvasGlobal::showPopupListEquipment() {
    auto* popup = openPopupInternal<PopupListEquipment>(std::nullopt, nullptr);
    return popup;
}

// This method never runs the call-back itself; a null return means it was discarded.
Popup* CanvasGlobal::showPopupRescue(std::function<void()> callback) {
    auto* popup = openPopupInternal<PopupRescue>(std::nullopt, nullptr);
    if (popup) popup->setData(std::move(callback));
    return popup;
}

Popup* CanvasGlobal::showPopupHeroInfo(const HeroAsset* heroAsset) {
    auto* popup = openPopupInternal<PopupHeroInfo>(std::nullopt, nullptr);
    if (popup) popup->setData(heroAsset);
    return popup;
}

// The count is not checked here, so a caller that may have nothing to open must test for that
// first: with 0 the popup still opens.
Popup* CanvasGlobal::showPopupOpenChest(PackageType packageType, int count) {
    auto* popup = openPopupInternal<PopupOpenChest>(std::nullopt, nullptr);
    if (popup) popup->setData(packageType, count);
    return popup;
}

Popup* CanvasGlobal::showPopupDepositGift() {
    auto* popup = openPopupInternal<PopupDepositGift>(std::nullopt, nullptr);
    return popup;
}

Popup* CanvasGlobal::showPopupMine() {
    auto* popup = openPopupInternal<PopupMine>(std::nullopt, nullptr);
    return popup;
}

// Takes a whole list despite the singular parameter name, and an empty one still opens the popup.
Popup* CanvasGlobal::showPopupMecenaryRevival(std::vector<std::shared_ptr<RHero>> hero) {
    auto* popup = openPopupInternal<PopupMecenaryRevival>(std::nullopt, nullptr);
    if (popup) popup->setData(std::move(hero));
    return popup;
}

Popup* CanvasGlobal::showPopupRoundWarning() {
    auto* popup = openPopupInternal<PopupRoundWarning>(std::nullopt, nullptr);
    return popup;
}

Popup* CanvasGlobal::showPopupQuest() {
    auto* popup = openPopupInternal<PopupQuest>(std::nullopt, nullptr);
    return popup;
}

void CanvasGlobal::showPopupFreeAdTicket() {
    openPopupInternal<PopupFreeAdTicket>(std::nullopt, nullptr);
}

Popup* CanvasGlobal::showPopupRating() {
    auto* popup = openPopupInternal<PopupRating>(std::nullopt, nullptr);
    return popup;
}

Popup* CanvasGlobal::showPopupSummonMercenary(std::function<void()> action) {
    auto* popup = openPopupInternal<PopupSummonMercenary>(std::nullopt, nullptr);
    if (popup) popup->setData(std::move(action));
    return popup;
}

Popup* CanvasGlobal::showPopupMembership() {
    auto* popup = openPopupInternal<PopupMembership>(std::nullopt, nullptr);
    return popup;
}

// Opens PopupSelectPlayMode, while showPopupSelectStageV2 opens PopupSelectStageV2. Their keys
// differ, so hiding one through hidePopup leaves the other alone.
void CanvasGlobal::showPopupSelectStage() {
    openPopupInternal<PopupSelectPlayMode>(std::nullopt, nullptr);
}

Popup* CanvasGlobal::showPopupInfoArtifact(const RelicAsset* relicAsset) {
    auto* popup = openPopupInternal<PopupInfoArtifact>(std::nullopt, nullptr);
    // This popup is filled through initUI instead of setData, but the order is the same: after
    // opening, and only if it opened.
    if (popup) popup->initUI(relicAsset);
    return popup;
}

// The id is data and plays no part in the cache key: a call with 1 and then one with 2 can reach
// the same cached popup, with only the data changed.
Popup* CanvasGlobal::showPopupBattleBossWorld(int id, std::function<void()> callback) {
    auto* popup = openPopupInternal<PopupBattleBossWorld>(std::nullopt, nullptr);
    if (popup) popup->setData(id, std::move(callback));
    return popup;
}

// Moving the list hands over the vector, not the assets behind its pointers.
Popup* CanvasGlobal::showPopupGeneralStore(std::vector<const BonusCardAsset*> listBonusCardAsset) {
    auto* popup = openPopupInternal<PopupGeneralStore>(std::nullopt, nullptr);
    if (popup) popup->setData(std::move(listBonusCardAsset));
    return popup;
}

Popup* CanvasGlobal::showPopupDailyReward() {
    auto* popup = openPopupInternal<PopupDailyReward>(std::nullopt, nullptr);
    return popup;
}

Popup* CanvasGlobal::showPopupLoadRound(std::function<void()> callback) {
    auto* popup = openPopupInternal<PopupLoadRound>(std::nullopt, nullptr);
    if (popup) popup->setData(std::move(callback));
    return popup;
}

Popup* CanvasGlobal::showPopupPowerWheel() {
    auto* popup = openPopupInternal<PopupPowerWheel>(std::nullopt, nullptr);
    if (popup) popup->setData();
    return popup;
}

Popup* CanvasGlobal::showPopupNickName() {
    auto* popup = openPopupInternal<PopupNickName>(std::nullopt, nullptr);
    return popup;
}

// Returns the concrete type, so the caller can use the members of PopupNewCard without a cast.
// Nothing is handed over here, so whatever the caller sets must be set again after each show.
PopupNewCard* CanvasGlobal::showPopupNewCard() {
    auto* popup = openPopupInternal<PopupNewCard>(std::nullopt, nullptr);
    return popup;
}

Popup* CanvasGlobal::showPopupGameSpeedBoost(std::function<void()> onWatchAdCallback) {
    auto* popup = openPopupInternal<PopupGameSpeedBoost>(std::nullopt, nullptr);
    if (popup) popup->setCallback(std::move(onWatchAdCallback));
    return popup;
}

Popup* CanvasGlobal::showPopupStageAchievement() {
    auto* popup = openPopupInternal<PopupStageAchievement>(std::nullopt, nullptr);
    return popup;
}

Popup* CanvasGlobal::showPopupPurchaseItem(const PackageItem& packageItem, const PackagePricing& pricing) {
    auto* popup = openPopupInternal<PopupPurchaseItem>(std::nullopt, nullptr);
    if (popup) popup->setData(packageItem, pricing);
    return popup;
}

Popup* CanvasGlobal::showPopupClaimCardReward(std::vector<std::shared_ptr<RHero>> listHero, std::function<void()> action) {
    auto* popup = openPopupInternal<PopupClaimCardReward>(std::nullopt, nullptr);
    if (popup) popup->setData(std::move(listHero), std::move(action));
    return popup;
}

// The class behind this is PopupStatueOfFortune, which is the type to use for hidePopup and
// isAlreadyShown.
Popup* CanvasGlobal::showPopupStatueFortune(std::function<void()> action) {
    auto* popup = openPopupInternal<PopupStatueOfFortune>(std::nullopt, nullptr);
    if (popup) popup->setData(std::move(action));
    return popup;
}

// The list holds the cards themselves, not pointers, so passing a named list copies the cards; a
// caller that no longer needs its list can move it in. The class opened is PopupMagicCardShop.
Popup* CanvasGlobal::showPopupMagicCard(std::vector<RMagicCard> listCardStarHolderAvailable, std::function<void()> callback) {
    auto* popup = openPopupInternal<PopupMagicCardShop>(std::nullopt, nullptr);
    if (popup) popup->setData(std::move(listCardStarHolderAvailable), std::move(callback));
    return popup;
}

Popup* CanvasGlobal::showPopupClaimReward(ClaimRewardType reward, int amount) {
    auto* popup = openPopupInternal<PopupClaimReward>(std::nullopt, nullptr);
    if (popup) popup->setData(reward, amount);
    return popup;
}

void CanvasGlobal::showPopupRaidTicket() {
    openPopupInternal<PopupRaidTicket>(std::nullopt, nullptr);
}

// The dungeon type is not part of the key, so one cached popup can serve several types and must be
// told the type on each show.
void CanvasGlobal::showPopupRaidDungeon(DungeonType dungeonType) {
    auto* popup = openPopupInternal<PopupRaidDungeon>(std::nullopt, nullptr);
    if (popup) popup->setData(dungeonType);
}

Popup* CanvasGlobal::showPopupSelectHeroSkin(const HeroAsset* heroAsset) {
    auto* popup = openPopupInternal<PopupSelectHeroSkin>(std::nullopt, nullptr);
    if (popup) popup->setData(heroAsset);
    return popup;
}

Popup* CanvasGlobal::showPopupDig() {
    auto* popup = openPopupInternal<PopupDig>(std::nullopt, nullptr);
    if (popup) popup->setData();
    return popup;
}

Popup* CanvasGlobal::showPopupGetIngameCoin() {
    auto* popup = openPopupInternal<PopupGetIngameCoin>(std::nullopt, nullptr);
    return popup;
}

Popup* CanvasGlobal::showPopupVictory(std::function<void()> callback) {
    auto* popup = openPopupInternal<PopupBattleVictory>(std::nullopt, nullptr);
    if (popup) popup->setData(std::move(callback));
    return popup;
}

// The randomizer is taken by value and moved on, while the talent assets its pointers refer to
// stay borrowed. The two flags are both bool, so a swapped pair would still compile.
Popup* CanvasGlobal::showPopupUpgradeSkill(WeightedRandomizer<const HeroTalentAsset*> listRatedAsset, bool enforceToBuy, bool canHaveStuffs) {
    auto* popup = openPopupInternal<PopupUpgradeSkill>(std::nullopt, nullptr);
    if (popup) popup->setData(std::move(listRatedAsset), enforceToBuy, canHaveStuffs);
    return popup;
}

Popup* CanvasGlobal::showPopupGetIngameBlock(std::function<void()> onRequestSuccess) {
    auto* popup = openPopupInternal<PopupGetIngameBlock>(std::nullopt, nullptr);
    if (popup) popup->setData(std::move(onRequestSuccess));
    return popup;
}

Popup* CanvasGlobal::showPopupAchievement() {
    auto* popup = openPopupInternal<PopupAchievement>(std::nullopt, nullptr);
    return popup;
}

} // namespace Keldo
