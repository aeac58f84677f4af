/*
 * Lays out a row of card backs in a titled frame and puts an ILvRandomCard on each one when the
 * layout is bound. The layout and the binding both count kHeroCards + kMagicCards, so the ids
 * randomCard0 to randomCard2 exist on both sides. Opening goes through the canvas and then
 * setData.
 */
#include "Popup/PopupSacrificeForStrength.h"

#include <string>

#include "Game/Core/ILvHeroCard.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

namespace {
constexpr int kHeroCards = 2;
constexpr int kMagicCards = 1;
} // namespace

// Exchanges the references copied from the source popup for those of the copy. An empty list
// passes through unchanged.
void PopupSacrificeForStrength::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    layout = map.map(layout);
    for (auto& card : listRandomCard) card = map.map(card);
    for (auto& card : listHeroCard) card = map.map(card);
    for (auto& card : listMagicCard) card = map.map(card);
}

void registerPopupSacrificeForStrengthLook() {
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupSacrificeForStrength>(),
                     {.spec = [] {
                          std::vector<UiNode> cards;
                          for (int i = 0; i < kHeroCards + kMagicCards; ++i)
                              cards.push_back(Ui::image({.id = "randomCard" + std::to_string(i),
                                                         .rect = UiRect::center({220, 300}),
                                                         .element = UiElement{.preferredWidth = 220, .preferredHeight = 300},
                                                         .sprite = "card back",
                                                         .raycastTarget = false}));
                          // The row is as wide as three 220 cards and two gaps of 30, 720 in all.
                          // The 3 and the 2 are written out, so a change to the card counts must
                          // be carried over here.
                          return frame("Sacrifice for Strength", {1020, 760},
                                       {Ui::hbox({.id = "layout", .rect = UiRect::center({3 * 220 + 2 * 30, 320}, {0, -40}), .spacing = 30,
                                                  .align = TextAnchor::MiddleCenter, .children = std::move(cards)}),
                                        UiPieces::closeButton()});
                      },
                      .bind = [](UiBindings& ui) {
                          auto* popup = ui.root().addComponent<PopupSacrificeForStrength>();
                          animate(ui);
                          // Both limits are zero in a new popup, so they get their values here,
                          // from the same constants that set the number of cards.
                          popup->REWARD_HERO_CARD_LIMIT = kHeroCards;
                          popup->REWARD_MAGIC_CARD_LIMIT = kMagicCards;
                          popup->layout = ui.object("layout").transform();
                          for (int i = 0; i < kHeroCards + kMagicCards; ++i)
                              popup->listRandomCard.push_back(
                                  Ref<ILvRandomCard>(ui.object("randomCard" + std::to_string(i)).addComponent<ILvRandomCard>()));
                          ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
                      }});
}

Popup* showPopupSacrificeForStrength(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupSacrificeForStrength>();
    // When open gives null, setData is skipped and the caller receives the null.
    if (popup) popup->setData();
    return popup;
}

} // namespace Keldo
