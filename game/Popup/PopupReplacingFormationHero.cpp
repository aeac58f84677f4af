#include "Popup/PopupReplacingFormationHero.h"

#include <string>

#include "Helper/HeroRoster.h"
#include "Popup/LobbyHeroCells.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

// Only the frame: nothing hands the popup the formation to show, so its cells stay empty.
void PopupReplacingFormationHero::setData(const HeroAsset* inputHero_) {
    inputHero = inputHero_;
    for (auto& cell : listCell)
        if (cell) cell->gameObject()->setActive(false);
}

void PopupReplacingFormationHero::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    for (auto& r : listCell) r = map.map(r);
}

namespace {
using namespace PopupLook;

UiNode replacingSpec() {
    std::vector<UiNode> body{label("textGuide", "Choose the hero to replace", UiRect::at({0.5f, 1}, {0, -150}, {800, 50}), "body", 32)};
    for (int i = 0; i < HeroRoster::kFormationSlots; ++i) {
        const std::string id = "formationHero" + std::to_string(i);
        body.push_back(Ui::button({.id = id, .rect = UiRect::at({0.5f, 1}, {-260.f + 260.f * float(i % 3), -230.f - 250.f * float(i / 3)}, {230, 230}), .active = false,
                                   .skin = "plain", .tint = kCell,
                                   .children = {Ui::image({.id = id + "Picture", .rect = UiRect::fill(20), .raycastTarget = false}),
                                                label(id + "Level", "", UiRect::bottom(40, 4), "caption", 26),
                                                Ui::image({.id = id + "Alarm", .rect = UiRect::at({1, 1}, {-6, -6}, {28, 28}),
                                                           .color = Color::rgba8(230, 40, 40), .sprite = "dot", .raycastTarget = false})}}));
    }
    body.push_back(UiPieces::closeButton());
    return frame("Formation", {900, 900}, std::move(body));
}

void bindReplacing(UiBindings& ui) {
    auto* p = ui.root().addComponent<PopupReplacingFormationHero>();
    animate(ui);
    for (int i = 0; i < HeroRoster::kFormationSlots; ++i) {
        const std::string id = "formationHero" + std::to_string(i);
        auto* cell = ui.object(id).addComponent<ILvReplacingFormationHero>();
        cell->frame = ref<Image>(ui, id + "Picture");
        cell->textLevel = ref<Text>(ui, id + "Level");
        cell->markerAlarm = Ref<GameObject>(&ui.object(id + "Alarm"));
        ui.onClick(id, static_cast<ILvLobbyHeroBase*>(cell), &ILvLobbyHeroBase::onClick);
        p->listCell.emplace_back(cell);
    }
    ui.onClick("close", static_cast<Popup*>(p), &Popup::close);
}
} // namespace

void registerPopupReplacingFormationHeroLook() { PopupLook::add<PopupReplacingFormationHero>(&replacingSpec, &bindReplacing); }

void showPopupReplacingFormationHero(CanvasGlobal& canvas, const HeroAsset* heroAsset) {
    auto* popup = canvas.open<PopupReplacingFormationHero>();
    if (popup) popup->setData(heroAsset);
}

} // namespace Keldo
