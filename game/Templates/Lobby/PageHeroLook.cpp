/*
 * Builds the lobby's hero page as a tree of UiNode descriptions and wires the objects made from it
 * to the components that run the page. The parts come in pairs: a spec function names its nodes
 * with string ids, and a bind function looks up the same ids, adds components, fills their
 * references and attaches click handlers. The page goes through heroPageContent and then
 * bindHeroPage, while the card, row and acquired hero cell are registered in UiCatalogue as spec
 * and bind pairs. Ids link the two halves, so a renamed id has to change in both.
 */
#include "Templates/Lobby/PageHeroLook.h"

#include <array>
#include <string>

#include "Game/Lobby/LobbyPageView.h"
#include "Popup/LobbyHeroCells.h"
#include "Popup/LobbyLook.h"
#include "Popup/LobbySelectedHero.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/ButtonText.h"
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
// Card size, shared by the grid cells and by the card and acquired hero templates. The width is
// repeated as a literal in kGridWidth, so change both together.
constexpr Vec2 kCardSize{168, 216};
constexpr int kColumns = 6;
// The hero list fits the page without scrolling, which would take the page swipes.
constexpr Vec2 kRowSize{520, 84};
// The selected hero's panel above the list.
constexpr float kSelectedHeight = 300;
// Exact width of one full row: 6 * 168 + 5 * 6 = 1038. The 6.f is the horizontal spacing given to
// both card grids, so a new spacing there needs the same change here.
constexpr float kGridWidth = kColumns * 168.f + (kColumns - 1) * 6.f;
const Color kDot = Color::rgba8(230, 40, 40);

// One filter button. The id serves twice: heroPageContent names the button with it and
// bindHeroPage attaches the click by it. The element is what the click passes on, as an int.
struct FilterLook {
    const char* id;
    const char* text;
    ElementType element;
};
// The order here is the order on screen, left to right. ElementType::None stands for the "All"
// button. Another entry needs a larger array size and a new start offset in heroPageContent, where
// the row is centred for seven.
constexpr std::array<FilterLook, 7> kFilters{{{"filterAll", "All", ElementType::None},
                                              {"filterFire", "Fire", ElementType::Fire},
                                              {"filterWater", "Water", ElementType::Water},
                                              {"filterElectro", "Electro", ElementType::Electro},
                                              {"filterEarth", "Earth", ElementType::Earth},
                                              {"filterLight", "Light", ElementType::Light},
                                              {"filterShadow", "Shadow", ElementType::Shadow}}};

// The button root is tinted with alpha 0, so the "frame" image is what shows as the card's back.
// The images turn raycastTarget off to leave taps to the button. Down the right edge the icons
// stack without touching: the alarm dot takes 4 to 30 from the top, the element 34 to 68, the
// profession 72 to 106.
UiNode cardSpec() {
    return Ui::button(
        {.id = "HeroCard", .rect = UiRect::center(kCardSize), .skin = "plain", .tint = Color{1, 1, 1, 0},
         .children = {Ui::image({.id = "frame", .rect = UiRect::fill(), .color = Color::rgba8(70, 74, 90), .raycastTarget = false}),
                      Ui::image({.id = "iconHero", .rect = UiRect::at({0.5f, 1}, {0, -8}, {110, 110}), .raycastTarget = false}),
                      Ui::image({.id = "iconElemental", .rect = UiRect::at({1, 1}, {-6, -34}, {34, 34}), .raycastTarget = false}),
                      Ui::image({.id = "iconProfession", .rect = UiRect::at({1, 1}, {-6, -72}, {34, 34}), .raycastTarget = false}),
                      Ui::image({.id = "ribbon", .rect = UiRect::at({0, 1}, {4, -4}, {56, 40}), .color = Color::rgba8(20, 22, 32, 200),
                                 .raycastTarget = false,
                                 .children = {label("textLevel", "", UiRect::fill(), "button", 26)}}),
                      label("textName", "", UiRect::at({0.5f, 0}, {0, 56}, {164, 32}), "caption", 22),
                      LobbyLook::reservedCardSlider("sliderCards", UiRect::at({0.5f, 0}, {0, 22}, {150, 28}), 20),
                      Ui::image({.id = "iconLevelUp", .rect = UiRect::at({0, 1}, {8, -66}, {30, 30}), .color = Color::rgba8(90, 220, 90),
                                 .sprite = "arrow up", .raycastTarget = false}),
                      Ui::panel({.id = "ownedMark", .rect = UiRect::center({4, 4})}),
                      Ui::image({.id = "lockedMark", .rect = UiRect::at({0.5f, 1}, {0, -36}, {56, 56}), .sprite = "lock icon",
                                 .raycastTarget = false}),
                      Ui::image({.id = "markerAlarm", .rect = UiRect::at({1, 1}, {-4, -4}, {26, 26}), .color = kDot, .sprite = "dot",
                                 .raycastTarget = false})}});
}

