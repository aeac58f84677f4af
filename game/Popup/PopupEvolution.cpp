/*
 * Shows one hero with four ways to evolve it, and builds the look of that popup and of the small
 * hero cell used by its side panel. The catalogue entries are registered first;
 * showPopupEvolution() then opens the popup, where bind has already wired preview, panel and
 * options, and setData() passes the hero to them. The four options share a single panel for
 * listing heroes. Each option also gets a listener that closes the popup through a checked
 * reference.
 */
#include "Popup/PopupEvolution.h"

#include "Game/Core/Player.h"
#include "Game/Core/RHero.h"
#include "Popup/ILvEvolution.h"
#include "Popup/ILvHeroPreview.h"
#include "engine/scene/GameObject.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "engine/ui/Slider.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

void PopupEvolution::remapReferences(const CloneMap& map) {
    for (auto& o : listILvEvolution) o = map.map(o);
    heroPreview = map.map(heroPreview);
    panelShowHeroesEvoluable = map.map(panelShowHeroesEvoluable);
}

// Expects the options, panel and preview to be bound already. Any of them may be missing, in which
// case it is skipped.
void PopupEvolution::setData(RHero* hero_) {
    hero = hero_;
    // Callers pass a raw pointer, while the options and the preview take a shared one, so the
    // owner is looked up in the player's hero list. held stays empty when hero is null, has no
    // player or is not in that list, and the empty pointer is what gets passed on.
    std::shared_ptr<RHero> held;
    if (hero && hero->player())
        for (const auto& h : hero->player()->listHero)
            if (h.get() == hero) held = h;
    // The panel is closed before a new hero is set, so a list opened earlier doesn't stay up
    // beside the new data.
    if (PanelShowHeroesEvoluable* panel = panelShowHeroesEvoluable.get()) panel->Close();
    // The listeners are stored in the options and run later, so they capture a Ref and test it
    // instead of relying on a bare this.
    Ref<PopupEvolution> self(this);
    for (const auto& ref : listILvEvolution)
        if (ILvEvolution* option = ref.get()) {
            option->setData(panelShowHeroesEvoluable, held);
            option->setListenerOnClickEvolutionEvent([self] {
                if (PopupEvolution* popup = self.get()) popup->close();
            });
        }
    if (ILvHeroPreview* preview = heroPreview.get()) preview->setData(held);
}

