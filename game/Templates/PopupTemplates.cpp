#include "Templates/PopupTemplates.h"

#include "Templates/RewardPopupTemplates.h"
#include "Templates/RunFlowPopupTemplates.h"
#include "Templates/RunPopupTemplates.h"
#include "Templates/RunPopupTemplatesII.h"

#include <optional>
#include <string>

#include "Popup/PopupSetting.h"
#include "Popup/PopupResult.h"
#include "Popup/PopupSelectStageV2.h"
#include "Popup/PopupAskMoreRoulette.h"
#include "Popup/PopupLoading.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupBuyIapPackage.h"
#include "Popup/PopupReplacingFormationHero.h"
#include "Popup/PopupDailyDeal.h"
#include "Popup/PopupMythicSale.h"
#include "Popup/PopupBossAppear.h"
#include "Popup/PopupSettingInGame.h"
#include "Popup/PopupBuyStamina.h"
#include "Popup/PopupGamePaused.h"
#include "Popup/PopupBlackMarket.h"
#include "Popup/PopupSelectSummonMercenary.h"
#include "Popup/PopupWheelGoldSpin.h"
#include "Popup/PopupFairwellMagicCard.h"
#include "Popup/PopupOrganizeItems.h"
#include "Popup/PopupLuckySpin.h"
#include "Popup/PopupTreasure1.h"
#include "Popup/PopupTreasure2.h"
#include "Popup/PopupMercenaryCamp.h"
#include "Popup/PopupBossInfoIngame.h"
#include "Popup/PopupGoldenRoulette.h"
#include "Popup/PopupHeroInfoInGame.h"
#include "Popup/PopupEvolution.h"
#include "Popup/PopupMagicCardInfo.h"
#include "Popup/PopupGetDiamond.h"
#include "Popup/PopupTowerClimbing.h"
#include "Popup/PopupClaimHeroAtStart.h"
#include "Popup/PopupFairwellHero.h"
#include "Popup/PopupIngameToast.h"
#include "Popup/PopupPatrolReward.h"
#include "Popup/PopupBuyEnergy.h"
#include "Popup/PopupBonusCard.h"
#include "Popup/PopupStory.h"
#include "Popup/PopupVillage.h"
#include "Popup/PopupHealth.h"
#include "Popup/PopupListEquipment.h"
#include "Popup/PopupRescue.h"
#include "Popup/PopupHeroInfo.h"
#include "Popup/PopupOpenChest.h"
#include "Popup/PopupDepositGift.h"
#include "Popup/PopupMine.h"
#include "Popup/PopupMecenaryRevival.h"
#include "Popup/PopupRoundWarning.h"
#include "Popup/PopupQuest.h"
#include "Popup/PopupFreeAdTicket.h"
#include "Popup/PopupRating.h"
#include "Popup/PopupSummonMercenary.h"
#include "Popup/PopupMembership.h"
#include "Popup/PopupSelectPlayMode.h"
#include "Popup/PopupInfoArtifact.h"
#include "Popup/PopupBattleBossWorld.h"
#include "Popup/PopupGeneralStore.h"
#include "Popup/PopupDailyReward.h"
#include "Popup/PopupLoadRound.h"
#include "Popup/PopupPowerWheel.h"
#include "Popup/PopupNickName.h"
#include "Popup/PopupNewCard.h"
#include "Popup/PopupGameSpeedBoost.h"
#include "Popup/PopupStageAchievement.h"
#include "Popup/PopupPurchaseItem.h"
#include "Popup/PopupClaimCardReward.h"
#include "Popup/PopupStatueOfFortune.h"
#include "Popup/PopupMagicCardShop.h"
#include "Popup/PopupClaimReward.h"
#include "Popup/PopupRaidTicket.h"
#include "Popup/PopupRaidDungeon.h"
#include "Popup/PopupSelectHeroSkin.h"
#include "Popup/PopupDig.h"
#include "Popup/PopupGetIngameCoin.h"
#include "Popup/PopupBattleVictory.h"
#include "Popup/PopupUpgradeSkill.h"
#include "Popup/PopupGetIngameBlock.h"
#include "Popup/PopupAchievement.h"
#include "Popup/PopupTileInfo.h"
#include "Popup/PopupListStage.h"
#include "Popup/PopupGameOver.h"
#include "ZorvFoundation/Ui/Dialog.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPieces.h"

