/*
 * Shows how a battle ended, pays its reward and writes the progress. The work happens in onStart,
 * which settles win or defeat first because the hero poses and the records depend on it, then adds
 * up hero power, pays the reward and records the rounds. The reward list is kept so that an advert
 * can pay it a second time. The data comes from the running battle and BattleSession, not from the
 * caller.
 */
#include "Popup/PopupResult.h"

#include "Helper/DungeonProgress.h"

#include <algorithm>
#include <memory>

#include "AssetData/StageAsset.h"
#include "Game/Accessories/HeroSpinePreview.h"
#include "Game/Core/GcBattle.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/RHero.h"
#include "Game/Core/StageMap.h"
#include "Helper/AchievementProgress.h"
#include "Helper/AdHelper.h"
#include "Helper/BattleSession.h"
#include "Helper/DungeonProgress.h"
#include "Helper/HeroRoster.h"
#include "Helper/PackageRewards.h"
#include "Helper/StageProgress.h"
#include "Popup/ILvHeroPreview.h"
#include "Popup/PanelResultReward.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

// Paying and recording happen here, not on a button, so leaving the popup early loses nothing. For
// the same reason a second run would save the reward again and add to totalPower again.
void PopupResult::onStart() {
    Popup::onStart();
    GcVanto* gc = GcVanto::instance();
    // Without a GcVanto the result counts as a defeat.
    isWin = gc && gc->gameResult() == GameResult::Win;
    if (ItemNode* node = nodeWin_Defeat.get()) node->setPositive(isWin);
    if (ItemNode* node = panel_Win.get()) node->setPositive(isWin);
    if (GameObject* g = glow.get()) g->setActive(isWin);
    // Must come before the power text is set, because totalPower is summed while the heroes are
    // walked.
    showHeroes();
    if (Text* power = textDmgAttackAllHero.get()) power->setText(std::to_string(totalPower));
    showReward();
    recordProgress();
}

void PopupResult::showHeroes() {
    GcBattle* battle = GcBattle::instance();
    if (!battle) return;
    Transform* layout = layoutContainerHeroesPreview.get();
    for (const std::shared_ptr<RHero>& hero : battle->listHero) {
        if (!hero) continue;
        // Added before the layout and template tests, so the total covers each non-null hero even
        // when no preview can be drawn.
        totalPower += HeroRoster::calculateHeroPower(*hero);
        if (!layout || !Templates::has(heroPreviewTemplate)) continue;
        GameObject* cell = Templates::instantiate(heroPreviewTemplate, layout);
        cell->transform()->setLocalScale({kHeroPreviewScale, kHeroPreviewScale, 1.f});
        if (auto* preview = cell->getComponent<ILvHeroPreview>()) {
            // The preview is reduced to the figure: class, stars, health bar and shadow are
            // switched off.
            preview->setData(hero)->activateGroupClass(false)->activateGroupStar(false)->activateHpBar(false)->activateShadow(false);
            if (HeroSpinePreview* figure = preview->heroSpinePreview()) {
                if (isWin)
                    figure->showAnimWin();
                else
                    figure->showAnimDie();
            }
        }
    }
    // Runs once after the loop, when the row has its final number of cells. The cast yields null
    // if there is no layout or it is not a RectTransform, and the step is then skipped.
    if (auto* rect = dynamic_cast<RectTransform*>(layout)) layoutNow(rect);
}

// The share of the stage completed decides what validateListPackageItem leaves in the list. A
// missing GcVanto gives a share of 0, and an unknown stage gives an empty list.
void PopupResult::showReward() {
    GcVanto* gc = GcVanto::instance();
    const float fraction = gc ? gc->getCompletePercent() : 0.f;
    const StageAsset* stage = AssetLoader::getStageAsset(BattleSession::stageId());
    listReward = stage ? PackageRewards::validateListPackageItem(stage->listReward, fraction) : std::vector<PackageItem>{};
    // Saved before the panel is touched, so the reward is paid even if there is no panel to show
    // it.
    PackageRewards::saveReward(listReward);
    if (PanelResultReward* panel = panelResultReward.get()) panel->showReward(listReward);
}