// Runs on one card made by cardSpec, so the ids are looked up within that card and the root is the
// "HeroCard" button. Texts and images are left empty by the spec and reached later through these
// references.
void bindCard(UiBindings& ui) {
    auto* card = ui.root().addComponent<ILvLobbyHeroCard>();
    card->frame = PopupLook::ref<Image>(ui, "frame");
    card->ribbon = PopupLook::ref<Image>(ui, "ribbon");
    card->iconHero = PopupLook::ref<Image>(ui, "iconHero");
    card->iconElemental = PopupLook::ref<Image>(ui, "iconElemental");
    card->iconProfession = PopupLook::ref<Image>(ui, "iconProfession");
    card->iconLevelUp = PopupLook::ref<Image>(ui, "iconLevelUp");
    card->textName = PopupLook::ref<Text>(ui, "textName");
    card->textLevel = PopupLook::ref<Text>(ui, "textLevel");
    // The slider is built from several nodes by LobbyLook, so it is bound by LobbyLook too. Both
    // calls must get the same id, here "sliderCards".
    card->sliderReservedCard = Ref<UiSliderReservedCard>(LobbyLook::bindReservedCardSlider(ui, "sliderCards"));
    // An ItemNode takes one object for each of two states. The owned state has nothing to draw, so
    // "ownedMark" is an empty 4 by 4 panel that only fills the positive side, opposite the lock
    // icon.
    auto* owned = ui.object("ownedMark").addComponent<ItemNode>();
    owned->itemPositive = Ref<GameObject>(&ui.object("ownedMark"));
    owned->itemNegative = Ref<GameObject>(&ui.object("lockedMark"));
    card->nodeOwned = Ref<ItemNode>(owned);
    card->markerAlarm = Ref<GameObject>(&ui.object("markerAlarm"));
    ui.onClick("HeroCard", card, &ILvLobbyHeroCard::onClick);
}

// The level slider, its text and the "In chests" box share the right end of the row, all 180 wide
// and 12 from the edge. The text follows the slider so that it lies over the bar, and the box, 70
// high against 36, comes later still and covers both when shown.
UiNode rowSpec() {
    return Ui::button(
        {.id = "HeroRow", .rect = UiRect::center(kRowSize), .skin = "plain", .tint = Color{1, 1, 1, 0},
         .children = {Ui::image({.id = "frame", .rect = UiRect::fill(), .color = PopupLook::kCell, .raycastTarget = false}),
                      Ui::image({.id = "picture", .rect = UiRect::at({0, 0.5f}, {8, 0}, {72, 72}), .raycastTarget = false}),
                      label("textName", "", UiRect::at({0, 1}, {90, -4}, {230, 40}), "bodyLeft", 28),
                      label("textLevel", "", UiRect::at({0, 0}, {90, 4}, {120, 36}), "bodyLeft", 24),
                      Ui::slider({.id = "sliderLevel", .rect = UiRect::at({1, 0.5f}, {-12, 0}, {180, 36}), .handle = false, .interactable = false}),
                      label("sliderLevelText", "", UiRect::at({1, 0.5f}, {-12, 0}, {180, 36}), "button", 22),
                      Ui::image({.id = "markerLocked", .rect = UiRect::at({0, 0.5f}, {24, 0}, {56, 56}), .sprite = "lock icon",
                                 .raycastTarget = false}),
                      Ui::image({.id = "buttonPrice", .rect = UiRect::at({1, 0.5f}, {-12, 0}, {180, 70}), .color = Color::rgba8(60, 66, 88),
                                 .raycastTarget = false,
                                 .children = {label("buttonPriceLabel", "In chests", UiRect::fill(), "caption", 22)}}),
                      Ui::image({.id = "markerAlarm", .rect = UiRect::at({1, 1}, {-4, -4}, {24, 24}), .color = kDot, .sprite = "dot",
                                 .raycastTarget = false})}});
}

