/*
 * Lists three skins of one hero under a larger preview and lets the player put one on. setData
 * gives each cell its hero and skin number. A tap on a cell writes the choice to HeroRoster and
 * then tells the open popup, which redraws the cell worn before, the tapped cell and the preview.
 * Cells read their state from HeroRoster at each redraw, while currentSkinCell just remembers
 * which cell to redraw at the next change. Ids built from skin1 to skin3 tie skinSpec to bindSkin.
 */
#include "Popup/PopupSelectHeroSkin.h"

#include <string>

#include "AssetData/HeroAsset.h"
#include "Helper/HeroRoster.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

namespace {
// Skin art is drawn over the hero's own picture until each skin has its own.
Color skinTint(int skin) {
    // Skin 1 and any number without a case get white, which leaves the picture's colours as they
    // are.
    switch (skin) {
    case 2: return Color::rgba8(140, 190, 255);
    case 3: return Color::rgba8(255, 210, 110);
    default: return Color::white();
    }
}
// A level above zero is what counts as owning the hero.
bool heroOwned(int heroId) { return HeroRoster::heroLevelStore().getLevel(heroId, 0) > 0; }
} // namespace

// Skin 1 passes without asking the roster, so it counts as unlocked even for a hero the player
// does not own.
bool ILvHeroSkin::isUnlocked() const { return skinId == 1 || HeroRoster::isSkinUnlocked(heroId, skinId); }

void ILvHeroSkin::updateUi() {
    const bool unlocked = isUnlocked();
    if (markerPickedUp) markerPickedUp->setActive(HeroRoster::isSkinPickedUp(heroId, skinId));
    if (groupPrice) groupPrice->setActive(!unlocked);
    // The lock needs both a locked skin and a missing hero. For an owned hero a locked skin shows
    // its price group alone, and skin 1 shows neither.
    if (markerLocked) markerLocked->setActive(!unlocked && !heroOwned(heroId));
}

void ILvHeroSkin::onClick() {
    // Ownership is checked first because skin 1 is unlocked even without the hero and would
    // otherwise be put on.
    if (!heroOwned(heroId)) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(kNotOwnedToast, 1.5f);
        return;
    }
    // A locked skin of an owned hero ignores the tap; its price group already shows why.
    if (!isUnlocked()) return;
    HeroRoster::setPickedUpSkin(heroId, skinId);
    // The roster must be written before this call, because updateUi reads the picked skin back
    // from it to move the marker.
    if (PopupSelectHeroSkin* popup = PopupSelectHeroSkin::instance()) popup->onSkinChanged(this);
}

void ILvHeroSkin::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    markerPickedUp = map.map(markerPickedUp);
    groupPrice = map.map(groupPrice);
    markerLocked = map.map(markerLocked);
    icon = map.map(icon);
    textPrice = map.map(textPrice);
}

int PopupSelectHeroSkin::heroId() const { return heroAsset ? heroAsset->id : 0; }

void PopupSelectHeroSkin::setData(const HeroAsset* heroAsset_) {
    heroAsset = heroAsset_;
    // Cleared first, so a null hero, or a picked skin that has no cell, leaves no current cell
    // from an earlier hero.
    currentSkinCell = Ref<ILvHeroSkin>();
    if (!heroAsset) return;
    const int picked = HeroRoster::getPickedUpSkin(heroAsset->id);
    for (std::size_t i = 0; i < listSkinCell.size(); ++i) {
        ILvHeroSkin* cell = listSkinCell[i].get();
        if (!cell) continue;
        cell->heroId = heroAsset->id;
        // Skin numbers start at 1 and the list at 0, so the cell at index 2 is skin 3.
        cell->skinId = int(i) + 1;
        if (cell->icon) {
            cell->icon->setSprite(heroAsset->preview);
            cell->icon->setColor(skinTint(cell->skinId));
        }
        cell->updateUi();
        if (cell->skinId == picked) currentSkinCell = listSkinCell[i];
    }
    showPreview(picked);
}

void PopupSelectHeroSkin::showPreview(int skin) {
    // Stored before the early return, so previewedSkin() gives the requested skin even when there
    // is nothing to draw on.
    previewedSkin_ = skin;
    Transform* container = animPreviewContainer.get();
    if (!container || !heroAsset) return;
    // The name must match the image's id in skinSpec; without a match the picture is left as it
    // is.
    if (GameObject* preview = container->gameObject()->findChild("SkinPreview"))
        if (auto* image = preview->getComponent<Image>()) {
            image->setSprite(heroAsset->preview);
            image->setColor(skinTint(skin));
        }
}

