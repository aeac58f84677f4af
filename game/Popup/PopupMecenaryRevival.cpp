/*
 * Opens a popup that shows a revive cell for the heroes it is given. Registration adds two looks,
 * the cell's and the popup's, and each pairs a spec that names its nodes by id with a bind step
 * that looks those ids up, so an id has to change in both places at once. The show function opens
 * the popup first and then calls setData, which makes the cells under the bound layout.
 */
#include "Popup/PopupMecenaryRevival.h"

#include <utility>

#include "Popup/ILvReviveHero.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "engine/ui/Slider.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

using namespace Engine;

void PopupMecenaryRevival::setData(std::vector<std::shared_ptr<RHero>> listHero_) {
    listHero = std::move(listHero_);
    Transform* layout = layoutSpawn.get();
    // The list is already stored here, so a missing layout or template leaves listHero filled but
    // makes no cells.
    if (!layout || !Templates::has(iLvReviveHero)) return;
    for (const auto& hero : listHero) {
        GameObject* row = Templates::instantiate(iLvReviveHero, layout);
        if (auto* cell = row->getComponent<ILvReviveHero>()) cell->setData(hero);
    }
    // Runs once after the loop, so a single layout pass covers the new rows. A layout that is not
    // a RectTransform is skipped.
    if (auto* rect = dynamic_cast<RectTransform*>(layout)) layoutNow(rect);
}

namespace {

using namespace Keldo::Engine;
using namespace Keldo::PopupLook;

UiNode revivalSpec() {
    return frame("Revive heroes", {900, 1000},
                 {Ui::vbox({.id = "layoutSpawn", .rect = UiRect::fill(150), .spacing = 16, .align = TextAnchor::UpperCenter}),
                  UiPieces::closeButton()});
}

void bindRevival(UiBindings& ui) {
    auto* popup = bindPopup<PopupMecenaryRevival>(ui);
    popup->layoutSpawn = ui.object("layoutSpawn").transform();
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
}

} // namespace

void registerPopupMecenaryRevivalLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(ILvReviveHero::kTemplate,
                     {.spec = [] {
                          return Ui::image({.id = "cell",
                                            .rect = UiRect::center({260, 340}),
                                            .color = kRewardCell,
                                            .children = {Ui::image({.id = "heroPreview", .rect = UiRect::center({200, 200}, {0, 40}), .sprite = "hero",
                                                                    .raycastTarget = false}),
                                                         labelledButton("buttonRevive", "0", UiRect::bottom(90, 10))}});
                      },
                      .bind = [](UiBindings& ui) {
                          auto* cell = ui.root().addComponent<ILvReviveHero>();
                          cell->heroPreview = &ui.get<Image>("heroPreview");
                          cell->buttonRevive = bindLabelledButton<ButtonText>(ui, "buttonRevive");
                          // The listener is bound to this cell, so a tap reaches the hero that
                          // setData gave it.
                          cell->buttonRevive->onClick.addListener(cell, &ILvReviveHero::onClickRevive);
                      }});
    add<PopupMecenaryRevival>(revivalSpec, bindRevival);
}

Popup* showPopupMecenaryRevival(CanvasGlobal& canvas, std::vector<std::shared_ptr<RHero>> hero) {
    auto* popup = canvas.open<PopupMecenaryRevival>();
    // If open yields no popup, the heroes are not handed on and the caller gets null.
    if (popup) popup->setData(std::move(hero));
    return popup;
}

} // namespace Keldo