// Binds one row made by rowSpec. The portrait's id is "picture" although the field is iconHero.
// The price box is handed over without its label, so the words "In chests" stay as the spec wrote
// them.
void bindRow(UiBindings& ui) {
    auto* row = ui.root().addComponent<ILvLobbyHero>();
    row->frame = PopupLook::ref<Image>(ui, "frame");
    row->markerAlarm = Ref<GameObject>(&ui.object("markerAlarm"));
    row->textLevel = PopupLook::ref<Text>(ui, "textLevel");
    row->textName = PopupLook::ref<Text>(ui, "textName");
    row->iconHero = PopupLook::ref<Image>(ui, "picture");
    // The spec makes this slider non-interactable because it only displays progress. Without a
    // transition, the disabled state does not recolour the bar.
    ui.get<Slider>("sliderLevel").setTransition(Selectable::Transition::None);
    // SliderText joins the bar and the label lying over it, so the row holds one reference for
    // both. It sits on the same object as the Slider it points to.
    auto* slider = ui.object("sliderLevel").addComponent<SliderText>();
    slider->slider = Ref<Slider>(&ui.get<Slider>("sliderLevel"));
    slider->textProgress = PopupLook::ref<Text>(ui, "sliderLevelText");
    row->sliderLevel = Ref<SliderText>(slider);
    row->markerLocked = Ref<GameObject>(&ui.object("markerLocked"));
    // Just the portrait and the row's back are listed for the locking tint. The texts, the lock
    // icon and the price box stay out of it, so a new graphic that should be tinted has to be
    // added here.
    row->listTintLockingGraphic = {PopupLook::ref<Image>(ui, "picture"), PopupLook::ref<Image>(ui, "frame")};
    row->buttonPrice = Ref<GameObject>(&ui.object("buttonPrice"));
    // The handler is named through the base class, so the pointer is cast to that base to give
    // both arguments the same class. The object called is still this row.
    ui.onClick("HeroRow", static_cast<ILvLobbyHeroBase*>(row), &ILvLobbyHeroBase::onClick);
}

UiNode arrowButton(const std::string& id, const std::string& text, UiRect rect) {
    return Ui::button({.id = id, .rect = rect, .label = text, .skin = "secondary", .fontSize = 30.f});
}

