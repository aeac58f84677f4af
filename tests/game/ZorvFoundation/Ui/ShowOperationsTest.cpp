#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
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

using namespace Keldo;
using namespace Keldo::Engine;

namespace {

// A scene with the global canvas, the back-key handler and a local canvas with its blocker.
class PopupScene {
public:
    PopupScene() {
        registerPopupTemplates();
        world.create("BackPress")->addComponent<BackPressHandler>();
        canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        auto local = GameObject::makeWith<RectTransform>("CanvasLocal");
        local->addComponent<Canvas>();
        localObject = GameObject::attach(std::move(local));
        auto blocker = GameObject::makeWith<RectTransform>("RaycastBlocker");
        blocker->addComponent<Image>()->setColor(Color::clear());
        GameObject* blockerObject = GameObject::attach(std::move(blocker), localObject->transform());
        static_cast<RectTransform*>(blockerObject->transform())->stretch();
        CanvasLocal* canvasLocal = localObject->addComponent<CanvasLocal>();
        canvasLocal->raycastBlocker = blockerObject;
        local_ = canvasLocal;
        world.step();
    }

    bool blockerOn() const { return local_ && local_->isRaycastBlockerEnabled(); }
    std::vector<Popup*> openPopups() const {
        std::vector<Popup*> open;
        for (Popup* p : CanvasGlobal::instanceTransform()->gameObject()->getComponentsInChildren<Popup>(false))
            if (!p->isDestroyed()) open.push_back(p);
        return open;
    }

