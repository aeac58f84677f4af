/*
 * Opens popups by their show functions or template names on a global canvas, and checks that they
 * dim the screen, answer the back key as expected, and leave nothing open or listening once
 * closed. PopupScene builds a separate world for each case. Two tables feed the shared check
 * expectOpensAndCloses: showRows pairs show functions with the cache key they fill, and
 * listedPopups is generated from Popup/PopupList.h. The other tests cover callbacks, typed data,
 * cache entries and a rendered dialog. A popup is not gone when close returns, so the tests
 * advance the world before they look at what is left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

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
#include "Popup/PopupClaim.h"
#include "Popup/PopupCurrency.h"
#include "Popup/PopupSacrificeForStrength.h"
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
#include "Templates/PopupTemplates.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/CanvasLocal.h"
#include "ZorvFoundation/Ui/Dialog.h"
#include "ZorvFoundation/Utility/BackPressHandler.h"
#include "engine/platform/Backend.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPieces.h"
#include "Popup/DialogPopups.h"
#include "Popup/PlainPopups.h"

using namespace Keldo;
using namespace Keldo::Engine;

namespace {

// Sets only the amount and leaves the other fields at their defaults, which is enough for the
// claim and currency popups to open.
RewardInGameAsset fiveDiamonds() {
    RewardInGameAsset reward;
    reward.amount = 5;
    return reward;
}

// A scene with the global canvas, the back-key handler and a local canvas with its blocker.
class PopupScene {
public:
    // The order matters: the templates are registered before anything can open a popup, and the
    // local canvas gets its blocker before the step that runs its first frame. The tables build
    // one scene per row, so registerPopupTemplates runs many times in one process and has to bear
    // being repeated.
    PopupScene() {
        registerPopupTemplates();
        world.create("BackPress")->addComponent<BackPressHandler>();
        canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        auto local = GameObject::makeWith<RectTransform>("CanvasLocal");
        local->addComponent<Canvas>();
        // The scene takes over the object here, and localObject stays as a borrowed pointer. With
        // no parent given, the canvas becomes an object of its own rather than a child of the
        // global canvas.
        localObject = GameObject::attach(std::move(local));
        auto blocker = GameObject::makeWith<RectTransform>("RaycastBlocker");
        // The image is fully transparent: it is there to be hit by touches, not to be seen.
        // Stretching it below makes it cover the whole local canvas.
        blocker->addComponent<Image>()->setColor(Color::clear());
        GameObject* blockerObject = GameObject::attach(std::move(blocker), localObject->transform());
        static_cast<RectTransform*>(blockerObject->transform())->stretch();
        CanvasLocal* canvasLocal = localObject->addComponent<CanvasLocal>();
        // Assigned before the step at the end, so that the component has its blocker when its
        // first frame runs.
        canvasLocal->raycastBlocker = blockerObject;
        local_ = canvasLocal;
        world.step();
    }

    // Also answers false when the local canvas is gone, so a false result means more when a true
    // one was seen earlier in the same scene, as expectOpensAndCloses does.
    bool blockerOn() const { return local_ && local_->isRaycastBlockerEnabled(); }
    // Searches below the canvas that CanvasGlobal names as its current instance, not through the
    // canvas member, so it relies on this scene's canvas being that instance. Popups that are
    // destroyed but still hang in the tree are left out; otherwise a finished close could still
    // count as open.
    std::vector<Popup*> openPopups() const {
        std::vector<Popup*> open;
        for (Popup* p : CanvasGlobal::instanceTransform()->gameObject()->getComponentsInChildren<Popup>(false))
            if (!p->isDestroyed()) open.push_back(p);
        return open;
    }

    // Declared first, so it exists before the constructor body uses it and is destroyed after the
    // other members, which refer to objects inside it.
    Testing::TestWorld world;
    CanvasGlobal* canvas = nullptr;
    GameObject* localObject = nullptr;
    Ref<CanvasLocal> local_;
};

// One show function with the key its popup is cached under. The result of show is thrown away
// because the openers differ in what they return: the dialogs give a DialogListener, others a
// Popup. The test finds the popup again by its key, which checks the caching as well.
struct ShowRow {
    const char* name;
    std::string key;
    std::function<void(CanvasGlobal&)> show;
};

// Most keys come from popupKey, which names the class. Literal keys stand where the popup is
// cached under its template's name instead, as with the one-button and two-button dialogs.
// Function and class names do not always match: showPopupSelectStage opens PopupSelectPlayMode,
// and showPopupVictory opens PopupBattleVictory. The three overloads of showPopupListPackageReward
// share one key, so their row names carry a number to tell failures apart.
std::vector<ShowRow> showRows() {
    // Many rows pass null pointers, empty callbacks or default data, so these openers have to cope
    // with having nothing to show. A new opener needs a row here, and its key must also match an
    // entry of Popup/PopupList.h.
    return {
        {"showPopupSetting", CanvasGlobal::popupKey<PopupSetting>(), [](CanvasGlobal& c) { showPopupSetting(c); }},
        {"showPopupResult", CanvasGlobal::popupKey<PopupResult>(), [](CanvasGlobal& c) { showPopupResult(c); }},
        {"showDialogOneButton", "DialogOneButton", [](CanvasGlobal& c) { showDialogOneButton(c, "Title", "Content", "OK"); }},
        {"showDialogTwoButton", "DialogTwoButton", [](CanvasGlobal& c) { showDialogTwoButton(c, "Title", "Content", "Yes", "No"); }},
        {"showDialogConfirmAdBooster", "DialogConfirmAdBooster", [](CanvasGlobal& c) { showDialogConfirmAdBooster(c, "Watch?"); }},
        {"showPopupSelectStageV2", CanvasGlobal::popupKey<PopupSelectStageV2>(), [](CanvasGlobal& c) { showPopupSelectStageV2(c); }},
        {"showPopupLoadingBlocker", "PopupLoadingBlocker", [](CanvasGlobal& c) { showPopupLoadingBlocker(c); }},
        {"showPopupAskMoreRoulette", CanvasGlobal::popupKey<PopupAskMoreRoulette>(), [](CanvasGlobal& c) { showPopupAskMoreRoulette(c, {}, {}); }},
        {"showPopupLoading", CanvasGlobal::popupKey<PopupLoading>(), [](CanvasGlobal& c) { showPopupLoading(c, "Loading"); }},
        {"showPopupListPackageReward#1", CanvasGlobal::popupKey<PopupListPackageReward>(), [](CanvasGlobal& c) { showPopupListPackageReward(c, std::vector<PackageItem>{PackageItem(RewardType::Gold, 5, 0)}, "Rewards", false); }},
        {"showPopupListPackageReward#2", CanvasGlobal::popupKey<PopupListPackageReward>(), [](CanvasGlobal& c) { showPopupListPackageReward(c, PackageItem(RewardType::Gold, 5, 0), "Rewards", false); }},
        {"showPopupListPackageReward#3", CanvasGlobal::popupKey<PopupListPackageReward>(), [](CanvasGlobal& c) { showPopupListPackageReward(c, RewardType::Diamond, 3, "Rewards", false); }},
        {"showPopupBuyStarterPack", "PopupBuyStarterPack", [](CanvasGlobal& c) { showPopupBuyStarterPack(c); }},
        {"showPopupBuyRemoveAdPack", "PopupBuyRemoveAdPack", [](CanvasGlobal& c) { showPopupBuyRemoveAdPack(c); }},
        {"showPopupReplacingFormationHero", CanvasGlobal::popupKey<PopupReplacingFormationHero>(), [](CanvasGlobal& c) { showPopupReplacingFormationHero(c, nullptr); }},
        {"showPopupGetDungeonTicket", "PopupGetDungeonTicket", [](CanvasGlobal& c) { showPopupGetDungeonTicket(c); }},
        {"showPopupDailyDeal", CanvasGlobal::popupKey<PopupDailyDeal>(), [](CanvasGlobal& c) { showPopupDailyDeal(c); }},
        {"showPopupBossAppear", CanvasGlobal::popupKey<PopupBossAppear>(), [](CanvasGlobal& c) { showPopupBossAppear(c, "Boss"); }},
        {"showPopupSettingInGame", CanvasGlobal::popupKey<PopupSettingInGame>(), [](CanvasGlobal& c) { showPopupSettingInGame(c); }},
        {"showPopupBuyStamina", CanvasGlobal::popupKey<PopupBuyStamina>(), [](CanvasGlobal& c) { showPopupBuyStamina(c); }},
        {"showPopupGamePaused", CanvasGlobal::popupKey<PopupGamePaused>(), [](CanvasGlobal& c) { showPopupGamePaused(c); }},
        {"showPopupBlackMarket", CanvasGlobal::popupKey<PopupBlackMarket>(), [](CanvasGlobal& c) { showPopupBlackMarket(c); }},
        {"showPopupSelectSummonMercenary", CanvasGlobal::popupKey<PopupSelectSummonMercenary>(), [](CanvasGlobal& c) { showPopupSelectSummonMercenary(c, {}, {}); }},
        {"showPopupWheelGoldSpin", CanvasGlobal::popupKey<PopupWheelGoldSpin>(), [](CanvasGlobal& c) { showPopupWheelGoldSpin(c, {}); }},
        {"showPopupFairwellMagicCard", CanvasGlobal::popupKey<PopupFairwellMagicCard>(), [](CanvasGlobal& c) { showPopupFairwellMagicCard(c, nullptr); }},
        {"showPopupOrganizeItems", CanvasGlobal::popupKey<PopupOrganizeItems>(), [](CanvasGlobal& c) { showPopupOrganizeItems(c, nullptr, {}); }},
        {"showTutorialSummonHero", "TutorialSummonHero", [](CanvasGlobal& c) { showTutorialSummonHero(c); }},
        {"showPopupLuckySpin", CanvasGlobal::popupKey<PopupLuckySpin>(), [](CanvasGlobal& c) { showPopupLuckySpin(c); }},
        {"showPopupTreasure1", CanvasGlobal::popupKey<PopupTreasure1>(), [](CanvasGlobal& c) { showPopupTreasure1(c, {}, 1); }},
        {"showPopupTreasure2", CanvasGlobal::popupKey<PopupTreasure2>(), [](CanvasGlobal& c) { showPopupTreasure2(c, {}, 1); }},
        {"showPopupMercenaryCamp", CanvasGlobal::popupKey<PopupMercenaryCamp>(), [](CanvasGlobal& c) { showPopupMercenaryCamp(c, {}, {}); }},
        {"showPopupBossInfoIngame", CanvasGlobal::popupKey<PopupBossInfoIngame>(), [](CanvasGlobal& c) { showPopupBossInfoIngame(c, nullptr); }},
        {"showPopupGoldenRoulette", CanvasGlobal::popupKey<PopupGoldenRoulette>(), [](CanvasGlobal& c) { showPopupGoldenRoulette(c, {}); }},
        {"showPopupHeroInfoInGame", CanvasGlobal::popupKey<PopupHeroInfoInGame>(), [](CanvasGlobal& c) { showPopupHeroInfoInGame(c, nullptr); }},
        {"showPopupEvolution", CanvasGlobal::popupKey<PopupEvolution>(), [](CanvasGlobal& c) { showPopupEvolution(c, nullptr); }},
        {"showPopupMagicCardInfo", CanvasGlobal::popupKey<PopupMagicCardInfo>(), [](CanvasGlobal& c) { showPopupMagicCardInfo(c, nullptr); }},
        {"showPopupGetDiamond", CanvasGlobal::popupKey<PopupGetDiamond>(), [](CanvasGlobal& c) { showPopupGetDiamond(c); }},
        {"showPopupTowerClimbing", CanvasGlobal::popupKey<PopupTowerClimbing>(), [](CanvasGlobal& c) { showPopupTowerClimbing(c); }},
        {"showPopupGetHeroesAtStart", CanvasGlobal::popupKey<PopupClaimHeroAtStart>(), [](CanvasGlobal& c) { showPopupGetHeroesAtStart(c, {}); }},
        {"showPopupFairwellHero", CanvasGlobal::popupKey<PopupFairwellHero>(), [](CanvasGlobal& c) { showPopupFairwellHero(c, nullptr); }},
        {"showPopupIngameToast", CanvasGlobal::popupKey<PopupIngameToast>(), [](CanvasGlobal& c) { showPopupIngameToast(c, "Hello"); }},
        {"showPopupPatrolReward", CanvasGlobal::popupKey<PopupPatrolReward>(), [](CanvasGlobal& c) { showPopupPatrolReward(c); }},
        {"showPopupBuyEnergy", CanvasGlobal::popupKey<PopupBuyEnergy>(), [](CanvasGlobal& c) { showPopupBuyEnergy(c); }},
        {"showPopupBonusCard", CanvasGlobal::popupKey<PopupBonusCard>(), [](CanvasGlobal& c) { showPopupBonusCard(c, nullptr); }},
        {"showPopupStory", CanvasGlobal::popupKey<PopupStory>(), [](CanvasGlobal& c) { showPopupStory(c); }},
        {"showPopupVillage", CanvasGlobal::popupKey<PopupVillage>(), [](CanvasGlobal& c) { showPopupVillage(c); }},
        {"showPopupHealth", CanvasGlobal::popupKey<PopupHealth>(), [](CanvasGlobal& c) { showPopupHealth(c); }},
        {"showPopupListEquipment", CanvasGlobal::popupKey<PopupListEquipment>(), [](CanvasGlobal& c) { showPopupListEquipment(c); }},
        {"showPopupRescue", CanvasGlobal::popupKey<PopupRescue>(), [](CanvasGlobal& c) { showPopupRescue(c, {}); }},
        {"showPopupHeroInfo", CanvasGlobal::popupKey<PopupHeroInfo>(), [](CanvasGlobal& c) { showPopupHeroInfo(c, nullptr); }},
        {"showPopupOpenChest", CanvasGlobal::popupKey<PopupOpenChest>(), [](CanvasGlobal& c) { showPopupOpenChest(c, PackageType::NormalChest, 2); }},
        {"showPopupDepositGift", CanvasGlobal::popupKey<PopupDepositGift>(), [](CanvasGlobal& c) { showPopupDepositGift(c); }},
        {"showPopupMine", CanvasGlobal::popupKey<PopupMine>(), [](CanvasGlobal& c) { showPopupMine(c); }},
        {"showPopupMecenaryRevival", CanvasGlobal::popupKey<PopupMecenaryRevival>(), [](CanvasGlobal& c) { showPopupMecenaryRevival(c, {}); }},
        {"showPopupRoundWarning", CanvasGlobal::popupKey<PopupRoundWarning>(), [](CanvasGlobal& c) { showPopupRoundWarning(c); }},
        {"showPopupQuest", CanvasGlobal::popupKey<PopupQuest>(), [](CanvasGlobal& c) { showPopupQuest(c); }},
        {"showPopupFreeAdTicket", CanvasGlobal::popupKey<PopupFreeAdTicket>(), [](CanvasGlobal& c) { showPopupFreeAdTicket(c); }},
        {"showPopupRating", CanvasGlobal::popupKey<PopupRating>(), [](CanvasGlobal& c) { showPopupRating(c); }},
        {"showPopupSummonMercenary", CanvasGlobal::popupKey<PopupSummonMercenary>(), [](CanvasGlobal& c) { showPopupSummonMercenary(c, {}); }},
        {"showPopupMembership", CanvasGlobal::popupKey<PopupMembership>(), [](CanvasGlobal& c) { showPopupMembership(c); }},
        {"showPopupSelectStage", CanvasGlobal::popupKey<PopupSelectPlayMode>(), [](CanvasGlobal& c) { showPopupSelectStage(c); }},
        {"showPopupInfoArtifact", CanvasGlobal::popupKey<PopupInfoArtifact>(), [](CanvasGlobal& c) { showPopupInfoArtifact(c, nullptr); }},
        {"showPopupBattleBossWorld", CanvasGlobal::popupKey<PopupBattleBossWorld>(), [](CanvasGlobal& c) { showPopupBattleBossWorld(c, 1002, {}); }},
        {"showPopupGeneralStore", CanvasGlobal::popupKey<PopupGeneralStore>(), [](CanvasGlobal& c) { showPopupGeneralStore(c, {}); }},
        {"showPopupDailyReward", CanvasGlobal::popupKey<PopupDailyReward>(), [](CanvasGlobal& c) { showPopupDailyReward(c); }},
        {"showPopupLoadRound", CanvasGlobal::popupKey<PopupLoadRound>(), [](CanvasGlobal& c) { showPopupLoadRound(c, {}); }},
        {"showPopupPowerWheel", CanvasGlobal::popupKey<PopupPowerWheel>(), [](CanvasGlobal& c) { showPopupPowerWheel(c); }},
        {"showPopupNickName", CanvasGlobal::popupKey<PopupNickName>(), [](CanvasGlobal& c) { showPopupNickName(c); }},
        {"showPopupNewCard", CanvasGlobal::popupKey<PopupNewCard>(), [](CanvasGlobal& c) { showPopupNewCard(c); }},
        {"showPopupClaim", CanvasGlobal::popupKey<PopupClaim>(), [](CanvasGlobal& c) { showPopupClaim(c, fiveDiamonds()); }},
        {"showPopupCurrency", CanvasGlobal::popupKey<PopupCurrency>(), [](CanvasGlobal& c) { showPopupCurrency(c, fiveDiamonds()); }},
        {"showPopupSacrificeForStrength", CanvasGlobal::popupKey<PopupSacrificeForStrength>(), [](CanvasGlobal& c) { showPopupSacrificeForStrength(c); }},
        {"showPopupGameSpeedBoost", CanvasGlobal::popupKey<PopupGameSpeedBoost>(), [](CanvasGlobal& c) { showPopupGameSpeedBoost(c, {}); }},
        {"showPopupStageAchievement", CanvasGlobal::popupKey<PopupStageAchievement>(), [](CanvasGlobal& c) { showPopupStageAchievement(c); }},
        {"showPopupPurchaseItem", CanvasGlobal::popupKey<PopupPurchaseItem>(), [](CanvasGlobal& c) { showPopupPurchaseItem(c, PackageItem(RewardType::Gold, 1, 0), PackagePricing{}); }},
        {"showPopupClaimCardReward", CanvasGlobal::popupKey<PopupClaimCardReward>(), [](CanvasGlobal& c) { showPopupClaimCardReward(c, {}, {}); }},
        {"showPopupStatueFortune", CanvasGlobal::popupKey<PopupStatueOfFortune>(), [](CanvasGlobal& c) { showPopupStatueFortune(c, {}); }},
        {"showPopupMagicCard", CanvasGlobal::popupKey<PopupMagicCardShop>(), [](CanvasGlobal& c) { showPopupMagicCard(c, {}, {}); }},
        {"showPopupClaimReward", CanvasGlobal::popupKey<PopupClaimReward>(), [](CanvasGlobal& c) { showPopupClaimReward(c, ClaimRewardType::Diamond, 5); }},
        {"showPopupRaidTicket", CanvasGlobal::popupKey<PopupRaidTicket>(), [](CanvasGlobal& c) { showPopupRaidTicket(c); }},
        {"showPopupRaidDungeon", CanvasGlobal::popupKey<PopupRaidDungeon>(), [](CanvasGlobal& c) { showPopupRaidDungeon(c, DungeonType::Soul); }},
        {"showPopupSelectHeroSkin", CanvasGlobal::popupKey<PopupSelectHeroSkin>(), [](CanvasGlobal& c) { showPopupSelectHeroSkin(c, nullptr); }},
        {"showPopupDig", CanvasGlobal::popupKey<PopupDig>(), [](CanvasGlobal& c) { showPopupDig(c); }},
        {"showPopupGetIngameCoin", CanvasGlobal::popupKey<PopupGetIngameCoin>(), [](CanvasGlobal& c) { showPopupGetIngameCoin(c); }},
        {"showPopupVictory", CanvasGlobal::popupKey<PopupBattleVictory>(), [](CanvasGlobal& c) { showPopupVictory(c, {}); }},
        {"showPopupUpgradeSkill", CanvasGlobal::popupKey<PopupUpgradeSkill>(), [](CanvasGlobal& c) { showPopupUpgradeSkill(c, WeightedRandomizer<const HeroTalentAsset*>{}, false, true); }},
        {"showPopupGetIngameBlock", CanvasGlobal::popupKey<PopupGetIngameBlock>(), [](CanvasGlobal& c) { showPopupGetIngameBlock(c, {}); }},
        {"showPopupAchievement", CanvasGlobal::popupKey<PopupAchievement>(), [](CanvasGlobal& c) { showPopupAchievement(c); }},
    };
}

// The popups that ignore the back key while they are on top.
const std::set<std::string> kBackKeyIgnored = {
    "Keldo::PopupAskMoreRoulette", "Keldo::PopupBattleVictory",
    "Keldo::PopupBossAppear",     "Keldo::PopupClaimCardReward", "Keldo::PopupClaimHeroAtStart",
    "Keldo::PopupClaimReward",    "Keldo::PopupClaim",           "Keldo::PopupCurrency",
    "Keldo::PopupDig",             "Keldo::PopupFairwellHero",
    "Keldo::PopupFairwellMagicCard", "Keldo::PopupIngameToast",  "Keldo::PopupLoading",
    "Keldo::PopupMagicCardInfo",  "Keldo::PopupMagicCardShop",   "Keldo::PopupMercenaryCamp",
    "Keldo::PopupNewCard",        "Keldo::PopupOpenChest",       "Keldo::PopupPowerWheel",
    "Keldo::PopupRescue",         "Keldo::PopupResult",          "Keldo::PopupRoundWarning",
    "Keldo::PopupStory",          "Keldo::PopupTowerClimbing",   "Keldo::PopupVillage",
    "Keldo::PopupSelectSummonMercenary", "Keldo::PopupSummonMercenary", "Keldo::PopupWheelGoldSpin"};

// One entry of the popup list, with its names as text. If templateId is set, it serves as both
// template name and key, so several templates of one class stay apart. If it is empty, the class
// name serves: PopupDig gives the template PopupDig and the key Keldo::PopupDig.
struct ListedPopup {
    const char* look;
    const char* className;
    std::optional<std::string> templateId;
    // The template's name under Popups/, and the key the class's own opener caches it under.
    std::string templateName() const { return templateId ? *templateId : std::string(className); }
    // The prefix is needed because the list holds bare class names, while popupKey and
    // kBackKeyIgnored carry the namespace.
    std::string classKey() const { return templateId ? *templateId : std::string("Keldo::") + className; }
};

// Turns the entries of Popup/PopupList.h into an initializer list: the macro is defined just
// before the include, and each entry expands to its look and class as strings plus its template
// id. An entry added to that header is therefore tested without a change here.
std::vector<ListedPopup> listedPopups() {
    return {
#define KELDO_POPUP(look, cls, id) {#look, #cls, id},
#include "Popup/PopupList.h"
    };
}

// Opens, dims, answers the back key as the popup means to, and closes leaving nothing open.
void expectOpensAndCloses(PopupScene& scene, const std::string& cacheKey, const std::string& classKey,
                          const std::set<std::string>& backKeyIgnored = kBackKeyIgnored) {
    // The two keys do different work: cacheKey finds the object, classKey looks up the expected
    // back key answer. They differ when a popup is opened by template name, such as PopupDig
    // against Keldo::PopupDig. A failed ASSERT leaves only this helper, so the calling loop goes
    // on to its next row.
    GameObject* object = scene.canvas->cachedPopup(cacheKey);
    ASSERT_NE(object, nullptr) << "nothing cached under " << cacheKey;
    Popup* popup = object->getComponent<Popup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(object->activeInHierarchy());
    // Checked before any frame has run since the opening, so the blocker and the dimmed background
    // must be up at once, not a frame later.
    EXPECT_TRUE(scene.blockerOn());
    EXPECT_NE(popup->background(), nullptr);
    // A popup starts on a frame after it opens. These frames let that happen before the back key
    // is pressed.
    scene.world.steps(2);

    scene.world.pressBack();
    scene.world.step();
    const bool ignored = backKeyIgnored.count(classKey) > 0;
    // Asks whether the popup is closing, not whether it is gone, because closing takes time and
    // the popup still exists one frame after the key.
    EXPECT_EQ(popup->isClosing(), !ignored) << "the back key answer";
    // A popup that ignored the key is closed by hand, so both kinds reach the same checks below.
    if (!popup->isClosing()) popup->close();
    // Long enough for the close to complete. The popup may be destroyed by then, so its pointer is
    // not used after this line.
    scene.world.advance(0.5);
    EXPECT_TRUE(scene.openPopups().empty()) << scene.openPopups().size() << " popups left open";
    EXPECT_FALSE(scene.blockerOn());
    // The count is asked of the class, not of this scene, so a listener left behind here could
    // also disturb the rows that follow.
    EXPECT_EQ(BackPressHandler::listenerCount(), 0);
}

// Every popup of the list, opened by its template name alone. Opened without data, the talent
// choice stays (its typed opener's empty choice closes it at once), as do the popups no typed
// opener shows: the tile info and the run's end.
TEST(CanvasGlobalShowOperations, EveryListedPopupOpensAnswersTheBackKeyAndClosesLeavingNothingOpen) {
    // Works on a copy because these three extra names hold only for popups opened without data.
    // The typed test keeps the shorter set: there the talent choice has an empty randomizer, is
    // already closing when the key comes, and so counts as not ignoring it.
    std::set<std::string> ignored = kBackKeyIgnored;
    ignored.insert({"Keldo::PopupUpgradeSkill", "Keldo::PopupTileInfo", "Keldo::PopupGameOver"});
    for (const ListedPopup& listed : listedPopups()) {
        SCOPED_TRACE(listed.look);
        PopupScene scene;
        // Opening by template name caches the popup under that same name, which is why
        // templateName is passed on as the cache key. Unlike a failure inside the helper, a failed
        // ASSERT here ends the whole loop.
        ASSERT_NE(scene.canvas->open<Popup>(listed.templateName()), nullptr);
        expectOpensAndCloses(scene, listed.templateName(), listed.classKey(), ignored);
    }
}

TEST(CanvasGlobalShowOperations, EachOpensItsPopupAnswersTheBackKeyAndClosesLeavingNothingOpen) {
    const std::vector<ShowRow> rows = showRows();
    // A set, so the count below is either 0 or 1. Only one direction is checked: each row must
    // have a listed popup, but a listed popup may have no row, as with the tile info and the run's
    // end.
    std::set<std::string> listedKeys;
    for (const ListedPopup& listed : listedPopups()) listedKeys.insert(listed.classKey());
    for (const ShowRow& row : rows) {
        SCOPED_TRACE(row.name);
        // An EXPECT rather than an ASSERT, so the row is still opened and closed when its key is
        // missing from the list.
        EXPECT_EQ(listedKeys.count(row.key), 1u) << "the popup is not in Popup/PopupList.h";
        PopupScene scene;
        row.show(*scene.canvas);
        // The row's key serves as both arguments, since typed openers cache under the same key
        // that classKey yields.
        expectOpensAndCloses(scene, row.key, row.key);
    }
}

TEST(CanvasGlobalShowOperations, CallbacksOfTileAndRunPopupsRunOnceAfterTheClose) {
    // Unlike ShowRow, this keeps the returned popup, because the test itself has to close it, and
    // takes the callback as a parameter so that the runs can be counted.
    struct Row {
        const char* name;
        std::function<Popup*(CanvasGlobal&, std::function<void()>)> show;
    };
    // Where an opener takes more than a callback, the other arguments are left empty or get a
    // small fixed value. The roulette row leaves its first callback empty and counts the second,
    // the one that runs when the popup is closed without accepting.
    const std::vector<Row> rows = {
        {"Treasure1", [](CanvasGlobal& c, std::function<void()> f) { return showPopupTreasure1(c, std::move(f), 2); }},
        {"Treasure2", [](CanvasGlobal& c, std::function<void()> f) { return showPopupTreasure2(c, std::move(f), 1); }},
        {"GoldenRoulette", [](CanvasGlobal& c, std::function<void()> f) { return showPopupGoldenRoulette(c, std::move(f)); }},
        {"StatueFortune", [](CanvasGlobal& c, std::function<void()> f) { return showPopupStatueFortune(c, std::move(f)); }},
        {"Rescue", [](CanvasGlobal& c, std::function<void()> f) { return showPopupRescue(c, std::move(f)); }},
        {"Victory", [](CanvasGlobal& c, std::function<void()> f) { return showPopupVictory(c, std::move(f)); }},
        {"HeroesAtStart", [](CanvasGlobal& c, std::function<void()> f) { return showPopupGetHeroesAtStart(c, std::move(f)); }},
        {"MercenaryCamp", [](CanvasGlobal& c, std::function<void()> f) { return showPopupMercenaryCamp(c, {}, std::move(f)); }},
        {"MagicCard", [](CanvasGlobal& c, std::function<void()> f) { return showPopupMagicCard(c, {}, std::move(f)); }},
        {"ClaimCardReward", [](CanvasGlobal& c, std::function<void()> f) { return showPopupClaimCardReward(c, {}, std::move(f)); }},
        {"BattleBossWorld", [](CanvasGlobal& c, std::function<void()> f) { return showPopupBattleBossWorld(c, 1002, std::move(f)); }},
        {"WheelGoldSpin", [](CanvasGlobal& c, std::function<void()> f) { return showPopupWheelGoldSpin(c, std::move(f)); }},
        {"SummonMercenary", [](CanvasGlobal& c, std::function<void()> f) { return showPopupSummonMercenary(c, std::move(f)); }},
        {"SelectSummonMercenary",
         [](CanvasGlobal& c, std::function<void()> f) { return showPopupSelectSummonMercenary(c, {}, std::move(f)); }},
        {"OrganizeItems", [](CanvasGlobal& c, std::function<void()> f) { return showPopupOrganizeItems(c, nullptr, std::move(f)); }},
        {"AskMoreRoulette (declined)",
         [](CanvasGlobal& c, std::function<void()> f) { return showPopupAskMoreRoulette(c, {}, std::move(f)); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PopupScene scene;
        int runs = 0;
        Popup* popup = row.show(*scene.canvas, [&runs] { ++runs; });
        ASSERT_NE(popup, nullptr);
        // Frames pass with the popup open, which shows that neither opening nor starting it runs
        // the callback.
        scene.world.steps(2);
        EXPECT_EQ(runs, 0);
        popup->close();
        // This catches a callback called straight from close, while the popup is still on its way
        // out.
        EXPECT_EQ(runs, 0) << "not before the close completes";
        scene.world.advance(0.5);
        // Exactly one: 0 would mean that the close lost the callback, 2 that both the close and
        // its completion ran it.
        EXPECT_EQ(runs, 1);
    }
}

TEST(CanvasGlobalShowOperations, TheRoundTransitionClosesItselfTwoSecondsAfterItStarts) {
    PopupScene scene;
    int runs = 0;
    Popup* popup = showPopupLoadRound(*scene.canvas, [&runs] { ++runs; });
    ASSERT_NE(popup, nullptr);
    // Nobody calls close in this test. At 1.9 seconds the popup must still be open; the next 0.5
    // brings the total to 2.4, which covers the two-second wait and the close after it.
    scene.world.advance(1.9);
    EXPECT_FALSE(popup->isClosing());
    scene.world.advance(0.5);
    // The callback runs although the popup closed by itself. Its pointer is not used any more
    // here, as the popup may be gone.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(scene.openPopups().empty());
}

TEST(CanvasGlobalShowOperations, TypedDataIsHandedOverBeforeTheFirstFrame) {
    PopupScene scene;
    // The opener returns the base type, so the cast both gives access to the fields and proves
    // that the template carries the expected class.
    auto* boss = dynamic_cast<PopupBossAppear*>(showPopupBossAppear(*scene.canvas, "The Hollow King"));
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->title, "The Hollow King");
    auto* chest = dynamic_cast<PopupOpenChest*>(showPopupOpenChest(*scene.canvas, PackageType::SpecialChest, 3));
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->packageType, PackageType::SpecialChest);
    EXPECT_EQ(chest->count, 3);
    auto* list = dynamic_cast<PopupListPackageReward*>(showPopupListPackageReward(*scene.canvas, RewardType::Diamond, 40, "Gift", true));
    ASSERT_NE(list, nullptr);
    // This overload takes a single type and amount and must wrap them into a list of one entry,
    // here 40 diamonds.
    ASSERT_EQ(list->listReward.size(), 1u);
    EXPECT_EQ(list->listReward[0].rewardType, RewardType::Diamond);
    EXPECT_EQ(list->listReward[0].amount, 40);
    // The label already shows the text, so the opener, or what it calls, fills it directly and
    // does not leave that to the first frame.
    EXPECT_EQ(list->textDescription->text(), "Gift");
    // Checked last on purpose: the world has not been stepped since the first popup opened, so all
    // the values above were in place before any start code could read them.
    EXPECT_FALSE(boss->hasStarted()) << "no frame has run yet";
}

TEST(CanvasGlobalShowOperations, TwoTemplatesOfOneClassAreSeparatePopups) {
    PopupScene scene;
    Popup* starter = showPopupBuyStarterPack(*scene.canvas);
    Popup* removeAds = showPopupBuyRemoveAdPack(*scene.canvas);
    ASSERT_NE(starter, nullptr);
    ASSERT_NE(removeAds, nullptr);
    // If the cache went by class alone, the second call would find the first popup and return it
    // again. Keys taken from the template names keep the two apart.
    EXPECT_NE(starter, removeAds);
    DialogListener* one = showDialogOneButton(*scene.canvas, "A", "B", "C");
    DialogListener* two = showDialogTwoButton(*scene.canvas, "A", "B", "C", "D");
    EXPECT_NE(one, two);
    // The listeners alone could differ for other reasons, so the cached objects are compared too.
    EXPECT_NE(scene.canvas->cachedPopup("DialogOneButton"), scene.canvas->cachedPopup("DialogTwoButton"));
}

TEST(CanvasGlobalShowOperations, TheVillageLetsTheMercenaryCampBeBuiltAfresh) {
    PopupScene scene;
    Popup* camp = showPopupMercenaryCamp(*scene.canvas, {}, {});
    Popup* village = showPopupVillage(*scene.canvas);
    // Opening the village leaves the camp's cache entry in place; the entry goes only with the
    // village's close, checked below.
    ASSERT_EQ(scene.canvas->cachedPopup(CanvasGlobal::popupKey<PopupMercenaryCamp>()), camp->gameObject());
    village->close();
    // The entry is expected to be gone once the close has had time to complete, not straight after
    // the call to close.
    scene.world.advance(0.5);
    EXPECT_EQ(scene.canvas->cachedPopup(CanvasGlobal::popupKey<PopupMercenaryCamp>()), nullptr);
    EXPECT_TRUE(camp->gameObject()->activeInHierarchy()) << "the object itself is left alone";
    // The old camp still exists, so a new one cannot have the same address. Different pointers
    // therefore prove that a second object was built.
    EXPECT_NE(showPopupMercenaryCamp(*scene.canvas, {}, {}), camp);
}

TEST(CanvasGlobalShowOperations, ADialogOverADimmedScreenRenders) {
    PopupScene scene;
    // A plain screen with a heading and a button goes under the local canvas, so the dialog has
    // something to dim.
    GameObject* screen = GameObject::attach(
        buildUi(Ui::image({.id = "screen",
                           .rect = UiRect::fill(),
                           .color = Color::rgba8(60, 90, 140),
                           .children = {UiPieces::title("heading", "Lobby"),
                                        UiPieces::button("play", "Play", UiRect::at({0.5f, 0}, {0, 300}, {500, 160}))}})),
        scene.localObject->transform());
    ASSERT_NE(screen, nullptr);
    DialogListener* listener = showDialogTwoButton(*scene.canvas, "Leave the run?", "Your heroes stay on the board.", "Leave", "Stay");
    ASSERT_NE(listener, nullptr);
    // Gives the fade time to finish. Only then does the background's fade factor match the alpha
    // of backgroundColor, as compared below.
    scene.world.advance(0.6);
    Dialog* dialog = scene.canvas->cachedPopup("DialogTwoButton")->getComponent<Dialog>();
    EXPECT_EQ(dialog->textTitle->text(), "Leave the run?");
    EXPECT_EQ(dialog->textButtonRight->text(), "Stay");
    EXPECT_NEAR(dialog->background()->getComponent<Image>()->fadeFactor(), dialog->backgroundColor.a, 1e-4f);

    // The pictures go into the build directory and stay there after the test, so the dialog can be
    // looked at by eye. create_directories accepts a folder that already exists, so repeated runs
    // work.
    std::filesystem::path dir = std::filesystem::path(KELDO_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    const std::string shot = (dir / "popup_dialog_dimmed.png").string();
    const std::string blank = (dir / "popup_blank.png").string();
    ASSERT_TRUE(renderToPng(scene.world.engine().drawList(), shot, int(kDesignWidth), int(kDesignHeight)));
    // An empty draw list rendered at the same size gives the picture to compare with. Different
    // file sizes show that something was drawn, not that it looks right.
    ASSERT_TRUE(renderToPng(DrawList{}, blank, int(kDesignWidth), int(kDesignHeight)));
    EXPECT_NE(std::filesystem::file_size(shot), std::filesystem::file_size(blank)) << "the picture is not blank";

    bool left = false;
    // The action is set on a dialog that is already open, so the listener has to be asked at the
    // time of the click.
    listener->setActionOnLeftButtonClick([&left] { left = true; });
    // Finds the button by its name in the template and taps the middle of its world rectangle, so
    // the click goes through real hit testing and would miss if something covered the button.
    scene.world.tap(static_cast<RectTransform*>(UiBindings(*dialog->gameObject()).object("buttonLeft").transform())
                        ->worldRect()
                        .center());
    // One tap has to do both: run the action and close the dialog, with no call to close from
    // here. The time covers the close.
    scene.world.advance(0.5);
    EXPECT_TRUE(left);
    EXPECT_TRUE(scene.openPopups().empty());
}

} // namespace