// Lays out the 300 high panel. On the left, the portrait ends at 14 + 190 = 204 from the top, and
// the 72 high buttons, 16 above the bottom, begin at 212. On the right, the stat box is 268 high,
// which leaves 16 above and below it.
UiNode selectedHeroSpec() {
    // Makes three ids from one: "textStatAttack" gives the panel "textStatAttackLine", the caption
    // "textStatAttackName" and the value label "textStatAttack" itself. The bare id belongs to the
    // value because that is the text bindSelectedHero needs. Lines are 40 high and placed 50
    // apart, so there is a gap of 10 between them.
    auto statLine = [](const std::string& id, const std::string& name, float y) {
        return Ui::panel({.id = id + "Line", .rect = UiRect::at({0, 1}, {0, y}, {330, 40}),
                          .children = {label(id + "Name", name, UiRect::at({0, 0.5f}, {0, 0}, {190, 40}), "bodyLeft", 24),
                                       label(id, "", UiRect::at({1, 0.5f}, {0, 0}, {130, 40}), "heading", 26)}});
    };
    // "selectedOwned" and "buttonSelectedUnlock" fill the same 560 by 72 rect, so just one of them
    // should show at a time. Inside the first, two buttons of 270 leave a gap of 20. The previewed
    // level is drawn inside "heroResetLevel", which makes the number itself the button that resets
    // the preview.
    return Ui::image(
        {.id = "selectedHero", .rect = UiRect::top(kSelectedHeight, 10), .color = PopupLook::kCell, .raycastTarget = false,
         .children = {Ui::image({.id = "selectedHeroGrade", .rect = UiRect::at({0, 1}, {16, -14}, {190, 190}), .raycastTarget = false,
                                 .children = {Ui::image({.id = "selectedHeroPicture", .rect = UiRect::fill(10), .raycastTarget = false})}}),
                      label("selectedName", "", UiRect::at({0, 1}, {232, -16}, {360, 50}), "bodyLeft", 34),
                      LobbyLook::reservedCardSlider("selectedCards", UiRect::at({0, 1}, {232, -80}, {330, 40}), 22),
                      // Owned: upgrade and select; not owned: how to get it.
                      Ui::panel({.id = "selectedOwned", .rect = UiRect::at({0, 0}, {16, 16}, {560, 72}),
                                 .children = {PopupLook::labelledButton("buttonSelectedUpgrade", "Level up",
                                                                         UiRect::at({0, 0.5f}, {0, 0}, {270, 72})),
                                              PopupLook::labelledButton("buttonSelectedSelect", "Select", UiRect::at({1, 0.5f}, {0, 0}, {270, 72}),
                                                                        Color::rgba8(52, 110, 200))}}),
                      PopupLook::labelledButton("buttonSelectedUnlock", "How to unlock", UiRect::at({0, 0}, {16, 16}, {560, 72}),
                                                Color::rgba8(90, 96, 116)),
                      // The stat box: the level previewed, with the attack and crits at that level.
                      Ui::image({.id = "selectedStat", .rect = UiRect::at({1, 1}, {-16, -16}, {440, 268}), .color = PopupLook::kPanel,
                                 .raycastTarget = false,
                                 .children = {arrowButton("heroSimulatePrev", "<", UiRect::at({0, 1}, {10, -10}, {80, 64})),
                                              Ui::button({.id = "heroResetLevel", .rect = UiRect::at({0.5f, 1}, {0, -10}, {240, 64}),
                                                          .skin = "plain", .tint = Color{1, 1, 1, 0},
                                                          .children = {label("textStatLevel", "", UiRect::fill(), "heading", 32)}}),
                                              arrowButton("heroSimulateNext", ">", UiRect::at({1, 1}, {-10, -10}, {80, 64})),
                                              Ui::panel({.id = "statLines", .rect = UiRect::at({0.5f, 1}, {0, -90}, {330, 160}),
                                                         .children = {statLine("textStatAttack", "Attack", 0),
                                                                      statLine("textStatCritRate", "Crit rate", -50),
                                                                      statLine("textStatCritDamage", "Crit damage", -100)}})}})}});
}