    Testing::TestWorld world;
    CanvasGlobal* canvas = nullptr;
    GameObject* localObject = nullptr;
    Ref<CanvasLocal> local_;
};

struct ShowRow {
    const char* name;
    std::string key;
    std::function<void(CanvasGlobal&)> show;
};

std::vector<ShowRow> showRows() {
    return {
        {"showPopupSetting", CanvasGlobal::popupKey<PopupSetting>(), [](CanvasGlobal& c) { c.showPopupSetting(); }},
        {"showPopupResult", CanvasGlobal::popupKey<PopupResult>(), [](CanvasGlobal& c) { c.showPopupResult(); }},
        {"showDialogOneButton", "DialogOneButton", [](CanvasGlobal& c) { c.showDialogOneButton("Title", "Content", "OK"); }},
        {"showDialogTwoButton", "DialogTwoButton", [](CanvasGlobal& c) { c.showDialogTwoButton("Title", "Content", "Yes", "No"); }},
        {"showDialogConfirmAdBooster", "DialogConfirmAdBooster", [](CanvasGlobal& c) { c.showDialogConfirmAdBooster("Watch?"); }},
        {"showPopupSelectStageV2", CanvasGlobal::popupKey<PopupSelectStageV2>(), [](CanvasGlobal& c) { c.showPopupSelectStageV2(); }},
        {"showPopupLoadingBlocker", "PopupLoadingBlocker", [](CanvasGlobal& c) { c.showPopupLoadingBlocker(); }},
        {"showPopupAskMoreRoulette", CanvasGlobal::popupKey<PopupAskMoreRoulette>(), [](CanvasGlobal& c) { c.showPopupAskMoreRoulette({}, {}); }},
        {"showPopupLoading", CanvasGlobal::popupKey<PopupLoading>(), [](CanvasGlobal& c) { c.showPopupLoading("Loading"); }},
        {"showPopupListPackageReward#1", CanvasGlobal::popupKey<PopupListPackageReward>(), [](CanvasGlobal& c) { c.showPopupListPackageReward(std::vector<PackageItem>{PackageItem(RewardType::Gold, 5, 0)}, "Rewards", false); }},
        {"showPopupListPackageReward#2", CanvasGlobal::popupKey<PopupListPackageReward>(), [](CanvasGlobal& c) { c.showPopupListPackageReward(PackageItem(RewardType::Gold, 5, 0), "Rewards", false); }},
        {"showPopupListPackageReward#3", CanvasGlobal::popupKey<PopupListPackageReward>(), [](CanvasGlobal& c) { c.showPopupListPackageReward(RewardType::Diamond, 3, "Rewards", false); }},
        {"showPopupBuyStarterPack", "PopupBuyStarterPack", [](CanvasGlobal& c) { c.showPopupBuyStarterPack(); }},
        {"showPopupBuyRemoveAdPack", "PopupBuyRemoveAdPack", [](CanvasGlobal& c) { c.showPopupBuyRemoveAdPack(); }},
        {"showPopupReplacingFormationHero", CanvasGlobal::popupKey<PopupReplacingFormationHero>(), [](CanvasGlobal& c) { c.showPopupReplacingFormationHero(nullptr); }},
        {"showPopupGetDungeonTicket", "PopupGetDungeonTicket", [](CanvasGlobal& c) { c.showPopupGetDungeonTicket(); }},
        {"showPopupDailyDeal", CanvasGlobal::popupKey<PopupDailyDeal>(), [](CanvasGlobal& c) { c.showPopupDailyDeal(); }},
        {"showPopupBossAppear", CanvasGlobal::popupKey<PopupBossAppear>(), [](CanvasGlobal& c) { c.showPopupBossAppear("Boss"); }},
        {"showPopupSettingInGame", CanvasGlobal::popupKey<PopupSettingInGame>(), [](CanvasGlobal& c) { c.showPopupSettingInGame(); }},
        {"showPopupBuyStamina", CanvasGlobal::popupKey<PopupBuyStamina>(), [](CanvasGlobal& c) { c.showPopupBuyStamina(); }},
        {"showPopupGamePaused", CanvasGlobal::popupKey<PopupGamePaused>(), [](CanvasGlobal& c) { c.showPopupGamePaused(); }},
        {"showPopupBlackMarket", CanvasGlobal::popupKey<PopupBlackMarket>(), [](CanvasGlobal& c) { c.showPopupBlackMarket(); }},
        {"showPopupSelectSummonMercenary", CanvasGlobal::popupKey<PopupSelectSummonMercenary>(), [](CanvasGlobal& c) { c.showPopupSelectSummonMercenary({}, {}); }},
        {"showPopupWheelGoldSpin", CanvasGlobal::popupKey<PopupWheelGoldSpin>(), [](CanvasGlobal& c) { c.showPopupWheelGoldSpin({}); }},
        {"showPopupFairwellMagicCard", CanvasGlobal::popupKey<PopupFairwellMagicCard>(), [](CanvasGlobal& c) { c.showPopupFairwellMagicCard(nullptr); }},
        {"showPopupOrganizeItems", CanvasGlobal::popupKey<PopupOrganizeItems>(), [](CanvasGlobal& c) { c.showPopupOrganizeItems(nullptr, {}); }},
        {"showTutorialSummonHero", "TutorialSummonHero", [](CanvasGlobal& c) { c.showTutorialSummonHero(); }},
        {"showPopupLuckySpin", CanvasGlobal::popupKey<PopupLuckySpin>(), [](CanvasGlobal& c) { c.showPopupLuckySpin(); }},
        {"showPopupTreasure1", CanvasGlobal::popupKey<PopupTreasure1>(), [](CanvasGlobal& c) { c.showPopupTreasure1({}, 1); }},
        {"showPopupTreasure2", CanvasGlobal::popupKey<PopupTreasure2>(), [](CanvasGlobal& c) { c.showPopupTreasure2({}, 1); }},
        {"showPopupMercenaryCamp", CanvasGlobal::popupKey<PopupMercenaryCamp>(), [](CanvasGlobal& c) { c.showPopupMercenaryCamp({}, {}); }},
        {"showPopupBossInfoIngame", CanvasGlobal::popupKey<PopupBossInfoIngame>(), [](CanvasGlobal& c) { c.showPopupBossInfoIngame(nullptr); }},
        {"showPopupGoldenRoulette", CanvasGlobal::popupKey<PopupGoldenRoulette>(), [](CanvasGlobal& c) { c.showPopupGoldenRoulette({}); }},
        {"showPopupHeroInfoInGame", CanvasGlobal::popupKey<PopupHeroInfoInGame>(), [](CanvasGlobal& c) { c.showPopupHeroInfoInGame(nullptr); }},
        {"showPopupEvolution", CanvasGlobal::popupKey<PopupEvolution>(), [](CanvasGlobal& c) { c.showPopupEvolution(nullptr); }},
        {"showPopupMagicCardInfo", CanvasGlobal::popupKey<PopupMagicCardInfo>(), [](CanvasGlobal& c) { c.showPopupMagicCardInfo(nullptr); }},
        {"showPopupGetDiamond", CanvasGlobal::popupKey<PopupGetDiamond>(), [](CanvasGlobal& c) { c.showPopupGetDiamond(); }},
        {"showPopupTowerClimbing", CanvasGlobal::popupKey<PopupTowerClimbing>(), [](CanvasGlobal& c) { c.showPopupTowerClimbing(); }},
        {"showPopupGetHeroesAtStart", CanvasGlobal::popupKey<PopupClaimHeroAtStart>(), [](CanvasGlobal& c) { c.showPopupGetHeroesAtStart({}); }},
        {"showPopupFairwellHero", CanvasGlobal::popupKey<PopupFairwellHero>(), [](CanvasGlobal& c) { c.showPopupFairwellHero(nullptr); }},
        {"showPopupIngameToast", CanvasGlobal::popupKey<PopupIngameToast>(), [](CanvasGlobal& c) { c.showPopupIngameToast("Hello"); }},
        {"showPopupPatrolReward", CanvasGlobal::popupKey<PopupPatrolReward>(), [](CanvasGlobal& c) { c.showPopupPatrolReward(); }},
        {"showPopupBuyEnergy", CanvasGlobal::popupKey<PopupBuyEnergy>(), [](CanvasGlobal& c) { c.showPopupBuyEnergy(); }},
        {"showPopupBonusCard", CanvasGlobal::popupKey<PopupBonusCard>(), [](CanvasGlobal& c) { c.showPopupBonusCard(nullptr); }},
        {"showPopupStory", CanvasGlobal::popupKey<PopupStory>(), [](CanvasGlobal& c) { c.showPopupStory(); }},
        {"showPopupVillage", CanvasGlobal::popupKey<PopupVillage>(), [](CanvasGlobal& c) { c.showPopupVillage(); }},
        {"showPopupHealth", CanvasGlobal::popupKey<PopupHealth>(), [](CanvasGlobal& c) { c.showPopupHealth(); }},
        {"showPopupListEquipment", CanvasGlobal::popupKey<PopupListEquipment>(), [](CanvasGlobal& c) { c.showPopupListEquipment(); }},
        {"showPopupRescue", CanvasGlobal::popupKey<PopupRescue>(), [](CanvasGlobal& c) { c.showPopupRescue({}); }},
        {"showPopupHeroInfo", CanvasGlobal::popupKey<PopupHeroInfo>(), [](CanvasGlobal& c) { c.showPopupHeroInfo(nullptr); }},
        {"showPopupOpenChest", CanvasGlobal::popupKey<PopupOpenChest>(), [](CanvasGlobal& c) { c.showPopupOpenChest(PackageType::NormalChest, 2); }},
        {"showPopupDepositGift", CanvasGlobal::popupKey<PopupDepositGift>(), [](CanvasGlobal& c) { c.showPopupDepositGift(); }},
        {"showPopupMine", CanvasGlobal::popupKey<PopupMine>(), [](CanvasGlobal& c) { c.showPopupMine(); }},
        {"showPopupMecenaryRevival", CanvasGlobal::popupKey<PopupMecenaryRevival>(), [](CanvasGlobal& c) { c.showPopupMecenaryRevival({}); }},
        {"showPopupRoundWarning", CanvasGlobal::popupKey<PopupRoundWarning>(), [](CanvasGlobal& c) { c.showPopupRoundWarning(); }},
        {"showPopupQuest", CanvasGlobal::popupKey<PopupQuest>(), [](CanvasGlobal& c) { c.showPopupQuest(); }},
        {"showPopupFreeAdTicket", CanvasGlobal::popupKey<PopupFreeAdTicket>(), [](CanvasGlobal& c) { c.showPopupFreeAdTicket(); }},
        {"showPopupRating", CanvasGlobal::popupKey<PopupRating>(), [](CanvasGlobal& c) { c.showPopupRating(); }},
        {"showPopupSummonMercenary", CanvasGlobal::popupKey<PopupSummonMercenary>(), [](CanvasGlobal& c) { c.showPopupSummonMercenary({}); }},
        {"showPopupMembership", CanvasGlobal::popupKey<PopupMembership>(), [](CanvasGlobal& c) { c.showPopupMembership(); }},
        {"showPopupSelectStage", CanvasGlobal::popupKey<PopupSelectPlayMode>(), [](CanvasGlobal& c) { c.showPopupSelectStage(); }},
        {"showPopupInfoArtifact", CanvasGlobal::popupKey<PopupInfoArtifact>(), [](CanvasGlobal& c) { c.showPopupInfoArtifact(nullptr); }},
        {"showPopupBattleBossWorld", CanvasGlobal::popupKey<PopupBattleBossWorld>(), [](CanvasGlobal& c) { c.showPopupBattleBossWorld(1002, {}); }},
        {"showPopupGeneralStore", CanvasGlobal::popupKey<PopupGeneralStore>(), [](CanvasGlobal& c) { c.showPopupGeneralStore({}); }},
        {"showPopupDailyReward", CanvasGlobal::popupKey<PopupDailyReward>(), [](CanvasGlobal& c) { c.showPopupDailyReward(); }},
        {"showPopupLoadRound", CanvasGlobal::popupKey<PopupLoadRound>(), [](CanvasGlobal& c) { c.showPopupLoadRound({}); }},
        {"showPopupPowerWheel", CanvasGlobal::popupKey<PopupPowerWheel>(), [](CanvasGlobal& c) { c.showPopupPowerWheel(); }},
        {"showPopupNickName", CanvasGlobal::popupKey<PopupNickName>(), [](CanvasGlobal& c) { c.showPopupNickName(); }},
        {"showPopupNewCard", CanvasGlobal::popupKey<PopupNewCard>(), [](CanvasGlobal& c) { c.showPopupNewCard(); }},
        {"showPopupGameSpeedBoost", CanvasGlobal::popupKey<PopupGameSpeedBoost>(), [](CanvasGlobal& c) { c.showPopupGameSpeedBoost({}); }},
        {"showPopupStageAchievement", CanvasGlobal::popupKey<PopupStageAchievement>(), [](CanvasGlobal& c) { c.showPopupStageAchievement(); }},
        {"showPopupPurchaseItem", CanvasGlobal::popupKey<PopupPurchaseItem>(), [](CanvasGlobal& c) { c.showPopupPurchaseItem(PackageItem(RewardType::Gold, 1, 0), PackagePricing{}); }},
        {"showPopupClaimCardReward", CanvasGlobal::popupKey<PopupClaimCardReward>(), [](CanvasGlobal& c) { c.showPopupClaimCardReward({}, {}); }},
        {"showPopupStatueFortune", CanvasGlobal::popupKey<PopupStatueOfFortune>(), [](CanvasGlobal& c) { c.showPopupStatueFortune({}); }},
        {"showPopupMagicCard", CanvasGlobal::popupKey<PopupMagicCardShop>(), [](CanvasGlobal& c) { c.showPopupMagicCard({}, {}); }},
        {"showPopupClaimReward", CanvasGlobal::popupKey<PopupClaimReward>(), [](CanvasGlobal& c) { c.showPopupClaimReward(ClaimRewardType::Diamond, 5); }},
        {"showPopupRaidTicket", CanvasGlobal::popupKey<PopupRaidTicket>(), [](CanvasGlobal& c) { c.showPopupRaidTicket(); }},
        {"showPopupRaidDungeon", CanvasGlobal::popupKey<PopupRaidDungeon>(), [](CanvasGlobal& c) { c.showPopupRaidDungeon(DungeonType::Soul); }},
        {"showPopupSelectHeroSkin", CanvasGlobal::popupKey<PopupSelectHeroSkin>(), [](CanvasGlobal& c) { c.showPopupSelectHeroSkin(nullptr); }},
        {"showPopupDig", CanvasGlobal::popupKey<PopupDig>(), [](CanvasGlobal& c) { c.showPopupDig(); }},
        {"showPopupGetIngameCoin", CanvasGlobal::popupKey<PopupGetIngameCoin>(), [](CanvasGlobal& c) { c.showPopupGetIngameCoin(); }},
        {"showPopupVictory", CanvasGlobal::popupKey<PopupBattleVictory>(), [](CanvasGlobal& c) { c.showPopupVictory({}); }},
        {"showPopupUpgradeSkill", CanvasGlobal::popupKey<PopupUpgradeSkill>(), [](CanvasGlobal& c) { c.showPopupUpgradeSkill(WeightedRandomizer<const HeroTalentAsset*>{}, false, true); }},
        {"showPopupGetIngameBlock", CanvasGlobal::popupKey<PopupGetIngameBlock>(), [](CanvasGlobal& c) { c.showPopupGetIngameBlock({}); }},
        {"showPopupAchievement", CanvasGlobal::popupKey<PopupAchievement>(), [](CanvasGlobal& c) { c.showPopupAchievement(); }},
    };
}

// The popups that ignore the back key while they are on top.
const std::set<std::string> kBackKeyIgnored = {
    "Keldo::PopupAskMoreRoulette", "Keldo::PopupBattleVictory",
    "Keldo::PopupBossAppear",     "Keldo::PopupClaimCardReward", "Keldo::PopupClaimHeroAtStart",
    "Keldo::PopupClaimReward",    "Keldo::PopupDig",             "Keldo::PopupFairwellHero",
    "Keldo::PopupFairwellMagicCard", "Keldo::PopupIngameToast",  "Keldo::PopupLoading",
    "Keldo::PopupMagicCardInfo",  "Keldo::PopupMagicCardShop",   "Keldo::PopupMercenaryCamp",
    "Keldo::PopupNewCard",        "Keldo::PopupOpenChest",       "Keldo::PopupPowerWheel",
    "Keldo::PopupRescue",         "Keldo::PopupResult",          "Keldo::PopupRoundWarning",
    "Keldo::PopupStory",          "Keldo::PopupTowerClimbing",   "Keldo::PopupVillage",
    "Keldo::PopupSelectSummonMercenary", "Keldo::PopupSummonMercenary", "Keldo::PopupWheelGoldSpin"};

TEST(CanvasGlobalShowOperations, EachOpensItsPopupAnswersTheBackKeyAndClosesLeavingNothingOpen) {
    const std::vector<ShowRow> rows = showRows();
    EXPECT_EQ(rows.size(), 85u);
    for (const ShowRow& row : rows) {
        SCOPED_TRACE(row.name);
        PopupScene scene;
        row.show(*scene.canvas);
        GameObject* object = scene.canvas->cachedPopup(row.key);
        ASSERT_NE(object, nullptr) << "nothing cached under " << row.key;
        Popup* popup = object->getComponent<Popup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(object->activeInHierarchy());
        EXPECT_TRUE(scene.blockerOn());
        EXPECT_NE(popup->background(), nullptr);
        scene.world.steps(2);

        scene.world.pressBack();
        scene.world.step();
        const bool ignored = kBackKeyIgnored.count(row.key) > 0;
        EXPECT_EQ(popup->isClosing(), !ignored) << "the back key answer";
        if (!popup->isClosing()) popup->close();
        scene.world.advance(0.5);
        EXPECT_TRUE(scene.openPopups().empty()) << scene.openPopups().size() << " popups left open";
        EXPECT_FALSE(scene.blockerOn());
        EXPECT_EQ(BackPressHandler::listenerCount(), 0);
    }
}

TEST(CanvasGlobalShowOperations, CallbacksOfTileAndRunPopupsRunOnceAfterTheClose) {
    struct Row {
        const char* name;
        std::function<Popup*(CanvasGlobal&, std::function<void()>)> show;
    };
    const std::vector<Row> rows = {
        {"Treasure1", [](CanvasGlobal& c, std::function<void()> f) { return c.showPopupTreasure1(std::move(f), 2); }},
        {"Treasure2", [](CanvasGlobal& c, std::function<void()> f) { return c.showPopupTreasure2(std::move(f), 1); }},
        {"GoldenRoulette", [](CanvasGlobal& c, std::function<void()> f) { return c.showPopupGoldenRoulette(std::move(f)); }},
        {"StatueFortune", [](CanvasGlobal& c, std::function<void()> f) { return c.showPopupStatueFortune(std::move(f)); }},
        {"Rescue", [](CanvasGlobal& c, std::function<void()> f) { return c.showPopupRescue(std::move(f)); }},
        {"Victory", [](CanvasGlobal& c, std::function<void()> f) { return c.showPopupVictory(std::move(f)); }},
        {"HeroesAtStart", [](CanvasGlobal& c, std::function<void()> f) { return c.showPopupGetHeroesAtStart(std::move(f)); }},
        {"MercenaryCamp", [](CanvasGlobal& c, std::function<void()> f) { return c.showPopupMercenaryCamp({}, std::move(f)); }},
        {"MagicCard", [](CanvasGlobal& c, std::function<void()> f) { return c.showPopupMagicCard({}, std::move(f)); }},
        {"ClaimCardReward", [](CanvasGlobal& c, std::function<void()> f) { return c.showPopupClaimCardReward({}, std::move(f)); }},
        {"BattleBossWorld", [](CanvasGlobal& c, std::function<void()> f) { return c.showPopupBattleBossWorld(1002, std::move(f)); }},
        {"WheelGoldSpin", [](CanvasGlobal& c, std::function<void()> f) { return c.showPopupWheelGoldSpin(std::move(f)); }},
        {"SummonMercenary", [](CanvasGlobal& c, std::function<void()> f) { return c.showPopupSummonMercenary(std::move(f)); }},
        {"SelectSummonMercenary",
         [](CanvasGlobal& c, std::function<void()> f) { return c.showPopupSelectSummonMercenary({}, std::move(f)); }},
        {"OrganizeItems", [](CanvasGlobal& c, std::function<void()> f) { return c.showPopupOrganizeItems(nullptr, std::move(f)); }},
        {"AskMoreRoulette (declined)",
         [](CanvasGlobal& c, std::function<void()> f) { return c.showPopupAskMoreRoulette({}, std::move(f)); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PopupScene scene;
        int runs = 0;
        Popup* popup = row.show(*scene.canvas, [&runs] { ++runs; });
        ASSERT_NE(popup, nullptr);
        scene.world.steps(2);
        EXPECT_EQ(runs, 0);
        popup->close();
        EXPECT_EQ(runs, 0) << "not before the close completes";
        scene.world.advance(0.5);
        EXPECT_EQ(runs, 1);
    }
}

TEST(CanvasGlobalShowOperations, TheRoundTransitionClosesItselfTwoSecondsAfterItStarts) {
    PopupScene scene;
    int runs = 0;
    Popup* popup = scene.canvas->showPopupLoadRound([&runs] { ++runs; });
    ASSERT_NE(popup, nullptr);
    scene.world.advance(1.9);
    EXPECT_FALSE(popup->isClosing());
    scene.world.advance(0.5);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(scene.openPopups().empty());
}

TEST(CanvasGlobalShowOperations, TypedDataIsHandedOverBeforeTheFirstFrame) {
    PopupScene scene;
    auto* boss = dynamic_cast<PopupBossAppear*>(scene.canvas->showPopupBossAppear("The Hollow King"));
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->title, "The Hollow King");
    auto* chest = dynamic_cast<PopupOpenChest*>(scene.canvas->showPopupOpenChest(PackageType::SpecialChest, 3));
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->packageType, PackageType::SpecialChest);
    EXPECT_EQ(chest->count, 3);
    auto* list = dynamic_cast<PopupListPackageReward*>(scene.canvas->showPopupListPackageReward(RewardType::Diamond, 40, "Gift", true));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->listReward.size(), 1u);
    EXPECT_EQ(list->listReward[0].rewardType, RewardType::Diamond);
    EXPECT_EQ(list->listReward[0].amount, 40);
    EXPECT_EQ(list->textDescription->text(), "Gift");
    EXPECT_FALSE(boss->hasStarted()) << "no frame has run yet";
}

