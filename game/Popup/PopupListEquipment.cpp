/*
 * Lists equipment cells and shows the name, effect and icon of the selected one. A click travels
 * from the cell to the popup through its static instance, and the popup fills the effect panel and
 * then tells the cell to mark itself. The selected cell is kept in one static reference shared by
 * the cells, which is how the previous marker gets cleared.
 */
#include "Popup/PopupListEquipment.h"

#include "AssetData/EquipmentAsset.h"
#include "Helper/EquipmentForge.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

// The effect text is computed by EquipmentForge at the moment of the call, so a later change to
// the equipment shows after another setData.
void PanelEquipmentEffect::setData(const EquipmentAsset& equipment) {
    if (textName) textName->setText(equipment.displayName);
    if (textEffect) textEffect->setText(EquipmentForge::getEquipmentEffect(equipment));
    if (icon) icon->setSprite(equipment.icon);
}

void PanelEquipmentEffect::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    textName = map.map(textName);
    textEffect = map.map(textEffect);
    frame = map.map(frame);
    icon = map.map(icon);
}

// Puts a piece into the cell and clears the marker, so a reused cell does not look selected. The
// shared selection itself is not changed here.
void ILvEquipment::setEquipment(const EquipmentAsset* equipment) {
    equipmentAsset = equipment;
    if (icon && equipment) icon->setSprite(equipment->icon);
    if (markerSelecting) markerSelecting->setActive(false);
}

// The cell does not select itself: going through the popup keeps the effect panel and the marker
// in step. Without a popup the click does nothing.
void ILvEquipment::onClick() {
    if (PopupListEquipment* popup = PopupListEquipment::instance()) popup->onSelectItem(this);
}

// Clears the old marker before setting the new one. Selecting the same cell twice skips the first
// step and leaves its marker on.
void ILvEquipment::setSelecting() {
    if (ILvEquipment* previous = selected_.get(); previous && previous != this && previous->markerSelecting)
        previous->markerSelecting->setActive(false);
    if (markerSelecting) markerSelecting->setActive(true);
    selected_ = Ref<ILvEquipment>(this);
}

void ILvEquipment::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    frame = map.map(frame);
    icon = map.map(icon);
    markerSelecting = map.map(markerSelecting);
}

// Makes this popup the one that cell clicks are sent to.
void PopupListEquipment::onCreate() {
    Popup::onCreate();
    instance_ = Ref<PopupListEquipment>(this);
}

// Cells have to be in listEquipmentCell before this runs, because the first one is selected here
// and the choice between effect panel and empty notice is made here.
void PopupListEquipment::onStart() {
    if (!listEquipmentCell.empty() && listEquipmentCell.front()) onSelectItem(listEquipmentCell.front().get());
    if (nodePanelEffect_NoEquipment) nodePanelEffect_NoEquipment->setPositive(!listEquipmentCell.empty());
}

// A cell without an asset still becomes the selected one, but the panel keeps its earlier content.
void PopupListEquipment::onSelectItem(ILvEquipment* cell) {
    if (!cell) return;
    if (panelEquipmentEffect && cell->equipmentAsset) panelEquipmentEffect->setData(*cell->equipmentAsset);
    cell->setSelecting();
}

void PopupListEquipment::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    panelEquipmentEffect = map.map(panelEquipmentEffect);
    nodePanelEffect_NoEquipment = map.map(nodePanelEffect_NoEquipment);
    // The list holds references too, so each element is redirected to the clone's cell.
    for (auto& r : listEquipmentCell) r = map.map(r);
}

namespace {
using namespace PopupLook;

// The effect panel and the "No equipment yet" label are alternatives switched by the ItemNode. In
// the grid, five cells fit in a row: 5 * 150 + 4 * 12 = 798 of 800.
UiNode listEquipmentSpec() {
    return frame("Equipment", {900, 1000},
                 {Ui::panel({.id = "panelEffect", .rect = UiRect::at({0.5f, 1}, {0, -160}, {800, 400}),
                             .children = {Ui::image({.id = "effectFrame", .rect = UiRect::at({0, 1}, {0, 0}, {180, 180}), .color = kCell,
                                                     .raycastTarget = false,
                                                     .children = {Ui::image({.id = "effectIcon", .rect = UiRect::fill(16), .raycastTarget = false})}}),
                                          label("effectName", "", UiRect::at({0, 1}, {210, -10}, {580, 60}), "bodyLeft", 36),
                                          label("effectText", "", UiRect::at({0, 1}, {210, -80}, {580, 200}), "bodyLeft", 28)}}),
                  label("textNoEquipment", "No equipment yet", UiRect::at({0.5f, 1}, {0, -300}, {800, 60}), "body", 34),
                  Ui::grid({.id = "equipmentList", .rect = UiRect::at({0.5f, 0}, {0, 60}, {800, 360}), .cellSize = {150, 150}, .spacing = {12, 12}}),
                  UiPieces::closeButton()});
}

void bindListEquipment(UiBindings& ui) {
    auto* p = ui.root().addComponent<PopupListEquipment>();
    animate(ui);
    auto* effect = ui.object("panelEffect").addComponent<PanelEquipmentEffect>();
    effect->textName = ref<Text>(ui, "effectName");
    effect->textEffect = ref<Text>(ui, "effectText");
    effect->frame = ref<Image>(ui, "effectFrame");
    effect->icon = ref<Image>(ui, "effectIcon");
    p->panelEquipmentEffect = Ref<PanelEquipmentEffect>(effect);
    // The ItemNode sits on the very panel it switches as its positive item; the label outside that
    // panel is the negative one.
    auto* node = ui.object("panelEffect").addComponent<ItemNode>();
    node->itemPositive = Ref<GameObject>(&ui.object("panelEffect"));
    node->itemNegative = Ref<GameObject>(&ui.object("textNoEquipment"));
    p->nodePanelEffect_NoEquipment = Ref<ItemNode>(node);
    ui.onClick("close", static_cast<Popup*>(p), &Popup::close);
}
} // namespace

// Must run before showPopupListEquipment, which opens the popup by its type.
void registerPopupListEquipmentLook() { PopupLook::add<PopupListEquipment>(&listEquipmentSpec, &bindListEquipment); }

Popup* showPopupListEquipment(CanvasGlobal& canvas) { return canvas.open<PopupListEquipment>(); }

} // namespace Keldo