// Binds the panel made by selectedHeroSpec. It works on the whole page's bindings, not on a
// template's own, which is why the ids here carry prefixes such as "selected" and "heroSimulate"
// to stay distinct across the page.
void bindSelectedHero(UiBindings& ui) {
    auto* panel = ui.object("selectedHero").addComponent<UiLobbySelectedHero>();
    panel->markerQualityGrade = PopupLook::ref<Image>(ui, "selectedHeroGrade");
    panel->previewContainer = PopupLook::ref<Image>(ui, "selectedHeroPicture");
    panel->textName = PopupLook::ref<Text>(ui, "selectedName");
    panel->sliderReservedCard = Ref<UiSliderReservedCard>(LobbyLook::bindReservedCardSlider(ui, "selectedCards"));
    // Pairs the two things that share the bottom left rect: the upgrade and select buttons as a
    // group for an unlocked hero, the unlock button for a locked one.
    auto* unlocked = ui.object("selectedOwned").addComponent<ItemNode>();
    unlocked->itemPositive = Ref<GameObject>(&ui.object("selectedOwned"));
    unlocked->itemNegative = Ref<GameObject>(&ui.object("buttonSelectedUnlock"));
    panel->nodeUnlocked = Ref<ItemNode>(unlocked);
    // These three were made by PopupLook::labelledButton, so its matching bind call has to be used
    // to get at them. That call only yields the ButtonText; the clicks are attached separately
    // below.
    panel->buttonUpgrade = Ref<ButtonText>(PopupLook::bindLabelledButton<ButtonText>(ui, "buttonSelectedUpgrade"));
    panel->buttonSelect = Ref<ButtonText>(PopupLook::bindLabelledButton<ButtonText>(ui, "buttonSelectedSelect"));
    panel->buttonUnlock = Ref<ButtonText>(PopupLook::bindLabelledButton<ButtonText>(ui, "buttonSelectedUnlock"));
    ui.onClick("buttonSelectedUpgrade", panel, &UiLobbySelectedHero::onClickButtonUpgrade);
    ui.onClick("buttonSelectedSelect", panel, &UiLobbySelectedHero::onClickButtonSelect);
    ui.onClick("buttonSelectedUnlock", panel, &UiLobbySelectedHero::onClickButtonUnlock);
    // The stat box has its own component holding the level and the three values. The panel gets a
    // reference to it, so the numbers are reached through panel->uiStat.
    auto* stat = ui.object("selectedStat").addComponent<UiLobbyHeroStat>();
    stat->textLevel = PopupLook::ref<Text>(ui, "textStatLevel");
    stat->textAttack = PopupLook::ref<Text>(ui, "textStatAttack");
    stat->textCritRate = PopupLook::ref<Text>(ui, "textStatCritRate");
    stat->textCritDamage = PopupLook::ref<Text>(ui, "textStatCritDamage");
    panel->uiStat = Ref<UiLobbyHeroStat>(stat);
    // The arrows are passed as objects as well as being given clicks, so the panel can reach them.
    // The reset button gets a click and no reference. All three clicks go to the panel, not to the
    // stat component.
    panel->buttonSimulateNext = Ref<GameObject>(&ui.object("heroSimulateNext"));
    panel->buttonSimulatePrev = Ref<GameObject>(&ui.object("heroSimulatePrev"));
    ui.onClick("heroSimulateNext", panel, &UiLobbySelectedHero::onClickButtonSimulateNextLevel);
    ui.onClick("heroSimulatePrev", panel, &UiLobbySelectedHero::onClickButtonSimulatePrevLevel);
    ui.onClick("heroResetLevel", panel, &UiLobbySelectedHero::onClickButtonResetLevel);
}

// The two tabs are placed at x -220 and 220 with a width of 420, so they span -430 to -10 and 10
// to 430. The "On" child is a gold bar along the bottom and "Off" is an empty panel in the same
// place, so the inactive tab has no underline. bindHeroPage rebuilds both suffixes.
UiNode tabButton(const std::string& id, const std::string& text, float x) {
    return Ui::button({.id = id, .rect = UiRect::at({0.5f, 1}, {x, -320}, {420, 84}), .label = text, .skin = "secondary",
                       .children = {Ui::image({.id = id + "On", .rect = UiRect::bottom(8), .color = PopupLook::kGold, .raycastTarget = false}),
                                    Ui::panel({.id = id + "Off", .rect = UiRect::bottom(8)})}});
}

UiNode smallButton(const std::string& id, const std::string& text, UiRect rect) {
    return Ui::button({.id = id, .rect = rect, .label = text, .skin = "secondary", .fontSize = 26.f});
}
} // namespace