TEST(CanvasGlobalShowOperations, TwoTemplatesOfOneClassAreSeparatePopups) {
    PopupScene scene;
    Popup* starter = scene.canvas->showPopupBuyStarterPack();
    Popup* removeAds = scene.canvas->showPopupBuyRemoveAdPack();
    ASSERT_NE(starter, nullptr);
    ASSERT_NE(removeAds, nullptr);
    EXPECT_NE(starter, removeAds);
    DialogListener* one = scene.canvas->showDialogOneButton("A", "B", "C");
    DialogListener* two = scene.canvas->showDialogTwoButton("A", "B", "C", "D");
    EXPECT_NE(one, two);
    EXPECT_NE(scene.canvas->cachedPopup("DialogOneButton"), scene.canvas->cachedPopup("DialogTwoButton"));
}

TEST(CanvasGlobalShowOperations, TheVillageLetsTheMercenaryCampBeBuiltAfresh) {
    PopupScene scene;
    Popup* camp = scene.canvas->showPopupMercenaryCamp({}, {});
    Popup* village = scene.canvas->showPopupVillage();
    ASSERT_EQ(scene.canvas->cachedPopup(CanvasGlobal::popupKey<PopupMercenaryCamp>()), camp->gameObject());
    village->close();
    scene.world.advance(0.5);
    EXPECT_EQ(scene.canvas->cachedPopup(CanvasGlobal::popupKey<PopupMercenaryCamp>()), nullptr);
    EXPECT_TRUE(camp->gameObject()->activeInHierarchy()) << "the object itself is left alone";
    EXPECT_NE(scene.canvas->showPopupMercenaryCamp({}, {}), camp);
}

