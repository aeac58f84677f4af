/*
 * Describes the screens around a run and hands them to the UI catalogue as pairs of plain
 * functions. A spec returns a tree of nodes; its bind adds the popup component to the root, fills
 * its fields and connects the clicks. The two halves meet only through string ids, so an id
 * changed in a spec must change in its bind too. Registration passes the functions themselves, not
 * finished nodes, and keys each pair by the popup's asset path.
 */
#include "Templates/RunFlowPopupTemplates.h"

#include <string>
#include <vector>

#include "Popup/PanelResultReward.h"
#include "Popup/PopupGzBossBonus.h"
#include "Popup/PopupIngameToast.h"
#include "Popup/PopupLoadBattle.h"
#include "Popup/PopupLoadRound.h"
#include "Popup/PopupLoading.h"
#include "Popup/PopupMecenaryRevival.h"
#include "Popup/PopupResult.h"
#include "Popup/PopupRoundWarning.h"
#include "Popup/PopupSettingInGame.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPieces.h"

namespace Keldo {
namespace {

using namespace Keldo::Engine;

const Color kPanel = Color::rgba8(34, 38, 52);
const Color kGold = Color::rgba8(255, 214, 64);

// An empty title adds no node at all, which the callers with their own headline or a single
// message rely on. Otherwise the title goes in front of the body, so it is the panel's first
// child. The body is taken by value because it is changed here and then moved into the panel.
UiNode frame(const std::string& title, Vec2 size, std::vector<UiNode> body) {
    if (!title.empty()) body.insert(body.begin(), UiPieces::title("title", title));
    return Ui::image({.id = "panel", .rect = UiRect::center(size), .color = kPanel, .children = std::move(body)});
}

// Puts the popup component on the root first, then the CanvasGroup and Animator beside it. The
// returned pointer is typed, so a bind can go on to fill the fields of T.
template <typename T> T* bindPopup(UiBindings& ui) {
    T* popup = ui.root().addComponent<T>();
    ui.root().addComponent<CanvasGroup>();
    ui.root().addComponent<Animator>();
    return popup;
}

// Takes bare function pointers, so a spec or bind passed here cannot capture anything. T only
// picks the path: nothing checks that bind adds the same T, so the two must be kept in step by
// hand.
template <typename T> void add(UiNode (*spec)(), void (*bind)(UiBindings&)) {
    UiCatalogue::add(AssetLoader::getPathPopup<T>(), {.spec = spec, .bind = bind});
}

// A two-sided switch: the positive object and, right after it, the negative one.
ItemNode* itemNode(UiBindings& ui, const char* positive, const char* negative) {
    // The switch component sits on the positive object, which is therefore both its host and one
    // of the two things it switches. Both ids must exist in the spec.
    auto* node = ui.object(positive).addComponent<ItemNode>();
    node->itemPositive = &ui.object(positive);
    node->itemNegative = &ui.object(negative);
    return node;
}

// Win and defeat versions of the banner and of the headline lie on the same rectangles, so just
// one of each pair should show at a time. The frame gets an empty title because these nodes are
// the headline. The reward grid fits five columns: 5 * 160 + 4 * 16 = 864, inside the panel's 880,
// so a wider cell or gap needs a wider panel or fewer columns.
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

// Two components are wired here: the popup on the root and a PanelResultReward on its own panel,
// which gets the grid that holds the reward cells.
void bindResult(UiBindings& ui) {
    auto* popup = bindPopup<PopupResult>(ui);
    auto* panel = ui.object("panelResultReward").addComponent<PanelResultReward>();
    panel->layoutItemReward = ui.object("layoutItemReward").transform();
    popup->panelResultReward = panel;
    popup->textDmgAttackAllHero = &ui.get<Text>("textDmgAttackAllHero");
    popup->textReachRound = &ui.get<Text>("textReachRound");
    popup->textBestRecord = &ui.get<Text>("textBestRecord");
    popup->layoutContainerHeroesPreview = ui.object("layoutContainerHeroesPreview").transform();
    // Headline and banner are two separate switches, so a change of outcome has to set both or
    // they disagree.
    popup->nodeWin_Defeat = itemNode(ui, "titleWin", "titleDefeat");
    popup->panel_Win = itemNode(ui, "bannerWin", "bannerDefeat");
    popup->glow = &ui.object("glow");
    // This button is also handed over as a reference, so the popup can reach it later; the lobby
    // button is connected by its click alone.
    popup->buttonX2 = &ui.get<Button>("buttonX2");
    ui.onClick("buttonX2", popup, &PopupResult::onClickButtonDoubleReward);
    ui.onClick("buttonLobby", popup, &PopupResult::onClickButtonLobby);
}

// The picture (280 square) and the container (300 square) share the centre offset of -20, so a
// figure placed in the container appears where the picture is.
UiNode loadRoundSpec() {
    return frame("Next round", {900, 700},
                 {// The figure's picture on the canvas; the skeletal figure itself goes in heroContainer.
                  Ui::image({.id = "heroPicture", .rect = UiRect::center({280, 280}, {0, -20}), .sprite = "hero figure", .raycastTarget = false}),
                  Ui::panel({.id = "heroContainer", .rect = UiRect::center({300, 300}, {0, -20})}),
                  Ui::text({.id = "hint", .rect = UiRect::bottom(80, 40), .text = "The next round is coming...", .style = "body"})});
}

void bindLoadRound(UiBindings& ui) { bindPopup<PopupLoadRound>(ui)->heroContainer = ui.object("heroContainer").transform(); }

UiNode loadBattleSpec() {
    return frame("", {900, 420}, {Ui::text({.id = "textContent", .rect = UiRect::fill(40), .text = "A fight begins!", .style = "title"})});
}

// No field is filled, as the message in the spec is fixed text.
void bindLoadBattle(UiBindings& ui) { bindPopup<PopupLoadBattle>(ui); }

UiNode loadingSpec() {
    return frame("", {900, 420}, {Ui::text({.id = "textContent", .rect = UiRect::fill(40), .text = "Loading...", .style = "heading"})});
}

// Unlike the fight loading popup, this one gets its text node, so the message can be replaced
// while it is open.
void bindLoading(UiBindings& ui) { bindPopup<PopupLoading>(ui)->textContent = &ui.get<Text>("textContent"); }

UiNode roundWarningSpec() {
    return frame("", {900, 420},
                 {Ui::text({.id = "textContent", .rect = UiRect::fill(40), .text = "A strong round lies ahead!", .style = "title", .fontSize = 64.f})});
}

void bindRoundWarning(UiBindings& ui) { bindPopup<PopupRoundWarning>(ui); }

// The vertical box starts empty; its transform is handed to the popup as the parent for rows added
// later.
UiNode revivalSpec() {
    return frame("Revive heroes", {900, 1000},
                 {Ui::vbox({.id = "layoutSpawn", .rect = UiRect::fill(150), .spacing = 16, .align = TextAnchor::UpperCenter}),
                  UiPieces::closeButton()});
}

void bindRevival(UiBindings& ui) {
    auto* popup = bindPopup<PopupMecenaryRevival>(ui);
    popup->layoutSpawn = ui.object("layoutSpawn").transform();
    // The cast makes the target a Popup, the same class that the method pointer is named through.
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
}

// Every id in the row is built from key: "Music" gives buttonMusic, labelMusic, onMusic and
// offMusic, the names bindSettingInGame looks up. The label is display text and may differ from
// the key, as "Notifications" does. ON and OFF share one rectangle, so one of them has to be
// hidden.
UiNode toggleRow(const std::string& key, const std::string& label, float y) {
    return Ui::button({.id = "button" + key,
                       .rect = UiRect::at({0.5f, 1}, {0, y}, {720, 130}),
                       .skin = "plain",
                       .children = {Ui::text({.id = "label" + key, .rect = UiRect::at({0, 0.5f}, {40, 0}, {400, 100}), .text = label, .style = "bodyLeft"}),
                                    Ui::text({.id = "on" + key, .rect = UiRect::at({1, 0.5f}, {-40, 0}, {160, 100}), .text = "ON", .style = "value"}),
                                    Ui::text({.id = "off" + key, .rect = UiRect::at({1, 0.5f}, {-40, 0}, {160, 100}), .text = "OFF", .style = "value"})}});
}

// Rows are 150 apart and 130 high, which leaves a gap of 20. A fifth row would follow at -780.
UiNode settingInGameSpec() {
    return frame("Settings",
                 {900, 1100},
                 {toggleRow("Music", "Music", -180), toggleRow("Sound", "Sound", -330), toggleRow("Vibration", "Vibration", -480),
                  toggleRow("Notification", "Notifications", -630),
                  Ui::button({.id = "buttonQuit", .rect = UiRect::at({0.5f, 0}, {0, 70}, {620, 140}), .label = "Leave the run", .skin = "danger"}),
                  UiPieces::closeButton()});
}

// Each setting needs two connections under the same key: the ON/OFF switch and the click on the
// whole row. A new row in the spec does nothing until both are added here.
void bindSettingInGame(UiBindings& ui) {
    auto* popup = bindPopup<PopupSettingInGame>(ui);
    popup->nodeMusic = itemNode(ui, "onMusic", "offMusic");
    popup->nodeSound = itemNode(ui, "onSound", "offSound");
    popup->nodeVibration = itemNode(ui, "onVibration", "offVibration");
    popup->nodeNotification = itemNode(ui, "onNotification", "offNotification");
    ui.onClick("buttonMusic", popup, &PopupSettingInGame::onClickButtonMusic);
    ui.onClick("buttonSound", popup, &PopupSettingInGame::onClickButtonSound);
    ui.onClick("buttonVibration", popup, &PopupSettingInGame::onClickButtonVibration);
    ui.onClick("buttonNotification", popup, &PopupSettingInGame::onClickButtonNotification);
    ui.onClick("buttonQuit", popup, &PopupSettingInGame::onClickButtonQuit);
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
}

// Built without frame, since a toast has no title and hangs 420 above the bottom edge instead of
// in the centre. Its text is empty until the popup sets it.
UiNode ingameToastSpec() {
    return Ui::image({.id = "panel",
                      .rect = UiRect::at({0.5f, 0}, {0, 420}, {900, 160}),
                      .color = Color::rgba8(16, 18, 26, 230),
                      .children = {Ui::text({.id = "textContent", .rect = UiRect::fill(20), .text = "", .style = "body"})}});
}

void bindIngameToast(UiBindings& ui) { bindPopup<PopupIngameToast>(ui)->textContent = &ui.get<Text>("textContent"); }

// A red sheet over the whole parent rather than a panel. It takes no raycasts, so the sheet itself
// does not catch touches meant for what lies behind. The colour is given in floats from 0 to 1, so
// 0.6 is its opacity.
UiNode bossBonusSpec() {
    return Ui::image({.id = "coloringBg",
                      .rect = UiRect::fill(),
                      .color = Color{1, 0, 0, 0.6f},
                      .raycastTarget = false,
                      .children = {Ui::text({.id = "textContent", .rect = UiRect::center({900, 200}), .text = "Boss bonus!", .style = "title", .fontSize = 96.f})}});
}

// The popup gets the sheet's Image and not the text, which keeps its fixed wording.
void bindBossBonus(UiBindings& ui) { bindPopup<PopupGzBossBonus>(ui)->coloringBg = &ui.get<Image>("coloringBg"); }

} // namespace

// The type argument chooses the catalogue path, so each line must name the same popup class that
// its bind function adds.
void registerRunFlowPopupTemplates() {
    add<PopupResult>(resultSpec, bindResult);
    add<PopupLoadRound>(loadRoundSpec, bindLoadRound);
    add<PopupLoadBattle>(loadBattleSpec, bindLoadBattle);
    add<PopupLoading>(loadingSpec, bindLoading);
    add<PopupRoundWarning>(roundWarningSpec, bindRoundWarning);
    add<PopupMecenaryRevival>(revivalSpec, bindRevival);
    add<PopupSettingInGame>(settingInGameSpec, bindSettingInGame);
    add<PopupIngameToast>(ingameToastSpec, bindIngameToast);
    add<PopupGzBossBonus>(bossBonusSpec, bindBossBonus);
}

} // namespace Keldo
