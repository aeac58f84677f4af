/*
 * Registers the UI templates for rewards, chests, purchases, evolution, farewell and revival in
 * the UI catalogue. Each entry has two halves: `spec` returns a tree of plain values with string
 * ids, and `bind` adds the behaviour components to the built objects and points their fields at
 * nodes found by those ids. The ids are the only link between the halves, so a rename in one must
 * be repeated in the other. Popups refer to their cells by template key and not by including them
 * in the tree.
 */
#include "Templates/RewardPopupTemplates.h"

#include <string>
#include <vector>

#include "Popup/ILvEvolution.h"
#include "Popup/ILvHeroPreview.h"
#include "Popup/ILvPackageReward.h"
#include "Popup/ILvReviveHero.h"
#include "Popup/PopupClaimReward.h"
#include "Popup/PopupEvolution.h"
#include "Popup/PopupFairwellHero.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupOpenChest.h"
#include "Popup/PopupPurchaseItem.h"
#include "ZorvFoundation/Ui/ButtonPrice.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "ZorvFoundation/Ui/ItemNode3.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPieces.h"

namespace Keldo {
namespace {

using namespace Keldo::Engine;

const Color kPanel = Color::rgba8(34, 38, 52);
const Color kCell = Color::rgba8(52, 58, 78);
const Color kGold = Color::rgba8(255, 214, 64);

// Used both to register the cell and as the panel's `prefab`, so the two keys cannot drift apart.
constexpr const char* kHeroEvoluableTemplate = "Ui/ILvHeroEvoluable";

// Wraps a popup's body in the common panel, whose id is "panel". The title is inserted at the
// front, so it comes before the body in child order. It takes the id "title", so body nodes should
// use other ids.
UiNode frame(const std::string& title, Vec2 size, std::vector<UiNode> body) {
    body.insert(body.begin(), UiPieces::title("title", title));
    return Ui::image({.id = "panel", .rect = UiRect::center(size), .color = kPanel, .children = std::move(body)});
}

// Each popup's bind calls this right after adding the popup class; the cell templates do not use
// it.
void animate(UiBindings& ui) {
    ui.root().addComponent<CanvasGroup>();
    ui.root().addComponent<Animator>();
}

// A button drawn by an image with a "Label" child, whose behaviour is a ButtonText kind.
UiNode labelledButton(std::string id, std::string label, UiRect rect, Color color = Color::rgba8(67, 160, 71),
                      std::vector<UiNode> extra = {}) {
    // The label's id is the button's id plus "Label", so "show2" gets "show2Label". This must be
    // built before the return statement, which moves `id` away. Extra nodes follow the label in
    // child order.
    std::vector<UiNode> children{Ui::text({.id = id + "Label", .rect = UiRect::fill(6), .text = std::move(label), .style = "button"})};
    for (auto& e : extra) children.push_back(std::move(e));
    return Ui::image({.id = std::move(id), .rect = rect, .color = color, .children = std::move(children)});
}

// Counterpart of labelledButton: it expects an Image under `id` and a Text under `id` plus
// "Label". T must offer setTargetGraphic and m_Text, as ButtonText and ButtonPrice do. The button
// is returned so that the caller can add its own click listener.
template <typename T> T* bindLabelledButton(UiBindings& ui, const std::string& id) {
    GameObject& object = ui.object(id);
    auto* button = object.addComponent<T>();
    button->setTargetGraphic(&ui.get<Image>(id));
    button->m_Text = &ui.get<Text>(id + "Label");
    return button;
}

// Ids count up from 0, so the prefix "star" with a count of 3 gives star0 to star2. Bind code
// looks them up by the same pattern and must use the same count. The preferred size repeats the
// rect's size for the layout group the stars are put in, and the stars take no raycasts.
std::vector<UiNode> starRow(const std::string& prefix, int count, float size) {
    std::vector<UiNode> stars;
    for (int i = 0; i < count; ++i)
        stars.push_back(Ui::image({.id = prefix + std::to_string(i),
                                   .rect = UiRect::center({size, size}),
                                   .element = UiElement{.preferredWidth = size, .preferredHeight = size},
                                   .color = kGold,
                                   .sprite = "star",
                                   .raycastTarget = false}));
    return stars;
}

// The reward cell: a frame, the icon holder, the reward's name below.
void registerRewardCell() {
    // The popup that lists rewards uses this same kTemplate constant as its cellTemplate. The
    // frame is 200 by 240, equal to the cell size of that popup's grid, so change both together.
    UiCatalogue::add(ILvPackageReward::kTemplate,
                     {.spec = [] {
                          return Ui::image({.id = "frame",
                                            .rect = UiRect::center({200, 240}),
                                            .color = kCell,
                                            .raycastTarget = false,
                                            .children = {Ui::panel({.id = "iconHolder", .rect = UiRect::at({0.5f, 1}, {0, -10}, {160, 160})}),
                                                         Ui::text({.id = "name",
                                                                   .rect = UiRect::bottom(56, 8),
                                                                   .text = "",
                                                                   .style = "caption"})}});
                      },
                      .bind = [](UiBindings& ui) {
                          // The icon holder is an empty panel, so only its transform is stored, as
                          // a parent for an icon. The name is blank in the spec and is reached
                          // through textName.
                          auto* cell = ui.root().addComponent<ILvPackageReward>();
                          cell->frame = &ui.get<Image>("frame");
                          cell->iconHolder = ui.object("iconHolder").transform();
                          cell->textName = &ui.get<Text>("name");
                      }});
}

void registerListPackageReward() {
    UiCatalogue::add(AssetLoader::getPathPopup<PopupListPackageReward>(),
                     {.spec = [] {
                          // Four columns of 200 with three gaps of 24 take 872, which fits the
                          // panel's width of 980. The grid's anchors span the whole panel, so its
                          // last pair shrinks it relative to the panel and is not an absolute
                          // size.
                          return frame("Rewards", {980, 1300},
                                       {Ui::text({.id = "description", .rect = UiRect::top(80, 150), .text = "You received", .style = "heading"}),
                                        Ui::grid({.id = "grid",
                                                  .rect = {{0, 0}, {1, 1}, {0.5f, 1}, {0, -250}, {-60, -290}},
                                                  .cellSize = {200, 240},
                                                  .spacing = {24, 24},
                                                  .align = TextAnchor::UpperCenter,
                                                  .columns = 4}),
                                        UiPieces::closeButton()});
                      },
                      .bind = [](UiBindings& ui) {
                          auto* popup = ui.root().addComponent<PopupListPackageReward>();
                          animate(ui);
                          // The grid has no children in the spec. The popup gets the cell's
                          // template key and the grid's transform instead, which is what it needs
                          // to fill the grid with as many cells as there are rewards.
                          popup->cellTemplate = ILvPackageReward::kTemplate;
                          popup->gridLayout = ui.object("grid").transform();
                          popup->textDescription = &ui.get<Text>("description");
                          // The cast makes the object pointer and the member pointer name the same
                          // class, since close belongs to the base class Popup.
                          ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
                      }});
}

void registerOpenChest() {
    UiCatalogue::add(AssetLoader::getPathPopup<PopupOpenChest>(),
                     {.spec = [] {
                          // The three chest looks fill the same panel and only chestNormal starts
                          // active. The burst also starts inactive; at 700 it is larger than the
                          // 420 chest it sits over, and it takes no raycasts. This tree has no
                          // close button.
                          return frame("Opening...", {900, 900},
                                       {Ui::panel({.id = "chest",
                                                   .rect = UiRect::center({420, 420}),
                                                   .children = {Ui::image({.id = "chestNormal", .rect = UiRect::fill(), .color = Color::rgba8(150, 100, 50), .sprite = "chest normal"}),
                                                                Ui::image({.id = "chestSpecial", .rect = UiRect::fill(), .active = false, .color = Color::rgba8(150, 60, 200), .sprite = "chest special"}),
                                                                Ui::panel({.id = "chestOther", .rect = UiRect::fill(), .active = false})}}),
                                        Ui::image({.id = "fxExplosion", .rect = UiRect::center({700, 700}), .active = false,
                                                   .color = Color::rgba8(255, 240, 160, 180), .sprite = "burst", .raycastTarget = false})});
                      },
                      .bind = [](UiBindings& ui) {
                          auto* popup = ui.root().addComponent<PopupOpenChest>();
                          animate(ui);
                          // ItemNode3 sits on the parent of the three looks and holds one object
                          // per look, in the order normal, special, other. The popup keeps it as
                          // nodeChestModel and also keeps the parent object itself, so the chest
                          // can be handled as a whole.
                          auto* node = ui.object("chest").addComponent<ItemNode3>();
                          node->item1 = &ui.object("chestNormal");
                          node->item2 = &ui.object("chestSpecial");
                          node->item3 = &ui.object("chestOther");
                          popup->nodeChestModel = node;
                          popup->chest = &ui.object("chest");
                          popup->fxExplosion = &ui.object("fxExplosion");
                      }});
}

void registerPurchaseItem() {
    UiCatalogue::add(AssetLoader::getPathPopup<PopupPurchaseItem>(),
                     {.spec = [] {
                          // The price label starts blank, and the currency icon's panel is passed
                          // as an extra child, so it belongs to the button and moves with it.
                          return frame("Purchase", {800, 820},
                                       {Ui::panel({.id = "itemResourceContainer", .rect = UiRect::center({200, 200}, {0, 60})}),
                                        labelledButton("buttonPrice", "", UiRect::at({0.5f, 0}, {0, 60}, {360, 130}), Color::rgba8(67, 160, 71),
                                                       {Ui::panel({.id = "iconCurrency", .rect = UiRect::at({0, 0.5f}, {10, 0}, {100, 100})})}),
                                        UiPieces::closeButton()});
                      },
                      .bind = [](UiBindings& ui) {
                          auto* popup = ui.root().addComponent<PopupPurchaseItem>();
                          animate(ui);
                          popup->itemResourceContainer = ui.object("itemResourceContainer").transform();
                          // The button has to be bound first, because the popup's own
                          // iconCurrencyContainer is copied from it. Popup and button then share
                          // one transform, so an icon placed through either ends up in the same
                          // spot.
                          auto* price = bindLabelledButton<ButtonPrice>(ui, "buttonPrice");
                          price->iconCurrencyContainer = ui.object("iconCurrency").transform();
                          popup->iconCurrencyContainer = price->iconCurrencyContainer;
                          popup->buttonPrice = price;
                          // The listener goes straight onto the ButtonPrice that was just added
                          // here, while the ready-made close button is reached by its id through
                          // ui.onClick.
                          price->onClick.addListener(popup, &PopupPurchaseItem::onClickButtonPurchase);
                          ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
                      }});
}

void registerClaimReward() {
    UiCatalogue::add(AssetLoader::getPathPopup<PopupClaimReward>(),
                     {.spec = [] {
                          // All three icons are built at the same spot and start inactive, so
                          // nothing overlaps until one is switched on. They take no raycasts.
                          auto icon = [](std::string id, std::string sprite) {
                              return Ui::image({.id = std::move(id), .rect = UiRect::center({220, 220}, {0, 80}), .active = false,
                                                .sprite = std::move(sprite), .raycastTarget = false});
                          };
                          // The amount starts blank, and there is no close button: "OK" is the one
                          // button in this tree.
                          return frame("Claimed!", {800, 800},
                                       {icon("iconDiamond", "icon_Diamond"), icon("iconEnergy", "icon_Stamina"),
                                        icon("iconFreeAdTicket", "icon_FreeAdTicket"),
                                        Ui::text({.id = "textAmount", .rect = UiRect::center({600, 90}, {0, -100}), .text = "", .style = "value",
                                                  .align = TextAnchor::MiddleCenter}),
                                        UiPieces::button("buttonClaim", "OK", UiRect::at({0.5f, 0}, {0, 50}, {360, 120}))});
                      },
                      .bind = [](UiBindings& ui) {
                          auto* popup = ui.root().addComponent<PopupClaimReward>();
                          animate(ui);
                          // The icons are stored as objects and not as images, because it is their
                          // active state that has to change.
                          popup->iconDiamond = &ui.object("iconDiamond");
                          popup->iconEnergy = &ui.object("iconEnergy");
                          popup->iconFreeAdTicket = &ui.object("iconFreeAdTicket");
                          popup->textAmount = &ui.get<Text>("textAmount");
                          ui.onClick("buttonClaim", popup, &PopupClaimReward::onClick);
                      }});
}

// Every id inside starts with the given `id`, for example "heroPreviewStar0", so a tree can hold
// several previews without clashes. Build and bind must be given the same id. The shadow is a
// sibling of the content panel, so hiding the content does not hide the shadow. The health bar
// starts full and is for display only: no handle, no interaction.
UiNode heroPreviewNode(const std::string& id, UiRect rect) {
    std::vector<UiNode> stars = starRow(id + "Star", 3, 40);
    return Ui::image(
        {.id = id,
         .rect = rect,
         .color = kCell,
         .children = {Ui::image({.id = id + "Shadow", .rect = UiRect::at({0.5f, 0}, {0, 70}, {200, 40}), .color = Color::rgba8(0, 0, 0, 120), .raycastTarget = false}),
                      Ui::panel({.id = id + "Content",
                                 .rect = UiRect::fill(),
                                 .children = {Ui::panel({.id = id + "Figure", .rect = UiRect::center({10, 10}, {0, 10})}),
                                              Ui::text({.id = id + "Label", .rect = UiRect::top(90, 10), .text = "", .style = "body"}),
                                              Ui::hbox({.id = id + "Stars", .rect = UiRect::at({0.5f, 0}, {0, 110}, {150, 40}), .spacing = 4,
                                                        .align = TextAnchor::MiddleCenter, .children = stars}),
                                              Ui::slider({.id = id + "Hp", .rect = UiRect::bottom(24, 20), .value = 1, .handle = false,
                                                          .interactable = false})}})}});
}

// Resolves the ids made by heroPreviewNode by adding the same suffixes. The cell component must
// already exist; the caller adds it to the preview's node.
void bindHeroPreview(UiBindings& ui, ILvHeroPreview* cell, const std::string& id) {
    cell->container = &ui.object(id + "Content");
    cell->label = &ui.get<Text>(id + "Label");
    cell->shadow = &ui.get<Image>(id + "Shadow");
    cell->hpBar = &ui.get<Slider>(id + "Hp");
    cell->previewContainer = ui.object(id + "Figure").transform();
    cell->groupStar = &ui.object(id + "Stars");
    // Stars are appended in index order, so entry i is star i. The count of 3 must equal the one
    // passed to starRow in heroPreviewNode, and the list must be empty beforehand.
    for (int i = 0; i < 3; ++i) cell->listStar.emplace_back(&ui.get<Image>(id + "Star" + std::to_string(i)));
}

// Registers two entries: the cell for one hero that can be evolved, and the popup whose panel
// names that cell by key.
void registerEvolution() {
    UiCatalogue::add(kHeroEvoluableTemplate,
                     {.spec = [] {
                          // The preferred size repeats the rect because these cells go into a
                          // horizontal layout, which sizes its children by it. Three stars of 32
                          // with two gaps of 4 take 104 of the 200 width.
                          return Ui::image({.id = "frame",
                                            .rect = UiRect::center({200, 260}),
                                            .element = UiElement{.preferredWidth = 200, .preferredHeight = 260},
                                            .color = kCell,
                                            .children = {Ui::image({.id = "preview", .rect = UiRect::center({150, 150}, {0, 30}), .raycastTarget = false}),
                                                         Ui::image({.id = "elemental", .rect = UiRect::at({0, 1}, {8, -8}, {50, 50}), .raycastTarget = false}),
                                                         Ui::image({.id = "profession", .rect = UiRect::at({1, 1}, {-8, -8}, {50, 50}), .raycastTarget = false}),
                                                         Ui::text({.id = "power", .rect = UiRect::bottom(50, 40), .text = "", .style = "caption"}),
                                                         Ui::hbox({.id = "stars", .rect = UiRect::bottom(36, 4), .spacing = 4, .align = TextAnchor::MiddleCenter,
                                                                   .children = starRow("star", 3, 32)})}});
                      },
                      .bind = [](UiBindings& ui) {
                          auto* cell = ui.root().addComponent<ILvHeroEvoluable>();
                          cell->frame = &ui.get<Image>("frame");
                          cell->preview = &ui.get<Image>("preview");
                          cell->elemental = &ui.get<Image>("elemental");
                          cell->profession = &ui.get<Image>("profession");
                          cell->textPower = &ui.get<Text>("power");
                          // Plain "star" ids are enough here, as the cell is a template of its
                          // own, apart from the popup's tree.
                          for (int i = 0; i < 3; ++i) cell->listStar.emplace_back(&ui.get<Image>("star" + std::to_string(i)));
                      }});
    UiCatalogue::add(AssetLoader::getPathPopup<PopupEvolution>(),
                     {.spec = [] {
                          // The position in this array is also the value cast to EvolutionType in
                          // the bind below, so the texts must stay in the order of the enum.
                          const char* names[] = {"Random", "Same class", "Same element", "Legend"};
                          std::vector<UiNode> body{heroPreviewNode("heroPreview", UiRect::at({0.5f, 1}, {0, -160}, {300, 320}))};
                          // Builds one row per option, each id ending in the row number. Rows are
                          // 150 high and 170 apart, which leaves gaps of 20: they sit at -520,
                          // -690, -860 and -1030.
                          for (int i = 0; i < 4; ++i) {
                              const std::string n = std::to_string(i);
                              body.push_back(Ui::image(
                                  {.id = "option" + n,
                                   .rect = UiRect::at({0.5f, 1}, {0, -520.f - float(i) * 170.f}, {860, 150}),
                                   .color = kCell,
                                   .children = {Ui::image({.id = "icon" + n, .rect = UiRect::at({0, 0.5f}, {20, 0}, {100, 100}), .sprite = "evolution " + n,
                                                           .raycastTarget = false}),
                                                Ui::text({.id = "optionName" + n, .rect = UiRect::at({0, 0.5f}, {140, 0}, {340, 100}), .text = names[i],
                                                          .align = TextAnchor::MiddleLeft}),
                                                labelledButton("buttonPrice" + n, "0", UiRect::at({1, 0.5f}, {-150, 0}, {220, 110})),
                                                labelledButton("show" + n, "?", UiRect::at({1, 0.5f}, {-20, 0}, {110, 110}), Color::rgba8(52, 120, 220))}}));
                          }
                          // This panel starts inactive and comes after the option rows in child
                          // order. It scrolls sideways only, and its content is a horizontal
                          // layout with gaps of 16, ready to take the hero cells.
                          body.push_back(Ui::image({.id = "panelEvoluable",
                                                    .rect = UiRect::at({0.5f, 0}, {0, 40}, {900, 320}),
                                                    .active = false,
                                                    .color = Color::rgba8(20, 22, 32, 240),
                                                    .children = {Ui::scroll({.id = "evoluableScroll",
                                                                             .rect = UiRect::fill(20),
                                                                             .color = Color::clear(),
                                                                             .horizontal = true,
                                                                             .vertical = false,
                                                                             .content = UiLayout::horizontal(16, {}, TextAnchor::MiddleLeft)})}}));
                          body.push_back(UiPieces::closeButton());
                          return frame("Evolution", {960, 1640}, std::move(body));
                      },
                      .bind = [](UiBindings& ui) {
                          auto* popup = ui.root().addComponent<PopupEvolution>();
                          animate(ui);
                          // The preview component goes on the nested preview node and not on the
                          // popup's root, so it is added before its fields are bound and then
                          // handed to the popup.
                          auto* preview = ui.object("heroPreview").addComponent<ILvHeroPreview>();
                          bindHeroPreview(ui, preview, "heroPreview");
                          popup->heroPreview = preview;
                          auto* panel = ui.object("panelEvoluable").addComponent<PanelShowHeroesEvoluable>();
                          panel->prefab = kHeroEvoluableTemplate;
                          // "Content" is not an id from the spec: it is the object under the
                          // scroll view that holds its items, so it is looked up by name. The
                          // result is used without a null check, so the name has to match what the
                          // scroll view builds.
                          panel->content = ui.object("evoluableScroll").findDescendant("Content")->transform();
                          popup->panelShowHeroesEvoluable = panel;
                          // Four rows again, matching the loop in the spec. Each row gets its own
                          // ILvEvolution, which receives the clicks of both its buttons, so the
                          // handler knows the option from its own evolutionType.
                          for (int i = 0; i < 4; ++i) {
                              const std::string n = std::to_string(i);
                              auto* option = ui.object("option" + n).addComponent<ILvEvolution>();
                              option->evolutionType = EvolutionType(i);
                              option->icon = &ui.get<Image>("icon" + n);
                              option->buttonPrice = bindLabelledButton<ButtonText>(ui, "buttonPrice" + n);
                              option->buttonPrice->onClick.addListener(option, &ILvEvolution::onClickButtonEvolution);
                              // The "show" button is not stored anywhere; its listener is its
                              // whole wiring.
                              bindLabelledButton<ButtonText>(ui, "show" + n)->onClick.addListener(option, &ILvEvolution::onClickShowHeroEvoluable);
                              // Appended in row order, so the list index equals the evolution
                              // type's number.
                              popup->listILvEvolution.emplace_back(option);
                          }
                          ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
                      }});
}

void registerFairwellHero() {
    UiCatalogue::add(AssetLoader::getPathPopup<PopupFairwellHero>(),
                     {.spec = [] {
                          std::vector<UiNode> current;
                          // Lays six buttons out in three columns and two rows: i % 3 picks the
                          // column and i / 3, an integer division, the row. Button 4 lands in
                          // column 1, row 1, so x is 0 and y is -250. A column step of 290 against
                          // a width of 260 leaves 30 between buttons, and a row step of 250
                          // against 230 leaves 20.
                          for (int i = 0; i < 6; ++i)
                              current.push_back(labelledButton("release" + std::to_string(i), "",
                                                               UiRect::at({0.5f, 1}, {-290.f + float(i % 3) * 290.f, -float(i / 3) * 250.f}, {260, 230}),
                                                               Color::rgba8(150, 60, 60)));
                          // There is no close button: the buttons in this tree are the six for
                          // current heroes and the one for the newcomer. The farewell text starts
                          // fully transparent through its group's alpha of 0, and the reward group
                          // hangs below an anchor so that its position is relative to that anchor.
                          return frame(
                              "Party full",
                              {980, 1600},
                              {Ui::panel({.id = "groupTalk",
                                          .rect = UiRect::top(100, 140),
                                          .children = {Ui::text({.id = "talk", .rect = UiRect::fill(), .text = "Release one hero for diamonds", .style = "heading"})}}),
                               Ui::panel({.id = "root",
                                          .rect = UiRect::fill(),
                                          .children = {Ui::panel({.id = "layoutSpawnListCurrentHero", .rect = UiRect::at({0.5f, 1}, {0, -280}, {900, 500}),
                                                                  .children = std::move(current)}),
                                                       Ui::panel({.id = "layoutSpawnPurchasingHero",
                                                                  .rect = UiRect::at({0.5f, 0}, {0, 260}, {600, 300}),
                                                                  .children = {Ui::text({.id = "textNewHero", .rect = UiRect::top(140), .text = "", .style = "heading"}),
                                                                               labelledButton("releaseNew", "Release the newcomer",
                                                                                              UiRect::at({0.5f, 0}, {0, 0}, {560, 120}),
                                                                                              Color::rgba8(150, 60, 60))}}),
                                                       Ui::panel({.id = "layoutHeroSpinePreview", .rect = UiRect::at({0.5f, 0}, {0, 120}, {10, 10})})}}),
                               Ui::image({.id = "panelAcceptFairwell",
                                          .rect = UiRect::center({800, 300}),
                                          .color = Color::rgba8(20, 22, 32, 230),
                                          .children = {Ui::text({.id = "farewellText", .rect = UiRect::fill(20), .group = UiGroup{.alpha = 0},
                                                                 .text = "Farewell, friend!", .style = "heading"})}}),
                               Ui::text({.id = "textCompleteMove", .rect = UiRect::center({700, 90}, {0, -200}), .text = "Released", .style = "title"}),
                               // The reward slides 500 to the left and drops onto this anchor.
                               Ui::panel({.id = "rewardAnchor",
                                          .rect = UiRect::center({10, 10}, {300, -420}),
                                          .children = {Ui::image(
                                              {.id = "groupReward",
                                               .rect = UiRect::center({300, 120}, {0, 250}),
                                               .color = Color::rgba8(20, 22, 32, 230),
                                               .children = {Ui::image({.id = "rewardIcon", .rect = UiRect::at({0, 0.5f}, {10, 0}, {100, 100}),
                                                                       .sprite = "icon_Diamond", .raycastTarget = false}),
                                                            Ui::text({.id = "textReward", .rect = UiRect::at({1, 0.5f}, {-10, 0}, {170, 100}), .text = "",
                                                                      .style = "value"})}})}})});
                      },
                      .bind = [](UiBindings& ui) {
                          auto* popup = ui.root().addComponent<PopupFairwellHero>();
                          animate(ui);
                          popup->layoutSpawnListCurrentHero = ui.object("layoutSpawnListCurrentHero").transform();
                          popup->layoutSpawnPurchasingHero = ui.object("layoutSpawnPurchasingHero").transform();
                          popup->panelAcceptFairwell = ui.object("panelAcceptFairwell").transform();
                          popup->groupTalk = ui.object("groupTalk").transform();
                          // This is the child panel with the id "root", which holds the hero lists
                          // and the preview, and not the popup's own root object that ui.root()
                          // returns.
                          popup->root = ui.object("root").transform();
                          popup->layoutHeroSpinePreview = ui.object("layoutHeroSpinePreview").transform();
                          popup->textCompleteMove = ui.object("textCompleteMove").transform();
                          popup->groupReward = ui.object("groupReward").transform();
                          // Despite its name, this field takes a CanvasGroup. That component is on
                          // the text because the spec gives the node a `group`, so removing it
                          // there would leave nothing to find here.
                          popup->text = ui.object("farewellText").getComponent<CanvasGroup>();
                          popup->textReward = &ui.get<Text>("textReward");
                          popup->textNewHero = &ui.get<Text>("textNewHero");
                          // The count must match the six buttons built in the spec. Both lists
                          // grow in step, so entry i of listButton and of listHeroName belong to
                          // the same button.
                          for (int i = 0; i < 6; ++i) {
                              const std::string id = "release" + std::to_string(i);
                              auto* button = bindLabelledButton<ButtonText>(ui, id);
                              // ButtonReleaseHero shares the object with the ButtonText and
                              // carries the index, so the click handler can tell which of the six
                              // buttons was pressed.
                              auto* release = ui.object(id).addComponent<ButtonReleaseHero>();
                              release->index = i;
                              button->onClick.addListener(release, &ButtonReleaseHero::onClick);
                              popup->listButton.emplace_back(button);
                              // The button's own label doubles as the hero's name, so no separate
                              // text node exists for it.
                              popup->listHeroName.emplace_back(&ui.get<Text>(id + "Label"));
                          }
                          // The newcomer is not one of the six indexed heroes, so this click goes
                          // directly to the popup, without a ButtonReleaseHero.
                          bindLabelledButton<ButtonText>(ui, "releaseNew")
                              ->onClick.addListener(popup, &PopupFairwellHero::onClickButtonReleasePurchasingHero);
                      }});
}

void registerReviveHero() {
    UiCatalogue::add(ILvReviveHero::kTemplate,
                     {.spec = [] {
                          // The revive button's "0" is only a starting text; the label is reached
                          // through the bound button's m_Text.
                          return Ui::image({.id = "cell",
                                            .rect = UiRect::center({260, 340}),
                                            .color = kCell,
                                            .children = {Ui::image({.id = "heroPreview", .rect = UiRect::center({200, 200}, {0, 40}), .sprite = "hero",
                                                                    .raycastTarget = false}),
                                                         labelledButton("buttonRevive", "0", UiRect::bottom(90, 10))}});
                      },
                      .bind = [](UiBindings& ui) {
                          auto* cell = ui.root().addComponent<ILvReviveHero>();
                          cell->heroPreview = &ui.get<Image>("heroPreview");
                          cell->buttonRevive = bindLabelledButton<ButtonText>(ui, "buttonRevive");
                          // The cell listens to its own button, so with several cells on screen
                          // each click reaches the cell it belongs to.
                          cell->buttonRevive->onClick.addListener(cell, &ILvReviveHero::onClickRevive);
                      }});
}

} // namespace

// The calls do not depend on one another, because templates refer to each other by key and not by
// object. A new reward popup or cell needs its function called here, or its key never reaches the
// catalogue.
void registerRewardPopupTemplates() {
    registerRewardCell();
    registerListPackageReward();
    registerOpenChest();
    registerPurchaseItem();
    registerClaimReward();
    registerEvolution();
    registerFairwellHero();
    registerReviveHero();
}

} // namespace Keldo