TEST(CanvasGlobalShowOperations, ADialogOverADimmedScreenRenders) {
    PopupScene scene;
    GameObject* screen = GameObject::attach(
        buildUi(Ui::image({.id = "screen",
                           .rect = UiRect::fill(),
                           .color = Color::rgba8(60, 90, 140),
                           .children = {UiPieces::title("heading", "Lobby"),
                                        UiPieces::button("play", "Play", UiRect::at({0.5f, 0}, {0, 300}, {500, 160}))}})),
        scene.localObject->transform());
    ASSERT_NE(screen, nullptr);
    DialogListener* listener = scene.canvas->showDialogTwoButton("Leave the run?", "Your heroes stay on the board.", "Leave", "Stay");
    ASSERT_NE(listener, nullptr);
    scene.world.advance(0.6);
    Dialog* dialog = scene.canvas->cachedPopup("DialogTwoButton")->getComponent<Dialog>();
    EXPECT_EQ(dialog->textTitle->text(), "Leave the run?");
    EXPECT_EQ(dialog->textButtonRight->text(), "Stay");
    EXPECT_NEAR(dialog->background()->getComponent<Image>()->fadeFactor(), dialog->backgroundColor.a, 1e-4f);

    std::filesystem::path dir = std::filesystem::path(KELDO_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    const std::string shot = (dir / "popup_dialog_dimmed.png").string();
    const std::string blank = (dir / "popup_blank.png").string();
    ASSERT_TRUE(renderToPng(scene.world.engine().drawList(), shot, int(kDesignWidth), int(kDesignHeight)));
    ASSERT_TRUE(renderToPng(DrawList{}, blank, int(kDesignWidth), int(kDesignHeight)));
    EXPECT_NE(std::filesystem::file_size(shot), std::filesystem::file_size(blank)) << "the picture is not blank";

    bool left = false;
    listener->setActionOnLeftButtonClick([&left] { left = true; });
    scene.world.tap(static_cast<RectTransform*>(UiBindings(*dialog->gameObject()).object("buttonLeft").transform())
                        ->worldRect()
                        .center());
    scene.world.advance(0.5);
    EXPECT_TRUE(left);
    EXPECT_TRUE(scene.openPopups().empty());
}

} // namespace