void PopupSelectHeroSkin::onSkinChanged(ILvHeroSkin* cell) {
    // Tapping the skin already worn needs no redraw.
    if (!cell || cell == currentSkinCell.get()) return;
    // The old cell has to be reached before currentSkinCell is overwritten below. Its redraw turns
    // its marker off, since the roster now names another skin.
    if (ILvHeroSkin* previous = currentSkinCell.get()) previous->updateUi();
    cell->updateUi();
    showPreview(cell->skinId);
    currentSkinCell = Ref<ILvHeroSkin>(cell);
}

void PopupSelectHeroSkin::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    animPreviewContainer = map.map(animPreviewContainer);
    for (auto& r : listSkinCell) r = map.map(r);
    currentSkinCell = map.map(currentSkinCell);
}

namespace {
using namespace PopupLook;

UiNode skinSpec() {
    std::vector<UiNode> body{Ui::panel({.id = "animPreviewContainer", .rect = UiRect::at({0.5f, 1}, {0, -150}, {360, 360}),
                                        .children = {Ui::image({.id = "SkinPreview", .rect = UiRect::fill(), .raycastTarget = false})}}),
                             label("textGuide", "Tap a skin to wear it", UiRect::at({0.5f, 1}, {0, -530}, {800, 50}), "caption", 28)};
    // Cell centres fall at -280, 0 and 280, which leaves 30 between cells 250 wide.
    for (int i = 0; i < PopupSelectHeroSkin::kSkinCount; ++i) {
        const std::string id = "skin" + std::to_string(i + 1);
        body.push_back(Ui::button(
            {.id = id, .rect = UiRect::at({0.5f, 0}, {-280.f + 280.f * float(i), 120}, {250, 300}), .skin = "plain", .tint = kCell,
             .children = {Ui::image({.id = id + "Icon", .rect = UiRect::at({0.5f, 1}, {0, -16}, {180, 180}), .raycastTarget = false}),
                          label(id + "Name", "Skin " + std::to_string(i + 1), UiRect::at({0.5f, 0}, {0, 60}, {240, 40}), "caption", 26),
                          Ui::image({.id = id + "Picked", .rect = UiRect::at({1, 1}, {-8, -8}, {44, 44}), .color = Color::rgba8(90, 220, 90),
                                     .sprite = "check", .raycastTarget = false}),
                          Ui::panel({.id = id + "Price", .rect = UiRect::at({0.5f, 0}, {0, 12}, {240, 44}),
                                     .children = {label(id + "PriceText", "In the shop", UiRect::fill(), "caption", 24)}}),
                          Ui::image({.id = id + "Locked", .rect = UiRect::at({0.5f, 1}, {0, -70}, {60, 60}), .sprite = "lock icon",
                                     .raycastTarget = false})}}));
    }
    body.push_back(UiPieces::closeButton());
    return frame("Skins", {960, 1100}, std::move(body));
}

void bindSkin(UiBindings& ui) {
    auto* p = ui.root().addComponent<PopupSelectHeroSkin>();
    animate(ui);
    p->animPreviewContainer = Ref<Transform>(ui.object("animPreviewContainer").transform());
    for (int i = 0; i < PopupSelectHeroSkin::kSkinCount; ++i) {
        const std::string id = "skin" + std::to_string(i + 1);
        auto* cell = ui.object(id).addComponent<ILvHeroSkin>();
        cell->icon = ref<Image>(ui, id + "Icon");
        cell->markerPickedUp = Ref<GameObject>(&ui.object(id + "Picked"));
        cell->groupPrice = Ref<GameObject>(&ui.object(id + "Price"));
        cell->textPrice = ref<Text>(ui, id + "PriceText");
        cell->markerLocked = Ref<GameObject>(&ui.object(id + "Locked"));
        ui.onClick(id, cell, &ILvHeroSkin::onClick);
        // setData takes the skin number from the place in this list, so cells must be added from
        // skin1 upwards.
        p->listSkinCell.emplace_back(cell);
    }
    ui.onClick("close", static_cast<Popup*>(p), &Popup::close);
}
} // namespace

void registerPopupSelectHeroSkinLook() { PopupLook::add<PopupSelectHeroSkin>(&skinSpec, &bindSkin); }

Popup* showPopupSelectHeroSkin(CanvasGlobal& canvas, const HeroAsset* heroAsset) {
    auto* popup = canvas.open<PopupSelectHeroSkin>();
    if (popup) popup->setData(heroAsset);
    return popup;
}

} // namespace Keldo