namespace {

using namespace Keldo::Engine;
using namespace Keldo::PopupLook;

// Used both to register the cell and as the panel's prefab name, so the two can't drift apart.
constexpr const char* kHeroEvoluableTemplate = "Ui/ILvHeroEvoluable";

// Every child id starts with the given id, which keeps them apart from the other ids in the same
// popup. bindHeroPreview() looks them up by the same endings, so a change to an ending here has to
// be made there too. The shadow lies beside the Content panel, not inside it, and the health
// slider has no handle and takes no input.
UiNode heroPreviewNode(const std::string& id, UiRect rect) {
    // Three stars of 40 with two gaps of 4 need 128 units, which fits the 150 wide star box below.
    std::vector<UiNode> stars = starRow(id + "Star", 3, 40);
    return Ui::image(
        {.id = id,
         .rect = rect,
         .color = kRewardCell,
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

// Fills the cell's references from the nodes heroPreviewNode() made with the same id. For the id
// heroPreview, the stars are read as heroPreviewStar0 to heroPreviewStar2, in that order in
// listStar.
void bindHeroPreview(UiBindings& ui, ILvHeroPreview* cell, const std::string& id) {
    cell->container = &ui.object(id + "Content");
    cell->label = &ui.get<Text>(id + "Label");
    cell->shadow = &ui.get<Image>(id + "Shadow");
    cell->hpBar = &ui.get<Slider>(id + "Hp");
    // Figure is only a 10 by 10 panel: it marks where the hero figure goes and does not set its
    // size.
    cell->previewContainer = ui.object(id + "Figure").transform();
    cell->groupStar = &ui.object(id + "Stars");
    for (int i = 0; i < 3; ++i) cell->listStar.emplace_back(&ui.get<Image>(id + "Star" + std::to_string(i)));
}

} // namespace

void registerPopupEvolutionLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(kHeroEvoluableTemplate,
                     {.spec = [] {
                          // The preferred size repeats the rectangle's 200 by 260 because the
                          // cells are placed in a horizontal layout, which sizes its children by
                          // their layout element.
                          return Ui::image({.id = "frame",
                                            .rect = UiRect::center({200, 260}),
                                            .element = UiElement{.preferredWidth = 200, .preferredHeight = 260},
                                            .color = kRewardCell,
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
                          // The count of 3 must match the starRow() call in the spec, since each
                          // star is fetched by its number.
                          for (int i = 0; i < 3; ++i) cell->listStar.emplace_back(&ui.get<Image>("star" + std::to_string(i)));
                      }});
    UiCatalogue::add(AssetLoader::getPathPopup<PopupEvolution>(),
                     {.spec = [] {
                          // The position in this array is also the number in the option's node
                          // ids, its icon name and the EvolutionType cast in bind. Entry 2, for
                          // example, is labelled Same element, shows the sprite evolution 2 and
                          // acts as EvolutionType(2), so reordering the names alone would put a
                          // label on the wrong action.
                          const char* names[] = {"Random", "Same class", "Same element", "Legend"};
                          std::vector<UiNode> body{heroPreviewNode("heroPreview", UiRect::at({0.5f, 1}, {0, -160}, {300, 320}))};
                          // Rows are 150 high at steps of 170, leaving gaps of 20: option 0 sits
                          // at -520 and option 3 at -1030.
                          for (int i = 0; i < 4; ++i) {
                              const std::string n = std::to_string(i);
                              body.push_back(Ui::image(
                                  {.id = "option" + n,
                                   .rect = UiRect::at({0.5f, 1}, {0, -520.f - float(i) * 170.f}, {860, 150}),
                                   .color = kRewardCell,
                                   .children = {Ui::image({.id = "icon" + n, .rect = UiRect::at({0, 0.5f}, {20, 0}, {100, 100}), .sprite = "evolution " + n,
                                                           .raycastTarget = false}),
                                                Ui::text({.id = "optionName" + n, .rect = UiRect::at({0, 0.5f}, {140, 0}, {340, 100}), .text = names[i],
                                                          .align = TextAnchor::MiddleLeft}),
                                                labelledButton("buttonPrice" + n, "0", UiRect::at({1, 0.5f}, {-150, 0}, {220, 110})),
                                                labelledButton("show" + n, "?", UiRect::at({1, 0.5f}, {-20, 0}, {110, 110}), Color::rgba8(52, 120, 220))}}));
                          }
                          // Starts inactive, so the hero list is hidden when the popup opens. It
                          // scrolls sideways only, and its content is laid out in a row with 16
                          // units between cells.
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
                          auto* preview = ui.object("heroPreview").addComponent<ILvHeroPreview>();
                          bindHeroPreview(ui, preview, "heroPreview");
                          popup->heroPreview = preview;
                          auto* panel = ui.object("panelEvoluable").addComponent<PanelShowHeroesEvoluable>();
                          panel->prefab = kHeroEvoluableTemplate;
                          // The panel needs the inner Content object, which carries the row layout
                          // and moves when scrolled, not the scroll object itself. The search
                          // starts at evoluableScroll, so nothing of that name elsewhere in the
                          // popup can be picked up.
                          panel->content = ui.object("evoluableScroll").findDescendant("Content")->transform();
                          popup->panelShowHeroesEvoluable = panel;
                          // The panel is bound once outside this loop, and setData() later gives
                          // that same panel to all four options. The loop count must equal the
                          // number of option rows in the spec.
                          for (int i = 0; i < 4; ++i) {
                              const std::string n = std::to_string(i);
                              auto* option = ui.object("option" + n).addComponent<ILvEvolution>();
                              option->evolutionType = EvolutionType(i);
                              option->icon = &ui.get<Image>("icon" + n);
                              // This button is kept in the option as well as wired to a click, so
                              // its label, 0 in the spec, can be changed later. The show button
                              // below is only wired, and its label stays a question mark.
                              option->buttonPrice = bindLabelledButton<ButtonText>(ui, "buttonPrice" + n);
                              option->buttonPrice->onClick.addListener(option, &ILvEvolution::onClickButtonEvolution);
                              bindLabelledButton<ButtonText>(ui, "show" + n)->onClick.addListener(option, &ILvEvolution::onClickShowHeroEvoluable);
                              popup->listILvEvolution.emplace_back(option);
                          }
                          // The cast gives the target the same class as the member pointer,
                          // because close() belongs to Popup.
                          ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
                      }});
}

// setData() has to follow open(), as the options it fills are created and bound while the look is
// built. When nothing opens, null is returned and the hero is left untouched.
Popup* showPopupEvolution(CanvasGlobal& canvas, RHero* hero) {
    auto* popup = canvas.open<PopupEvolution>();
    if (popup) popup->setData(hero);
    return popup;
}

} // namespace Keldo