namespace Keldo {
namespace {

using namespace Keldo::Engine;

const Color kPanel = Color::rgba8(34, 38, 52);

UiNode frame(const std::string& title, Vec2 size, std::vector<UiNode> body) {
    body.insert(body.begin(), UiPieces::title("title", title));
    return Ui::image({.id = "panel", .rect = UiRect::center(size), .color = kPanel, .children = std::move(body)});
}

// Opens and closes with the animator's scale-and-fade states.
void animate(UiBindings& ui) {
    ui.root().addComponent<CanvasGroup>();
    ui.root().addComponent<Animator>();
}

// A popup whose own screen comes later: its title and a close button.
template <typename T> void thin(const std::string& title, std::optional<std::string> customId = std::nullopt) {
    UiCatalogue::add(AssetLoader::getPathPopup<T>(customId),
                     {.spec = [title] { return frame(title, {900, 900}, {UiPieces::closeButton()}); },
                      .bind = [](UiBindings& ui) {
                          T* popup = ui.root().addComponent<T>();
                          animate(ui);
                          ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
                      }});
}

Text* labelOf(UiBindings& ui, const char* id) {
    GameObject* label = ui.object(id).findChild("Label");
    return label ? label->getComponent<Text>() : nullptr;
}

void dialog(const std::string& templateId, bool twoButtons) {
    const float width = twoButtons ? 300.f : 400.f;
    std::vector<UiNode> body{Ui::text({.id = "content", .rect = UiRect::fill(150), .text = "", .style = "body"})};
    if (twoButtons) {
        body.push_back(UiPieces::button("buttonLeft", "OK", UiRect::at({0.5f, 0}, {-180, 50}, {width, 120})));
        body.push_back(UiPieces::button("buttonRight", "Cancel", UiRect::at({0.5f, 0}, {180, 50}, {width, 120}), "secondary"));
    } else {
        body.push_back(UiPieces::button("buttonLeft", "OK", UiRect::at({0.5f, 0}, {0, 50}, {width, 120})));
    }
    UiCatalogue::add(AssetLoader::getPathPopup<Dialog>(templateId),
                     {.spec = [body] { return frame("", {900, 640}, body); },
                      .bind = [twoButtons](UiBindings& ui) {
                          auto* d = ui.root().addComponent<Dialog>();
                          animate(ui);
                          d->textTitle = &ui.get<Text>("title");
                          d->textContent = &ui.get<Text>("content");
                          d->textButtonLeft = labelOf(ui, "buttonLeft");
                          ui.onClick("buttonLeft", d, &Dialog::onClickButtonLeft);
                          if (twoButtons) {
                              d->textButtonRight = labelOf(ui, "buttonRight");
                              ui.onClick("buttonRight", d, &Dialog::onClickButtonRight);
                          }
                      }});
}

} // namespace

void registerPopupTemplates() {
    thin<PopupSetting>("Setting");
    thin<PopupSelectStageV2>("Select StageV2");
    thin<PopupAskMoreRoulette>("Ask More Roulette");
    thin<PopupBuyIapPackage>("Starter Pack", "PopupBuyStarterPack");
    thin<PopupBuyIapPackage>("Remove Adverts", "PopupBuyRemoveAdPack");
    thin<PopupReplacingFormationHero>("Replacing Formation Hero");
    thin<PopupDailyDeal>("Daily Deal");
    thin<PopupMythicSale>("Mythic Sale");
    thin<PopupBossAppear>("Boss Appear");
    thin<PopupBuyStamina>("Buy Stamina");
    thin<PopupGamePaused>("Game Paused");
    thin<PopupBlackMarket>("Black Market");
    thin<PopupSelectSummonMercenary>("Select Summon Mercenary");
    thin<PopupWheelGoldSpin>("Wheel Gold Spin");
    thin<PopupFairwellMagicCard>("Fairwell Magic Card");
    thin<PopupOrganizeItems>("Organize Items");
    thin<PopupLuckySpin>("Lucky Spin");
    thin<PopupTreasure1>("Treasure1");
    thin<PopupTreasure2>("Treasure2");
    thin<PopupMercenaryCamp>("Mercenary Camp");
    thin<PopupBossInfoIngame>("Boss Info Ingame");
    thin<PopupGoldenRoulette>("Golden Roulette");
    thin<PopupHeroInfoInGame>("Hero Info In Game");
    thin<PopupMagicCardInfo>("Magic Card Info");
    thin<PopupGetDiamond>("Get Diamond");
    thin<PopupTowerClimbing>("Tower Climbing");
    thin<PopupClaimHeroAtStart>("Claim Hero At Start");
    thin<PopupPatrolReward>("Patrol Reward");
    thin<PopupBuyEnergy>("Buy Energy");
    thin<PopupBonusCard>("Bonus Card");
    thin<PopupStory>("Story");
    thin<PopupVillage>("Village");
    thin<PopupHealth>("Health");
    thin<PopupListEquipment>("List Equipment");
    thin<PopupRescue>("Rescue");
    thin<PopupHeroInfo>("Hero Info");
    thin<PopupDepositGift>("Deposit Gift");
    thin<PopupMine>("Mine");
    thin<PopupQuest>("Quest");
    thin<PopupFreeAdTicket>("Free Ad Ticket");
    thin<PopupRating>("Rating");
    thin<PopupSummonMercenary>("Summon Mercenary");
    thin<PopupMembership>("Membership");
    thin<PopupSelectPlayMode>("Select Play Mode");
    thin<PopupInfoArtifact>("Info Artifact");
    thin<PopupBattleBossWorld>("Battle Boss World");
    thin<PopupGeneralStore>("General Store");
    thin<PopupDailyReward>("Daily Reward");
    thin<PopupPowerWheel>("Power Wheel");
    thin<PopupNickName>("Nick Name");
    thin<PopupNewCard>("New Card");
    thin<PopupGameSpeedBoost>("Game Speed Boost");
    thin<PopupStageAchievement>("Stage Achievement");
    thin<PopupClaimCardReward>("Claim Card Reward");
    thin<PopupStatueOfFortune>("Statue Of Fortune");
    thin<PopupMagicCardShop>("Magic Card Shop");
    thin<PopupRaidTicket>("Raid Ticket");
    thin<PopupRaidDungeon>("Raid Dungeon");
    thin<PopupSelectHeroSkin>("Select Hero Skin");
    thin<PopupDig>("Dig");
    thin<PopupGetIngameCoin>("Get Ingame Coin");
    thin<PopupBattleVictory>("Battle Victory");
    thin<PopupUpgradeSkill>("Upgrade Skill");
    thin<PopupGetIngameBlock>("Get Ingame Block");
    thin<PopupAchievement>("Achievement");
    thin<PopupTileInfo>("Tile Info");
    thin<PopupListStage>("List Stage");
    thin<PopupGameOver>("Game Over");
    thin<Popup>("Loading", "PopupLoadingBlocker");
    thin<Popup>("Dungeon Tickets", "PopupGetDungeonTicket");
    thin<Popup>("Summon Heroes", "TutorialSummonHero");
    registerRewardPopupTemplates();
    registerRunFlowPopupTemplates();
    dialog("DialogOneButton", false);
    dialog("DialogTwoButton", true);
    dialog("DialogConfirmAdBooster", true);
    registerRunPopupTemplates();
    registerRunPopupTemplatesII();
}

} // namespace Keldo
