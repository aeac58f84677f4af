/*
 * Builds the stage selection, a popup with tabs for campaign stages, dungeons and multiplayer, and
 * registers a preview for each world map. UiButtonTab keeps the current tab and calls back into
 * showTab, which switches the panels and the two resource lines and refreshes their numbers.
 * selectSpec lays everything out by id; bindSelect puts components on those ids and fills their
 * references. Browsing, raiding and entering go to the stage panel and the dungeon cards, both
 * wired by bindBrowse. Callers choose the tab through showPopupSelectStageV2.
 */
#include "Popup/PopupSelectStageV2.h"

#include "Popup/ILvSelectDungeon.h"
#include "Popup/PanelSelectStageV2.h"
#include "Helper/ResourceGoldDungeonTicket.h"
#include "Helper/ResourceRaidTicket.h"
#include "Helper/ResourceSoulDungeonTicket.h"
#include "Helper/ResourceTimeDungeonTicket.h"
#include "Helper/StageProgress.h"
#include "Helper/StaminaStore.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/UiButtonTab.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/StringUtils.h"

namespace Keldo {

using namespace Engine;

// startTab is read here and not again, so a later change of tab has to go through the tab strip.
// started_ tells showPopupSelectStageV2 which of the two ways applies.
void PopupSelectStageV2::onStart() {
    Popup::onStart();
    started_ = true;
    // The tab strip keeps the callback, so it holds a Ref and checks it before calling showTab.
    Ref<PopupSelectStageV2> self(this);
    if (UiButtonTab* tab = uiTab.get())
        tab->setData(startTab, [self] {
            if (PopupSelectStageV2* popup = self.get()) popup->showTab();
        });
}

void PopupSelectStageV2::showTab() {
    // Without a tab strip the stages are shown. An index outside 0 to 2 would hide all three
    // panels.
    const int tab = uiTab ? uiTab->tabIndex() : 0;
    if (GameObject* o = panelSelectStage.get()) o->setActive(tab == 0);
    if (GameObject* o = panelSelectDungeon.get()) o->setActive(tab == 1);
    if (GameObject* o = panelSelectMultiplayer.get()) o->setActive(tab == 2);
    // The two resource lines occupy the same place, so their conditions must stay opposite: tabs 0
    // and 2 show stamina and raid tickets, tab 1 shows the dungeon tickets.
    if (GameObject* o = hudStage.get()) {
        o->setActive(tab != 1);
        if (Text* text = o->getComponent<Text>())
            text->setText(StringUtils::FormatString("Stamina {0}    Raid tickets {1}", StaminaStore::stamina(), ResourceRaidTicket::value()));
    }
    // Both lines are rewritten on each call, even the one just hidden, so their numbers are those
    // of the moment showTab ran.
    if (GameObject* o = hudDungeon.get()) {
        o->setActive(tab == 1);
        if (Text* text = o->getComponent<Text>())
            text->setText(StringUtils::FormatString("Tickets: gold {0}    soul {1}    time {2}", ResourceGoldDungeonTicket::value(),
                                                    ResourceSoulDungeonTicket::value(), ResourceTimeDungeonTicket::value()));
    }
}

// Exchanges the references copied with the popup for those of the copy. One left out would make
// showTab switch objects of the source popup.
void PopupSelectStageV2::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    uiTab = map.map(uiTab);
    panelSelectStage = map.map(panelSelectStage);
    panelSelectDungeon = map.map(panelSelectDungeon);
    panelSelectMultiplayer = map.map(panelSelectMultiplayer);
    hudStage = map.map(hudStage);
    hudDungeon = map.map(hudDungeon);
}

