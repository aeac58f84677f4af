/*
 * Lets the player choose which formation slot a new hero takes. setData shows the hero and fills
 * one cell per slot, giving each cell its slotIndex. onCellChosen reads that index back, checks
 * ownership, writes the hero into the roster's formation, announces the change and closes the
 * popup. The cell order made in bindReplacing is therefore the slot order throughout.
 */
#include "Popup/PopupReplacingFormationHero.h"

#include <string>

#include "Helper/HeroRoster.h"
#include "Popup/LobbyHeroCells.h"
#include "Popup/PopupLook.h"
#include "AssetData/HeroAsset.h"
#include "Helper/LevelStore.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

// A null hero leaves the picture and title as they are but still fills the cells; onCellChosen
// then refuses the choice.
void PopupReplacingFormationHero::setData(const HeroAsset* inputHero_) {
    inputHero = inputHero_;
    if (inputHero) {
        if (iconInputHero) iconInputHero->setSprite(inputHero->preview);
        if (textInputHero) textInputHero->setText(inputHero->displayName + " joins the team");
    }
    std::vector<HeroAsset*> slots;
    // Before the roster is published the list stays empty, so the cells all read as empty slots.
    if (HeroRoster::isPublished()) slots = HeroRoster::heroFormation().listSlottedAsset();
    for (std::size_t i = 0; i < listCell.size(); ++i) {
        ILvReplacingFormationHero* cell = listCell[i].get();
        if (!cell) continue;
        // Cells beyond the slotted list get a null hero: with three entries, the cell at index 3
        // is labelled Empty. It stays active, so an empty slot can be chosen too.
        const HeroAsset* hero = i < slots.size() ? slots[i] : nullptr;
        cell->slotIndex = int(i);
        cell->gameObject()->setActive(true);
        cell->setData(hero);
        if (i < listTextName.size() && listTextName[i]) listTextName[i]->setText(hero ? hero->displayName : "Empty");
    }
}

void PopupReplacingFormationHero::onCellChosen(ILvReplacingFormationHero* cell) {
    if (!cell || !inputHero || !HeroRoster::isPublished() || !canGrant()) return;
    // A hero without a stored level reads as 0 and counts as not owned. The toast leaves the popup
    // open and the formation untouched.
    if (HeroRoster::heroLevelStore().getLevel(inputHero->id, 0) <= 0) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(kNotOwnedToast, 1.5f);
        return;
    }
    HeroAsset* hero = HeroRoster::getHeroAsset(inputHero->id);
    const int index = cell->slotIndex;
    // takeGrant stands last so that it is reached only with a known hero and an index inside the
    // formation; a failed check before it takes nothing.
    if (!hero || index < 0 || index >= HeroRoster::kFormationSlots || !takeGrant()) return;
    // Held by reference, since the edits must reach the roster's own formation. With two entries
    // stored and slot 4 chosen, the loop below appends three nulls, which makes five entries and
    // index 4 valid.
    auto& formation = HeroRoster::heroFormation();
    // A slot past the stored list is an empty one.
    while (formation.listCurrentAsset.size() <= std::size_t(index)) formation.listCurrentAsset.push_back(nullptr);
    formation.replace(index, hero); // saved; a hero already in the formation swaps places
    OnHeroReplacedEvent replaced{index};
    // Sent after the replacement, so a listener that reads the formation finds the new hero in
    // place.
    EventBus::TriggerEvent(replaced);
    close();
}

// The cells and names belong to the popup's own objects, so a copy has to be pointed at its own
// set, or it would fill the cells of its source.
void PopupReplacingFormationHero::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    for (auto& r : listCell) r = map.map(r);
    for (auto& r : listTextName) r = map.map(r);
    iconInputHero = map.map(iconInputHero);
    textInputHero = map.map(textInputHero);
}

namespace {
using namespace PopupLook;

UiNode replacingSpec() {
    std::vector<UiNode> body{Ui::image({.id = "iconInputHero", .rect = UiRect::at({0.5f, 1}, {-250, -130}, {120, 120}), .raycastTarget = false}),
                             label("textInputHero", "", UiRect::at({0.5f, 1}, {70, -150}, {500, 60}), "heading", 34),
                             label("textGuide", "Choose the hero to replace", UiRect::at({0.5f, 1}, {0, -270}, {800, 50}), "body", 30)};
    // Three cells go in a row: i % 3 gives the column and the whole-number i / 3 the row. Slot 4
    // lands at x = -270 + 270 = 0 and y = -340 - 290 = -630. The steps of 270 and 290 leave gaps
    // of 20 around cells of 250 by 270. Cells start inactive until setData turns them on.
    for (int i = 0; i < HeroRoster::kFormationSlots; ++i) {
        const std::string id = "formationHero" + std::to_string(i);
        body.push_back(Ui::button({.id = id, .rect = UiRect::at({0.5f, 1}, {-270.f + 270.f * float(i % 3), -340.f - 290.f * float(i / 3)}, {250, 270}),
                                   .active = false, .skin = "plain", .tint = kCell,
                                   .children = {Ui::image({.id = id + "Picture", .rect = UiRect::at({0.5f, 1}, {0, -16}, {180, 180}),
                                                           .raycastTarget = false}),
                                                label(id + "Name", "", UiRect::bottom(44, 14), "body", 28),
                                                label(id + "Level", "", UiRect::at({0, 1}, {8, -8}, {90, 36}), "caption", 24),
                                                Ui::image({.id = id + "Alarm", .rect = UiRect::at({1, 1}, {-6, -6}, {28, 28}),
                                                           .color = Color::rgba8(230, 40, 40), .sprite = "dot", .raycastTarget = false})}}));
    }
    body.push_back(UiPieces::closeButton());
    return frame("Formation", {900, 1020}, std::move(body));
}

void bindReplacing(UiBindings& ui) {
    auto* p = ui.root().addComponent<PopupReplacingFormationHero>();
    animate(ui);
    p->iconInputHero = ref<Image>(ui, "iconInputHero");
    p->textInputHero = ref<Text>(ui, "textInputHero");
    for (int i = 0; i < HeroRoster::kFormationSlots; ++i) {
        const std::string id = "formationHero" + std::to_string(i);
        auto* cell = ui.object(id).addComponent<ILvReplacingFormationHero>();
        cell->frame = ref<Image>(ui, id + "Picture");
        cell->textLevel = ref<Text>(ui, id + "Level");
        cell->markerAlarm = Ref<GameObject>(&ui.object(id + "Alarm"));
        // The cast gives the receiver the same class as the member function, which is declared on
        // the base.
        ui.onClick(id, static_cast<ILvLobbyHeroBase*>(cell), &ILvLobbyHeroBase::onClick);
        p->listCell.emplace_back(cell);
        // The name goes into a list of its own, parallel to listCell, so each pass must add one
        // entry to both.
        p->listTextName.push_back(ref<Text>(ui, id + "Name"));
    }
    ui.onClick("close", static_cast<Popup*>(p), &Popup::close);
}
} // namespace

void registerPopupReplacingFormationHeroLook() { PopupLook::add<PopupReplacingFormationHero>(&replacingSpec, &bindReplacing); }

// The cells are inactive and without data until setData runs, so it follows directly on opening.
void showPopupReplacingFormationHero(CanvasGlobal& canvas, const HeroAsset* heroAsset) {
    auto* popup = canvas.open<PopupReplacingFormationHero>();
    if (popup) popup->setData(heroAsset);
}

} // namespace Keldo
