/*
 * Builds the lobby's relic page and connects it to its components. relicPageContent describes the
 * row of equipped slots, the panel for the tapped relic and the grid of relics; bindRelicPage then
 * finds those nodes by id, adds the components and attaches the clicks. The grid's cells come from
 * a template registered separately, with cellSpec and bindCell as its two halves. Ids, including
 * the numbered slot ids, have to agree between the describing and the binding side.
 */
#include "Templates/Lobby/PageRelicLook.h"

#include <string>

#include "Helper/RelicRoster.h"
#include "Popup/LobbyHeroCells.h"
#include "Popup/LobbyLook.h"
#include "Popup/LobbyRelicCells.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"

namespace Keldo {

using namespace Engine;
using PopupLook::label;

namespace {
// Three rows fill the list almost exactly: 3 * 236 + 2 * 10 = 728 of its 730 height.
constexpr Vec2 kCellSize{200, 236};
constexpr int kColumns = 5;
// Width of a full row, 5 * 200 + 4 * 8 = 1032. Both literals repeat values used elsewhere, the
// cell width and the grid's horizontal spacing, so keep them in step.
constexpr float kGridWidth = kColumns * 200.f + (kColumns - 1) * 8.f;
constexpr float kSlot = 150.f;

// "frameSelecting" reaches 4 beyond the cell on each side. With 8 between columns, the highlights
// of two neighbours meet without overlapping. The root button is transparent, and the images
// ignore raycasts to leave the tap to it.
UiNode cellSpec() {
    return Ui::button(
        {.id = "RelicCell", .rect = UiRect::center(kCellSize), .skin = "plain", .tint = Color{1, 1, 1, 0},
         .children = {Ui::image({.id = "frame", .rect = UiRect::fill(), .color = PopupLook::kCell, .raycastTarget = false}),
                      Ui::image({.id = "frameSelecting", .rect = UiRect::fill(-4), .color = Color::rgba8(255, 214, 64, 90), .raycastTarget = false}),
                      Ui::image({.id = "icon", .rect = UiRect::at({0.5f, 1}, {0, -10}, {120, 120}), .raycastTarget = false}),
                      label("textLevel", "", UiRect::at({0, 1}, {6, -6}, {90, 36}), "caption", 24),
                      label("textName", "", UiRect::at({0.5f, 0}, {0, 52}, {196, 36}), "caption", 22),
                      LobbyLook::reservedCardSlider("sliderCards", UiRect::at({0.5f, 0}, {0, 14}, {176, 28}), 20),
                      Ui::image({.id = "markPickedUp", .rect = UiRect::at({1, 1}, {-6, -6}, {40, 40}), .color = Color::rgba8(90, 220, 90),
                                 .sprite = "check", .raycastTarget = false}),
                      Ui::image({.id = "markerUpgradable", .rect = UiRect::at({0, 1}, {6, -46}, {30, 30}), .color = Color::rgba8(90, 220, 90),
                                 .sprite = "arrow up", .raycastTarget = false}),
                      Ui::image({.id = "markerLocked", .rect = UiRect::at({0.5f, 1}, {0, -40}, {56, 56}), .sprite = "lock icon",
                                 .raycastTarget = false})}});
}

// Binds one cell made by cellSpec. The markers are passed as whole objects because nothing in them
// needs filling in, unlike the icon and the texts.
void bindCell(UiBindings& ui) {
    auto* cell = ui.root().addComponent<ILvLobbyRelic>();
    cell->icon = PopupLook::ref<Image>(ui, "icon");
    cell->textLevel = PopupLook::ref<Text>(ui, "textLevel");
    cell->textName = PopupLook::ref<Text>(ui, "textName");
    cell->sliderReservedCard = Ref<UiSliderReservedCard>(LobbyLook::bindReservedCardSlider(ui, "sliderCards"));
    cell->markPickedUp = Ref<GameObject>(&ui.object("markPickedUp"));
    cell->frameSelecting = Ref<GameObject>(&ui.object("frameSelecting"));
    cell->markerUpgradable = Ref<GameObject>(&ui.object("markerUpgradable"));
    cell->markerLocked = Ref<GameObject>(&ui.object("markerLocked"));
    ui.onClick("RelicCell", cell, &ILvLobbyRelic::onClick);
}

// Builds slot i with ids derived from its number, such as "equippedSlot2", "equippedSlot2Frame"
// and "equippedSlot2Icon". Centres start at -440 and step by 176, which leaves 26 between slots
// 150 wide. The offsets balance around the middle for six slots, from -440 to 440, so another
// count needs a new start.
UiNode slot(int i) {
    const std::string id = "equippedSlot" + std::to_string(i);
    return Ui::image({.id = id, .rect = UiRect::at({0.5f, 1}, {-440.f + 176.f * float(i), -320}, {kSlot, kSlot}), .color = PopupLook::kCell,
                      .raycastTarget = false,
                      .children = {Ui::image({.id = id + "Frame", .rect = UiRect::fill(-4), .color = Color::rgba8(255, 214, 64, 70),
                                              .raycastTarget = false}),
                                   Ui::image({.id = id + "Icon", .rect = UiRect::fill(14), .raycastTarget = false}),
                                   label(id + "Level", "", UiRect::bottom(34, 2), "caption", 24)}});
}

UiNode smallButton(const std::string& id, const std::string& text, UiRect rect, const std::string& skin = "secondary") {
    return Ui::button({.id = id, .rect = rect, .label = text, .skin = skin, .fontSize = 28.f});
}

// Under the page's title: the equipped slots, the tapped relic, then every relic.
UiNode selectedPanel() {
    // Two choices are nested here. "nodeUnlocked" and "nodeLocked" share one rect, and inside the
    // first "buttonEquip" and "buttonUnequip" share another, so one of each pair should show at a
    // time. The three preview buttons stand 10 apart, counted from the right edge: 420 to 330, 320
    // to 200 and 190 to 100.
    return Ui::image(
        {.id = "selectedRelic", .rect = UiRect::at({0.5f, 1}, {0, -490}, {1040, 440}), .color = Color::rgba8(30, 34, 48),
         .raycastTarget = false,
         .children = {Ui::image({.id = "selectedRelicIcon", .rect = UiRect::at({0, 1}, {24, -24}, {170, 170}), .raycastTarget = false}),
                      label("selectedRelicName", "Tap a relic", UiRect::at({0, 1}, {220, -24}, {560, 60}), "bodyLeft", 40),
                      label("selectedRelicLevel", "", UiRect::at({0, 1}, {220, -90}, {300, 50}), "bodyLeft", 32),
                      LobbyLook::reservedCardSlider("selectedRelicCards", UiRect::at({0, 1}, {220, -150}, {360, 40})),
                      label("selectedRelicEffect", "", UiRect::at({0.5f, 1}, {0, -210}, {980, 90}), "body", 28),
                      smallButton("buttonSimulatePrev", "<", UiRect::at({1, 1}, {-330, -80}, {90, 80})),
                      smallButton("buttonSimulateReset", "Now", UiRect::at({1, 1}, {-200, -80}, {120, 80})),
                      smallButton("buttonSimulateNext", ">", UiRect::at({1, 1}, {-100, -80}, {90, 80})),
                      Ui::panel({.id = "nodeUnlocked", .rect = UiRect::at({0.5f, 0}, {0, 24}, {1000, 110}),
                                 .children = {smallButton("buttonEquip", "Equip", UiRect::at({0, 0.5f}, {40, 0}, {300, 100}), "primary"),
                                              smallButton("buttonUnequip", "Unequip", UiRect::at({0, 0.5f}, {40, 0}, {300, 100})),
                                              smallButton("buttonRelicUpgrade", "Upgrade", UiRect::at({1, 0.5f}, {-40, 0}, {300, 100}))}}),
                      Ui::panel({.id = "nodeLocked", .rect = UiRect::at({0.5f, 0}, {0, 24}, {1000, 110}),
                                 .children = {smallButton("buttonUnlock", "Unlock", UiRect::at({0.5f, 0.5f}, {0, 0}, {300, 100}))}})}});
}
} // namespace

// The parts are placed by fixed offsets with gaps of 20: slots from 320 to 470, the panel from 490
// to 930, the list from 950. Making one taller means moving those below it.
UiNode relicPageContent() {
    std::vector<UiNode> body;
    for (int i = 0; i < RelicRoster::kFormationSlots; ++i) body.push_back(slot(i));
    body.push_back(selectedPanel());
    body.push_back(Ui::grid({.id = "relicList", .rect = UiRect::at({0.5f, 1}, {0, -950}, {kGridWidth, 730}), .cellSize = kCellSize,
                             .spacing = {8, 10}, .columns = kColumns}));
    return Ui::panel({.id = "relicPage", .rect = UiRect::fill(), .children = std::move(body)});
}

// The slots are bound before the panel because the panel takes a reference to them.
void bindRelicPage(UiBindings& ui) {
    auto* list = ui.object("relicList").addComponent<UiLobbyListRelic>();
    list->layout = Ref<Transform>(ui.object("relicList").transform());

    auto* equipped = ui.object("relicPage").addComponent<UiLobbyEquippedRelic>();
    // Uses the same count and id pattern as relicPageContent, so each lookup finds its slot. Views
    // are appended in order, which makes index i in listItemEquipped the slot numbered i.
    for (int i = 0; i < RelicRoster::kFormationSlots; ++i) {
        const std::string id = "equippedSlot" + std::to_string(i);
        auto* view = ui.object(id).addComponent<ILvLobbyEquippedRelic>();
        view->icon = PopupLook::ref<Image>(ui, id + "Icon");
        view->textLevel = PopupLook::ref<Text>(ui, id + "Level");
        view->frameSelecting = Ref<GameObject>(&ui.object(id + "Frame"));
        equipped->listItemEquipped.emplace_back(view);
    }

    auto* panel = ui.object("selectedRelic").addComponent<UiLobbySelectedRelic>();
    panel->textName = PopupLook::ref<Text>(ui, "selectedRelicName");
    panel->iconRelic = PopupLook::ref<Image>(ui, "selectedRelicIcon");
    panel->sliderReservedCard = Ref<UiSliderReservedCard>(LobbyLook::bindReservedCardSlider(ui, "selectedRelicCards"));
    // Puts the ItemNode on the positive object itself and points its negative side at the other
    // one, so the order of the two ids matters: the unlocked or equip state goes first.
    auto node = [&](const char* positive, const char* negative) {
        auto* n = ui.object(positive).addComponent<ItemNode>();
        n->itemPositive = Ref<GameObject>(&ui.object(positive));
        n->itemNegative = Ref<GameObject>(&ui.object(negative));
        return Ref<ItemNode>(n);
    };
    panel->nodeUnlocked = node("nodeUnlocked", "nodeLocked");
    panel->nodeButtonEquip = node("buttonEquip", "buttonUnequip");
    panel->buttonUpgrade = PopupLook::buttonRef(ui, "buttonRelicUpgrade");
    panel->buttonUnlock = PopupLook::buttonRef(ui, "buttonUnlock");
    // The stat component sits on the effect text but also drives the level label beside it. The
    // panel reaches both through uiStat.
    auto* stat = ui.object("selectedRelicEffect").addComponent<UiLobbyRelicStat>();
    stat->textEffect = PopupLook::ref<Text>(ui, "selectedRelicEffect");
    stat->textLevel = PopupLook::ref<Text>(ui, "selectedRelicLevel");
    panel->uiStat = Ref<UiLobbyRelicStat>(stat);
    // The next button is the one preview button passed as an object. The previous and reset
    // buttons get clicks alone.
    panel->buttonSimulateNext = Ref<GameObject>(&ui.object("buttonSimulateNext"));
    panel->uiEquippedRelic = Ref<UiLobbyEquippedRelic>(equipped);
    ui.onClick("buttonEquip", panel, &UiLobbySelectedRelic::onClickButtonEquip);
    ui.onClick("buttonUnequip", panel, &UiLobbySelectedRelic::onClickButtonUnequip);
    ui.onClick("buttonRelicUpgrade", panel, &UiLobbySelectedRelic::onClickButtonUpgrade);
    ui.onClick("buttonUnlock", panel, &UiLobbySelectedRelic::onClickButtonUnlock);
    ui.onClick("buttonSimulateNext", panel, &UiLobbySelectedRelic::onClickButtonSimulateNextLevel);
    ui.onClick("buttonSimulatePrev", panel, &UiLobbySelectedRelic::onClickButtonSimulatePrevLevel);
    ui.onClick("buttonSimulateReset", panel, &UiLobbySelectedRelic::onClickButtonResetLevel);
}

// Has to run before the relic list asks for its cells by this template name.
void registerRelicPageTemplates() { UiCatalogue::add(UiLobbyListRelic::kCellTemplate, {.spec = &cellSpec, .bind = &bindCell}); }

} // namespace Keldo