// Writes the progress first and fills the texts afterwards, so the best record on screen already
// includes this battle. Without a stage map the reached round counts as 0.
void PopupResult::recordProgress() {
    const int stageId = BattleSession::stageId();
    GcVanto* gc = GcVanto::instance();
    StageMap* map = gc ? gc->stageMap() : nullptr;
    const int reachedRound = map ? map->reachedRound() : 0;
    if (BattleSession::getPlayMode(stageId) == PlayMode::Dungeon) {
        // A dungeon's wins count in its own progress, never in the campaign's stages.
        const DungeonType type = DungeonProgress::getDungeonType(stageId);
        // Ids of a dungeon type run on from its base and stages count from 1. If the base were
        // 2000, id 2000 would be stage 1 and id 2004 stage 5.
        if (isWin) DungeonProgress::setClearedStageValidated(type, stageId - DungeonProgress::idBase(type) + 1);
        // The reached round itself counts only when won: with reachedRound at 9, a win shows 10
        // and a defeat 9.
        const int cleared = reachedRound + (isWin ? 1 : 0);
        if (Text* text = textReachRound.get()) text->setText(StringUtils::FormatString(kReachRoundFormat, cleared));
        if (Text* text = textBestRecord.get())
            text->setText(StringUtils::FormatString(kBestRecordFormat, DungeonProgress::getMaxClearedStage(type)));
        // Leaves before the campaign part below, so a dungeon id is never used as a campaign stage
        // index.
        return;
    }
    // Stage indices are one below the ids, so stageId is the index of the next stage. The larger
    // value is kept: with 7 reached, winning stage 3 again leaves 7.
    if (isWin) StageProgress::setReached(std::max(StageProgress::reachedIndex(), stageId));
    StageProgress::setStageMaxPassedWave(stageId - 1, reachedRound + 1);
    // A player counts the rounds finished: the reached round's own counts once it is won.
    const int cleared = reachedRound + (isWin ? 1 : 0);
    // The campaign has one difficulty, the normal one.
    if (cleared > 0) AchievementProgress::increasingValue(AchievementType::ClearWaveNormal, float(cleared));
    if (Text* text = textReachRound.get()) text->setText(StringUtils::FormatString(kReachRoundFormat, cleared));
    if (Text* text = textBestRecord.get())
        text->setText(StringUtils::FormatString(kBestRecordFormat, StageProgress::getStageMaxPassedWaveNumber(stageId - 1)));
}

// doubled_ changes only when the advert pays out, so after an advert without a reward the button
// can be tapped again.
void PopupResult::onClickButtonDoubleReward() {
    if (doubled_) return;
    Ref<PopupResult> self(this);
    AdHelper::showRewardedVideoValidated(
        kDoubleRewardAdItem,
        [self] {
            // The popup may have been closed while the advert ran, in which case nothing is paid.
            PopupResult* popup = self.get();
            // A second advert asked for before the first answered must not pay again.
            if (!popup || popup->doubled_) return;
            popup->doubled_ = true;
            // The same list is saved a second time, which together with the payment in showReward
            // makes double: 50 of an item become 100.
            std::vector<PackageItem> copy = popup->listReward;
            PackageRewards::saveReward(copy);
            if (PanelResultReward* panel = popup->panelResultReward.get()) panel->showDoubleReward(copy);
            if (Button* button = popup->buttonX2.get()) button->setInteractable(false);
        },
        {});
}

// The flag is not cleared here, so a second tap during the fade cannot start another scene change.
void PopupResult::onClickButtonLobby() {
    if (leaving_) return;
    leaving_ = true;
    SceneSwitcher::performSceneTransition(SceneSwitcher::kSceneLobby, LoadSceneMode::Single, true,
                                          SceneSwitcher::kFadeInDuration, SceneSwitcher::kStayDuration,
                                          SceneSwitcher::kFadeOutDuration, {});
    closeExit();
}

// Translates the references through the clone map, base class first. A reference field added to
// the popup belongs here too.
void PopupResult::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    panelResultReward = map.map(panelResultReward);
    textDmgAttackAllHero = map.map(textDmgAttackAllHero);
    textReachRound = map.map(textReachRound);
    textBestRecord = map.map(textBestRecord);
    layoutContainerHeroesPreview = map.map(layoutContainerHeroesPreview);
    nodeWin_Defeat = map.map(nodeWin_Defeat);
    panel_Win = map.map(panel_Win);
    buttonX2 = map.map(buttonX2);
    glow = map.map(glow);
}