namespace {

using namespace Keldo::PopupLook;

// The order must match the types array in bindSelect, because the position decides which dungeon a
// card stands for.
const char* const kDungeonIds[] = {"dungeonGold", "dungeonSoul", "dungeonTime"};

UiNode arrowButton(std::string id, std::string text, Vec2 pos) { return button(std::move(id), std::move(text), UiRect::center({110, 110}, pos), "secondary"); }

// The 5 is just the laid-out text. bindSelect finds the label by its suffix, for example
// stageRaidCost, and hands it to the stage panel, which can then change it.
UiNode costButton(const std::string& id, const std::string& text, UiRect rect, Color color) {
    return labelledButton(id, text, rect, color,
                          {label(id + "Cost", "5", UiRect::at({1, 0.5f}, {-40, 0}, {70, 60}), "button", 34),
                           Ui::image({.id = id + "Icon", .rect = UiRect::at({1, 0.5f}, {-90, 0}, {44, 44}), .sprite = "stamina icon",
                                      .raycastTarget = false})});
}

// Uses the same rectangle as the dungeon and multiplayer panels. They overlap, so showTab has to
// leave just one of them active.
UiNode stagePanel() {
    return Ui::panel({.id = "panelSelectStage", .rect = UiRect::center({940, 1100}, {0, -60}),
                      .children = {label("textMapName", "", UiRect::center({800, 70}, {0, 380}), "heading", 46),
                                   Ui::image({.id = "mapPreviewContainer", .rect = UiRect::center({640, 440}, {0, 80}), .color = kCell,
                                              .raycastTarget = false}),
                                   arrowButton("stagePrev", "<", {-400, 80}),
                                   arrowButton("stageNext", ">", {400, 80}),
                                   label("textStage", "", UiRect::center({600, 80}, {0, -230}), "heading", 56),
                                   costButton("stageRaid", "Raid", UiRect::center({380, 130}, {-210, -400}), Color::rgba8(63, 120, 200)),
                                   costButton("stageEnter", "Enter", UiRect::center({380, 130}, {210, -400}), Color::rgba8(67, 160, 71))}});
}

// Each part's id is the card's id plus a suffix, such as dungeonGoldPrev. bindSelect builds the
// same names, so a changed suffix must be changed there too.
UiNode dungeonCard(const std::string& id, float y) {
    return Ui::image({.id = id, .rect = UiRect::center({900, 320}, {0, y}), .color = kCell,
                      .children = {label(id + "Name", "", UiRect::at({0, 1}, {40, -20}, {500, 60}), "heading", 42),
                                   arrowButton(id + "Prev", "<", {-370, -20}),
                                   label(id + "Stage", "", UiRect::center({220, 70}, {-220, -20}), "heading", 44),
                                   arrowButton(id + "Next", ">", {-50, -20}),
                                   labelledButton(id + "Raid", "Raid", UiRect::center({200, 110}, {140, -20}), Color::rgba8(63, 120, 200)),
                                   labelledButton(id + "Enter", "Enter", UiRect::center({190, 110}, {340, -20}))}});
}

UiNode selectSpec() {
    std::vector<UiNode> tabs;
    const char* names[] = {"Stages", "Dungeons", "Multiplayer"};
    // Tab centres fall at (0 - 1) * 300 = -300, 0 and 300, which leaves 10 between tabs 290 wide.
    // The Off face is the button of each pair, so the tab already open offers nothing to press.
    for (int i = 0; i < 3; ++i) {
        const std::string id = "tab" + std::to_string(i);
        tabs.push_back(Ui::panel({.id = id, .rect = UiRect::center({290, 100}, {(float(i) - 1.f) * 300.f, 560}),
                                  .children = {Ui::image({.id = id + "On", .rect = UiRect::fill(0), .color = Color::rgba8(67, 160, 71),
                                                          .children = {label(id + "OnLabel", names[i], UiRect::fill(6), "button")}}),
                                               button(id + "Off", names[i], UiRect::fill(0), "secondary")}}));
    }
    std::vector<UiNode> body = std::move(tabs);
    body.push_back(label("hudStage", "", UiRect::center({900, 60}, {0, 470}), "caption", 34));
    body.push_back(label("hudDungeon", "", UiRect::center({900, 60}, {0, 470}), "caption", 34));
    body.push_back(stagePanel());
    // Card centres lie 340 apart and a card is 320 tall, which leaves 20 between them.
    body.push_back(Ui::panel({.id = "panelSelectDungeon", .rect = UiRect::center({940, 1100}, {0, -60}),
                              .children = {dungeonCard(kDungeonIds[0], 280), dungeonCard(kDungeonIds[1], -60), dungeonCard(kDungeonIds[2], -400)}}));
    body.push_back(Ui::panel({.id = "panelSelectMultiplayer", .rect = UiRect::center({940, 1100}, {0, -60}),
                              .children = {label("multiplayerSoon", "Play with friends: coming soon", UiRect::center({800, 80}), "heading", 44)}}));
    body.push_back(UiPieces::closeButton());
    return frame("Select Stage", {1000, 1560}, std::move(body));
}

// Works for any T that has these four handlers and four button members, so the stage panel and the
// dungeon cards need no common base for it. The ids passed in must already be laid out.
template <typename T> void bindBrowse(UiBindings& ui, T* target, const std::string& prev, const std::string& next, const std::string& raid,
                                      const std::string& enter) {
    target->buttonPrevStage = Ref<GameObject>(&ui.object(prev));
    target->buttonNextStage = Ref<GameObject>(&ui.object(next));
    ui.onClick(prev, target, &T::onClickButtonPrevStage);
    ui.onClick(next, target, &T::onClickButtonNextStage);
    // Raid and Enter are kept as ButtonText components, while the arrows are kept as plain
    // objects. Their clicks are therefore added to the component's own event and not through
    // ui.onClick.
    auto* raidButton = bindLabelledButton<ButtonText>(ui, raid);
    raidButton->onClick.addListener(target, &T::onClickButtonRaid);
    target->buttonRaid = Ref<ButtonText>(raidButton);
    auto* enterButton = bindLabelledButton<ButtonText>(ui, enter);
    enterButton->onClick.addListener(target, &T::onClickButtonEnter);
    target->buttonEnter = Ref<ButtonText>(enterButton);
}

void bindSelect(UiBindings& ui) {
    auto* popup = bindPopup<PopupSelectStageV2>(ui);
    auto* tab = ui.root().addComponent<UiButtonTab>();
    popup->uiTab = Ref<UiButtonTab>(tab);
    for (int i = 0; i < 3; ++i) {
        const std::string id = "tab" + std::to_string(i);
        // The place in this list must equal the index sent to onClickTab below, because showTab
        // compares that same number to choose a panel.
        tab->listButtonTab.push_back(Ref<ItemNode>(itemNode(ui, (id + "On").c_str(), (id + "Off").c_str())));
        clickIndex(ui, id + "Off", tab, &UiButtonTab::onClickTab, i);
    }
    popup->panelSelectStage = Ref<GameObject>(&ui.object("panelSelectStage"));
    popup->panelSelectDungeon = Ref<GameObject>(&ui.object("panelSelectDungeon"));
    popup->panelSelectMultiplayer = Ref<GameObject>(&ui.object("panelSelectMultiplayer"));
    popup->hudStage = Ref<GameObject>(&ui.object("hudStage"));
    popup->hudDungeon = Ref<GameObject>(&ui.object("hudDungeon"));

    // The component goes on the panel object that showTab switches, so it is turned on and off
    // along with the panel's contents.
    auto* stage = ui.object("panelSelectStage").addComponent<PanelSelectStageV2>();
    stage->textMapName = ref<Text>(ui, "textMapName");
    stage->textStage = ref<Text>(ui, "textStage");
    stage->textRaidCost = ref<Text>(ui, "stageRaidCost");
    stage->textEnterCost = ref<Text>(ui, "stageEnterCost");
    stage->mapPreviewContainer = Ref<Transform>(ui.object("mapPreviewContainer").transform());
    bindBrowse(ui, stage, "stagePrev", "stageNext", "stageRaid", "stageEnter");

    const DungeonType types[] = {DungeonType::Gold, DungeonType::Soul, DungeonType::Time};
    for (int i = 0; i < 3; ++i) {
        const std::string id = kDungeonIds[i];
        auto* card = ui.object(id).addComponent<ILvSelectDungeon>();
        card->dungeonType = types[i];
        card->textName = ref<Text>(ui, id + "Name");
        card->textStage = ref<Text>(ui, id + "Stage");
        // The card is both the holder of the buttons and the receiver of their clicks, so each
        // dungeon browses its stages on its own.
        bindBrowse(ui, card, id + "Prev", id + "Next", id + "Raid", id + "Enter");
    }
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
}

// A map's preview in the stage panel: the map's island and how many stages it holds.
void registerMapPreviews() {
    const auto& maps = StageProgress::listWorldMap();
    for (int i = 0; i < int(maps.size()); ++i) {
        // Map numbers start at 1 and the list at 0, so the first entry is registered under the
        // path for map 1.
        const int mapId = i + 1;
        const int stages = maps[std::size_t(i)].stageCount;
        // The spec captures both numbers by value, because the catalogue keeps it after this loop
        // has ended. The stage count shown is thus the one read at registration.
        UiCatalogue::add(AssetLoader::pathPrefabMapPreview(mapId),
                         {.spec = [mapId, stages] {
                             const std::string n = std::to_string(mapId);
                             // A map numbered up to this limit uses the island sprite with its own
                             // number; a map beyond it falls back to the general world map icon.
                             const bool island = mapId <= StageProgress::kPlayableStageCount;
                             return Ui::panel({.id = "MapPreview" + n, .rect = UiRect::fill(),
                                               .children = {Ui::image({.id = "MapPreview" + n + "Island", .rect = UiRect::center({330, 330}, {0, 30}),
                                                                       .sprite = island ? "island " + n : "world map icon", .raycastTarget = false}),
                                                            label("MapPreview" + n + "Stages", std::to_string(stages) + " stages",
                                                                  UiRect::bottom(50, 6), "caption", 30)}});
                         }});
    }
}

} // namespace

// The previews are separate catalogue entries, each under its own path, so they are registered
// beside the popup and not as part of its layout.
void registerPopupSelectStageV2Look() {
    PopupLook::add<PopupSelectStageV2>(selectSpec, bindSelect);
    registerMapPreviews();
}

void showPopupSelectStageV2(CanvasGlobal& canvas, int tab) {
    PopupSelectStageV2* popup = canvas.open<PopupSelectStageV2>();
    if (!popup) return;
    // Covers a popup whose first frame is still to come: its onStart will read this value.
    popup->startTab = tab;
    // A popup that has already started no longer reads startTab, so its tab strip is switched
    // directly, as if the player had tapped the tab.
    if (popup->started_)
        if (UiButtonTab* tabs = popup->uiTab.get()) tabs->onClickTab(tab);
}

} // namespace Keldo