// Below the page's title, which counts the heroes owned.
UiNode heroPageContent() {
    // The filters are made first but added after the tabs. Their centres run from -459 in steps of
    // 153, so the fourth of seven lands on 0 and the last on 459. At 146 wide they stand 7 apart.
    // An eighth would land on 612 and pull the row off centre.
    std::vector<UiNode> filters;
    for (std::size_t i = 0; i < kFilters.size(); ++i)
        filters.push_back(smallButton(kFilters[i].id, kFilters[i].text,
                                      UiRect::at({0.5f, 1}, {-459.f + 153.f * float(i), -420}, {146, 70})));
    std::vector<UiNode> body{tabButton("tabHeroCards", "Cards", -220), tabButton("tabHeroList", "Heroes", 220)};
    // Moves the nodes out rather than copying their strings and children. The filters vector is
    // spent after this loop.
    for (auto& f : filters) body.push_back(std::move(f));
    // Both direction labels lie in the same rect at the button's right end, so the text reads
    // properly only with one of them shown. bindHeroPage pairs them by the "Up" and "Down"
    // suffixes.
    body.push_back(Ui::button({.id = "sortGrade", .rect = UiRect::at({0.5f, 1}, {-220, -505}, {420, 70}), .label = "By grade", .skin = "secondary",
                               .fontSize = 28.f,
                               .children = {label("sortGradeUp", "low first", UiRect::at({1, 0.5f}, {-16, 0}, {150, 60}), "caption", 24),
                                            label("sortGradeDown", "high first", UiRect::at({1, 0.5f}, {-16, 0}, {150, 60}), "caption", 24)}}));
    body.push_back(Ui::button({.id = "sortLevel", .rect = UiRect::at({0.5f, 1}, {220, -505}, {420, 70}), .label = "By level", .skin = "secondary",
                               .fontSize = 28.f,
                               .children = {label("sortLevelUp", "low first", UiRect::at({1, 0.5f}, {-16, 0}, {150, 60}), "caption", 24),
                                            label("sortLevelDown", "high first", UiRect::at({1, 0.5f}, {-16, 0}, {150, 60}), "caption", 24)}}));
    // Stacks a heading and a grid for owned heroes, then the same for the others. The grids start
    // 10 high and fit their height to their cells, so the second heading moves down as the owned
    // cards fill more rows.
    body.push_back(Ui::vbox({.id = "heroGrid", .rect = {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -560}, {kGridWidth, 1130}}, .spacing = 8,
                             .align = TextAnchor::UpperCenter,
                             .children = {label("textOwnedHeroes", "Owned", UiRect::center({kGridWidth, 44}), "heading", 30),
                                          Ui::grid({.id = "gridOwnedHeroes", .rect = UiRect::center({kGridWidth, 10}), .cellSize = kCardSize,
                                                    .spacing = {6, 8}, .columns = kColumns, .fit = UiFit::Height}),
                                          label("textNotOwnedHeroes", "Not owned yet", UiRect::center({kGridWidth, 44}), "heading", 30),
                                          Ui::grid({.id = "gridNotOwnedHeroes", .rect = UiRect::center({kGridWidth, 10}), .cellSize = kCardSize,
                                                    .spacing = {6, 8}, .columns = kColumns, .fit = UiFit::Height})}}));
    // Comes last so that it lies over the filters, sorts and card grid. It stretches with the page
    // but starts 410 down and is 410 shorter, so its bottom meets the page's bottom and the tabs
    // above stay free. The list inside starts at 300 + 20 = 320 and is 330 shorter than its
    // parent: with a parent 1000 high it runs from 320 to 990.
    body.push_back(Ui::image({.id = "subPageHero", .rect = {{0, 0}, {1, 1}, {0.5f, 1}, {0, -410}, {0, -410}}, .color = Color::rgba8(36, 52, 70),
                              .children = {selectedHeroSpec(),
                                           Ui::grid({.id = "heroList", .rect = {{0, 0}, {1, 1}, {0.5f, 1}, {0, -kSelectedHeight - 20},
                                                                                {-20, -kSelectedHeight - 30}},
                                                     .cellSize = kRowSize, .spacing = {12, 8}, .align = TextAnchor::UpperCenter,
                                                     .columns = 2})}}));
    return Ui::panel({.id = "heroPage", .rect = UiRect::fill(), .children = std::move(body)});
}