namespace {

using namespace Keldo::Engine;
using namespace Keldo::PopupLook;

// Win and defeat versions of the banner and title share the same rect, so just one of each pair
// may be visible; onStart makes that choice. The round and record texts start empty and are filled
// by recordProgress.
UiNode resultSpec() {
    return frame(
        "", {960, 1560},
        {Ui::image({.id = "glow", .rect = UiRect::at({0.5f, 1}, {0, 40}, {760, 300}), .active = false, .color = Color::rgba8(255, 214, 64, 60), .raycastTarget = false}),
         Ui::image({.id = "bannerWin", .rect = UiRect::at({0.5f, 1}, {0, -40}, {820, 170}), .color = Color::rgba8(200, 150, 40), .raycastTarget = false}),
         Ui::image({.id = "bannerDefeat", .rect = UiRect::at({0.5f, 1}, {0, -40}, {820, 170}), .color = Color::rgba8(110, 110, 125), .raycastTarget = false}),
         Ui::text({.id = "titleWin", .rect = UiRect::at({0.5f, 1}, {0, -60}, {820, 130}), .text = "Victory", .style = "title", .fontSize = 96.f}),
         Ui::text({.id = "titleDefeat", .rect = UiRect::at({0.5f, 1}, {0, -60}, {820, 130}), .text = "Defeat", .style = "title", .fontSize = 96.f}),
         Ui::text({.id = "textReachRound", .rect = UiRect::at({0.5f, 1}, {0, -240}, {820, 60}), .text = "", .style = "heading"}),
         Ui::text({.id = "textBestRecord", .rect = UiRect::at({0.5f, 1}, {0, -305}, {820, 50}), .text = "", .style = "caption", .fontSize = 36.f}),
         Ui::text({.id = "heroesCaption", .rect = UiRect::at({0.5f, 1}, {0, -390}, {820, 50}), .text = "Your heroes", .style = "body"}),
         Ui::hbox({.id = "layoutContainerHeroesPreview", .rect = UiRect::at({0.5f, 1}, {0, -450}, {880, 120}), .spacing = 12, .align = TextAnchor::MiddleCenter}),
         Ui::text({.id = "powerLabel", .rect = UiRect::at({0.5f, 1}, {-120, -600}, {300, 60}), .text = "Total power", .style = "bodyLeft"}),
         Ui::text({.id = "textDmgAttackAllHero", .rect = UiRect::at({0.5f, 1}, {150, -600}, {240, 60}), .text = "0", .style = "value", .fontSize = 48.f}),
         Ui::text({.id = "rewardsCaption", .rect = UiRect::at({0.5f, 1}, {0, -700}, {820, 50}), .text = "Rewards", .style = "heading"}),
         Ui::panel({.id = "panelResultReward",
                    .rect = UiRect::at({0.5f, 1}, {0, -770}, {880, 360}),
                    .children = {Ui::grid({.id = "layoutItemReward",
                                           .rect = UiRect::fill(),
                                           .cellSize = {160, 160},
                                           .spacing = {16, 24},
                                           .align = TextAnchor::UpperCenter,
                                           .columns = 5})}}),
         Ui::button({.id = "buttonX2", .rect = UiRect::at({0.5f, 0}, {0, 250}, {620, 150}), .label = "x2 rewards (advert)", .skin = "secondary"}),
         Ui::button({.id = "buttonLobby", .rect = UiRect::at({0.5f, 0}, {0, 70}, {620, 150}), .label = "Back to lobby", .skin = "primary"})});
}

void bindResult(UiBindings& ui) {
    auto* popup = bindPopup<PopupResult>(ui);
    // The reward panel's component is added here and given its grid before the popup refers to it,
    // so showReward finds a panel that knows where its items go.
    auto* panel = ui.object("panelResultReward").addComponent<PanelResultReward>();
    panel->layoutItemReward = ui.object("layoutItemReward").transform();
    popup->panelResultReward = panel;
    popup->textDmgAttackAllHero = &ui.get<Text>("textDmgAttackAllHero");
    popup->textReachRound = &ui.get<Text>("textReachRound");
    popup->textBestRecord = &ui.get<Text>("textBestRecord");
    popup->layoutContainerHeroesPreview = ui.object("layoutContainerHeroesPreview").transform();
    // The win object is passed first and the defeat object second, to match setPositive(isWin) in
    // onStart. Swapping them would turn the result round.
    popup->nodeWin_Defeat = itemNode(ui, "titleWin", "titleDefeat");
    popup->panel_Win = itemNode(ui, "bannerWin", "bannerDefeat");
    popup->glow = &ui.object("glow");
    popup->buttonX2 = &ui.get<Button>("buttonX2");
    ui.onClick("buttonX2", popup, &PopupResult::onClickButtonDoubleReward);
    ui.onClick("buttonLobby", popup, &PopupResult::onClickButtonLobby);
}

} // namespace

void registerPopupResultLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    add<PopupResult>(resultSpec, bindResult);
}

// Takes no result data, because onStart reads it from GcVanto, GcBattle and BattleSession. Open it
// while those still hold the finished battle. The pointer is passed on as the canvas gave it.
Popup* showPopupResult(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupResult>();
    return popup;
}

} // namespace Keldo