// Call this once the page's objects exist. "titleHero" and "PageHero" are not created by
// heroPageContent, so the bindings must cover the surrounding page as well as this content.
void bindHeroPage(UiBindings& ui) {
    auto* title = ui.object("titleHero").addComponent<UiTitleHeroCount>();
    title->textTitle = PopupLook::ref<Text>(ui, "titleHero");

    auto* grid = ui.object("heroGrid").addComponent<UiListHeroCard>();
    grid->mainLayout = Ref<Transform>(ui.object("heroGrid").transform());
    grid->layoutListOwnedHeroCard = Ref<Transform>(ui.object("gridOwnedHeroes").transform());
    grid->layoutListNotOwnedHeroCard = Ref<Transform>(ui.object("gridNotOwnedHeroes").transform());
    // Turns a sort button's id into its direction node: "sortGrade" pairs "sortGradeUp" as
    // positive with "sortGradeDown" as negative. The component sits on the "Up" label, not on the
    // button.
    auto sortNode = [&](const std::string& id) {
        auto* node = ui.object(id + "Up").addComponent<ItemNode>();
        node->itemPositive = Ref<GameObject>(&ui.object(id + "Up"));
        node->itemNegative = Ref<GameObject>(&ui.object(id + "Down"));
        return Ref<ItemNode>(node);
    };
    grid->nodeSortingGrade = sortNode("sortGrade");
    grid->nodeSortingLevel = sortNode("sortLevel");
    ui.onClick("sortGrade", grid, &UiListHeroCard::onClickSortingByGrade);
    ui.onClick("sortLevel", grid, &UiListHeroCard::onClickSortingByLevel);
    // One handler serves all the filters and tells them apart by the element's integer value. It
    // does not get the position in kFilters, so reordering the buttons leaves their meaning
    // unchanged.
    for (const FilterLook& f : kFilters) PopupLook::clickIndex(ui, f.id, grid, &UiListHeroCard::onClickSortingByElemental, int(f.element));

    bindSelectedHero(ui);
    auto* list = ui.object("subPageHero").addComponent<PageHeroSubHero>();
    list->layoutListHero = Ref<Transform>(ui.object("heroList").transform());
    // The object must exist, but its PageHero component may be absent, and then this link is
    // skipped silently. Add the component before binding if the page is to know its list.
    if (PageHero* page = ui.object("PageHero").getComponent<PageHero>()) page->subPageHero = Ref<PageHeroSubLayout>(list);
    auto* gridLayout = ui.object("heroGrid").addComponent<PageHeroSubLayout>();
    // The first entry spells out std::pair, which fixes the element type and lets the second stay
    // a plain braced pair. It also converts list, a PageHeroSubHero, to the PageHeroSubLayout
    // pointer that both tabs share.
    for (auto [id, layout] : {std::pair<const char*, PageHeroSubLayout*>{"tabHeroCards", gridLayout}, {"tabHeroList", list}}) {
        auto* tab = ui.object(id).addComponent<ButtonHeroTab>();
        auto* node = ui.object(std::string(id) + "On").addComponent<ItemNode>();
        node->itemPositive = Ref<GameObject>(&ui.object(std::string(id) + "On"));
        node->itemNegative = Ref<GameObject>(&ui.object(std::string(id) + "Off"));
        tab->nodeTab = Ref<ItemNode>(node);
        tab->subLayout = Ref<PageHeroSubLayout>(layout);
        ui.onClick(id, tab, &ButtonHeroTab::onClick);
    }
}

namespace {
// Same size and back as the grid card, but with its own progress bar in place of the shared
// slider. The blue bar is a Filled image that can show a fraction; the green one covers it whole,
// and the count comes last to lie over both. "notUpgradableMark" is empty, so that state shows no
// arrow.
UiNode acquiredHeroSpec() {
    return Ui::button(
        {.id = "AcquiredHero", .rect = UiRect::center(kCardSize), .skin = "plain", .tint = Color{1, 1, 1, 0},
         .children = {Ui::image({.id = "frame", .rect = UiRect::fill(), .color = Color::rgba8(70, 74, 90), .raycastTarget = false}),
                      Ui::image({.id = "imageCard", .rect = UiRect::at({0.5f, 1}, {0, -8}, {120, 120}), .raycastTarget = false}),
                      label("textName", "", UiRect::at({0.5f, 0}, {0, 56}, {164, 32}), "caption", 22),
                      Ui::image({.id = "levelBadge", .rect = UiRect::at({0, 1}, {4, -4}, {56, 40}), .color = Color::rgba8(20, 22, 32, 200),
                                 .raycastTarget = false, .children = {label("textLevel1", "", UiRect::fill(), "button", 26)}}),
                      Ui::image({.id = "progressBack", .rect = UiRect::at({0.5f, 0}, {0, 22}, {150, 28}), .color = Color::rgba8(20, 22, 32),
                                 .raycastTarget = false,
                                 .children = {Ui::image({.id = "cardProgressBar", .rect = UiRect::fill(), .color = Color::rgba8(60, 150, 230),
                                                         .type = Image::Type::Filled, .raycastTarget = false}),
                                              Ui::image({.id = "fullfilledProgressBar", .rect = UiRect::fill(), .color = Color::rgba8(90, 200, 90),
                                                         .raycastTarget = false}),
                                              label("textCardProgress", "", UiRect::fill(), "button", 20)}}),
                      Ui::image({.id = "upgradableMark", .rect = UiRect::at({1, 1}, {-6, -6}, {30, 30}), .color = Color::rgba8(90, 220, 90),
                                 .sprite = "arrow up", .raycastTarget = false}),
                      Ui::panel({.id = "notUpgradableMark", .rect = UiRect::at({1, 1}, {-6, -6}, {30, 30})})}});
}

void bindAcquiredHero(UiBindings& ui) {
    auto* cell = ui.root().addComponent<ILvLobbyAcquiredHero>();
    cell->textName = PopupLook::ref<Text>(ui, "textName");
    cell->imageCard = PopupLook::ref<Image>(ui, "imageCard");
    // The progression component sits on the bar but also takes the level text and the arrow from
    // elsewhere in the cell, so the cell needs a single reference for everything about progress.
    // The green bar is passed as an object, since it has no fill to set.
    auto* progression = ui.object("progressBack").addComponent<UiHeroProgression>();
    progression->textLevel1 = PopupLook::ref<Text>(ui, "textLevel1");
    progression->textCardProgress = PopupLook::ref<Text>(ui, "textCardProgress");
    progression->cardProgressBar = PopupLook::ref<Image>(ui, "cardProgressBar");
    progression->fullfilledProgressBar = Ref<GameObject>(&ui.object("fullfilledProgressBar"));
    auto* node = ui.object("upgradableMark").addComponent<ItemNode>();
    node->itemPositive = Ref<GameObject>(&ui.object("upgradableMark"));
    node->itemNegative = Ref<GameObject>(&ui.object("notUpgradableMark"));
    progression->nodeLevelUpgradableActive = Ref<ItemNode>(node);
    cell->heroProgression = Ref<UiHeroProgression>(progression);
    ui.onClick("AcquiredHero", cell, &ILvLobbyAcquiredHero::onClick);
}
} // namespace

// Must run before a list asks the catalogue for one of these names. Each bind function relies on
// the ids of the spec beside it, so the two always have to be registered as a matching pair.
void registerHeroPageTemplates() {
    UiCatalogue::add(UiListHeroCard::kCardTemplate, {.spec = &cardSpec, .bind = &bindCard});
    UiCatalogue::add(PageHeroSubHero::kRowTemplate, {.spec = &rowSpec, .bind = &bindRow});
    UiCatalogue::add(ILvLobbyAcquiredHero::kTemplate, {.spec = &acquiredHeroSpec, .bind = &bindAcquiredHero});
}

} // namespace Keldo
