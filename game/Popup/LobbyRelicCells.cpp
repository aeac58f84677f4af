/*
 * Fills the lobby's relic page: a list of cells made from the relic data, the formation's slot
 * views, and a panel for the selected relic. A tap on an owned cell hands its relic to the panel,
 * which raises events that make the cells redraw their marks. Equipping changes the formation in
 * RelicRoster first, then redraws the slots and the panel directly, and last raises
 * OnRelicDataChanged for the cells. Levels, costs and spare cards are read from RelicRoster again
 * on a redraw, and the cells, the slot list and the panel skip redrawing until it is published.
 */
#include "Popup/LobbyRelicCells.h"

#include <algorithm>
#include <string>

#include "AssetData/PersistenceAsset.h"
#include "AssetData/RelicAsset.h"
#include "Helper/RelicRoster.h"
#include "Helper/TextFormat.h"
#include "Popup/LobbyHeroCells.h"
#include "Popup/PopupInfoArtifact.h"
#include "Popup/LobbyWidgets.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace Keldo {

using namespace Engine;

namespace {
using LobbyWidgets::setText;
using LobbyWidgets::show;
using LobbyWidgets::toast;
// A level of 0 or less is treated as "not owned" by the callers here.
int relicLevel(const RelicAsset& relic) { return RelicRoster::getRelicLevel(relic); }
bool isEquipped(const RelicAsset& relic) { return RelicRoster::relicFormation().isPickedUp(&relic); }
// Cells keep const pointers, while the formation and OnRelicDataChanged are given the roster's own
// asset, so it is looked up again by id. Null stays null.
RelicAsset* mutableRelic(const RelicAsset* relic) { return relic ? RelicRoster::getRelicAsset(relic->id) : nullptr; }
} // namespace

// --- ILvLobbyRelic ---

void ILvLobbyRelic::setData(const RelicAsset* relic) {
    // Null only clears the pointer: the visuals keep their last state, and updateUi() and
    // onClick() then return early.
    relicAsset = relic;
    if (!relic) return;
    gameObject()->setName("RelicCell" + std::to_string(relic->id));
    if (icon) icon->setSprite(relic->icon);
    updateUi();
}

void ILvLobbyRelic::updateUi() {
    if (!relicAsset || !RelicRoster::isPublished()) return;
    const int level = relicLevel(*relicAsset);
    // Cached for onClick(), so a tap is judged by the ownership seen at the last redraw.
    isOwned = level > 0;
    if (textLevel) {
        textLevel->gameObject()->setActive(isOwned);
        textLevel->setText(TextFormat::formatLevel(level, "Lv."));
    }
    if (textName) {
        textName->setText(relicAsset->displayName);
        textName->setColor(isOwned ? Color::white() : Color{0.5f, 0.5f, 0.5f, 1.f});
    }
    const int cost = RelicRoster::getUpgradeCardCost(*relicAsset);
    const int spare = RelicRoster::reservedCards().getReservedCards(relicAsset->id);
    if (sliderReservedCard) sliderReservedCard->setData(cost, spare);
    // Enough cards alone do not light the marker. With a cost of 10, an owned relic with 12 spare
    // cards shows it, one with 9 does not, and a relic not owned stays dark even with 12.
    show(markerUpgradable, isOwned && spare >= cost);
    show(markerLocked, !isOwned);
    if (icon) icon->setTint(isOwned ? Color::white() : Color::rgba8(110, 110, 110));
    updateUiMarkerUpgradable();
}

// The cheap part of the redraw: it sets the picked-up mark and the selection frame only, while
// markerUpgradable itself is set in updateUi(). It depends on the formation and on the
// selected-relic panel, so it must run again when either changes.
void ILvLobbyRelic::updateUiMarkerUpgradable() {
    if (!RelicRoster::isPublished()) return;
    if (relicAsset) show(markPickedUp, isEquipped(*relicAsset));
    const UiLobbySelectedRelic* selected = UiLobbySelectedRelic::instance();
    show(frameSelecting, relicAsset && selected && selected->relicAsset && selected->relicAsset->id == relicAsset->id);
}

void ILvLobbyRelic::onClick() {
    if (!relicAsset) return;
    if (!isOwned) {
        toast(kNotOwnedToast);
        return;
    }
    // The panel takes the relic before the popup opens; its setData() raises the event that moves
    // the selection frame to this cell.
    if (UiLobbySelectedRelic* panel = UiLobbySelectedRelic::instance()) panel->setData(relicAsset);
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupInfoArtifact(*canvas, relicAsset);
}

// A change to another relic, or an event without one, leaves this cell's level and cards as they
// are, so only the marks are checked again.
void ILvLobbyRelic::OnEvent(OnRelicDataChanged e) {
    if (relicAsset && e.relicAsset && e.relicAsset->id == relicAsset->id) updateUi();
    else updateUiMarkerUpgradable();
}

void ILvLobbyRelic::onEnable() {
    EventListenerExtensions::StartEventListener<OnRelicDataChanged>(this);
    EventListenerExtensions::StartEventListener<OnFormationIdChangedEvent>(this);
    // Events raised while the cell was disabled did not reach it, so it catches up here.
    if (relicAsset) updateUi();
}

void ILvLobbyRelic::onDisable() {
    EventListenerExtensions::StopEventListener<OnRelicDataChanged>(this);
    EventListenerExtensions::StopEventListener<OnFormationIdChangedEvent>(this);
}

void ILvLobbyRelic::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    icon = map.map(icon);
    textLevel = map.map(textLevel);
    textName = map.map(textName);
    sliderReservedCard = map.map(sliderReservedCard);
    markPickedUp = map.map(markPickedUp);
    frameSelecting = map.map(frameSelecting);
    markerUpgradable = map.map(markerUpgradable);
    markerLocked = map.map(markerLocked);
}

// --- UiLobbyListRelic ---

void UiLobbyListRelic::onStart() {
    // A list that already has cells is left alone, so a repeated start cannot add duplicates.
    if (!layout || !listItem.empty()) return;
    for (const RelicAsset& relic : PersistenceAsset::instance().listRelic) {
        GameObject* made = Templates::instantiate(kCellTemplate, layout.get());
        auto* cell = made ? made->getComponent<ILvLobbyRelic>() : nullptr;
        if (!cell) return;
        // The cell keeps this address, so listRelic must not move or drop its elements while cells
        // exist. That is also why the loop variable is a reference: the address of a copy would
        // dangle after the iteration.
        cell->setData(&relic);
        listItem.emplace_back(cell);
    }
    // Marked once after the loop, when the cells are in place, rather than for each cell.
    UiSystem::markLayoutDirty(RectTransform::of(layout.get()));
}

void UiLobbyListRelic::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    layout = map.map(layout);
    for (auto& r : listItem) r = map.map(r);
}

// --- equipped slots ---

void ILvLobbyEquippedRelic::setData(const RelicAsset* relic) {
    relicAsset = relic;
    updateUi();
}

// Null is a normal state here, an empty slot: icon, level and frame are hidden together. Unlike in
// the list's cells, the frame means "filled", not "selected in the panel".
void ILvLobbyEquippedRelic::updateUi() {
    const bool has = relicAsset != nullptr;
    if (icon) {
        icon->gameObject()->setActive(has);
        if (has) icon->setSprite(relicAsset->icon);
    }
    if (textLevel) {
        textLevel->gameObject()->setActive(has);
        if (has) textLevel->setText(TextFormat::formatLevel(relicLevel(*relicAsset), "Lv."));
    }
    show(frameSelecting, has);
}

void ILvLobbyEquippedRelic::OnEvent(OnRelicDataChanged e) {
    // Only the level text is rewritten; which relic sits in the slot changes through setData()
    // alone.
    if (relicAsset && e.relicAsset && e.relicAsset->id == relicAsset->id && textLevel)
        textLevel->setText(TextFormat::formatLevel(relicLevel(*relicAsset), "Lv."));
}

void ILvLobbyEquippedRelic::onEnable() { EventListenerExtensions::StartEventListener<OnRelicDataChanged>(this); }
void ILvLobbyEquippedRelic::onDisable() { EventListenerExtensions::StopEventListener<OnRelicDataChanged>(this); }

void ILvLobbyEquippedRelic::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    icon = map.map(icon);
    textLevel = map.map(textLevel);
    frameSelecting = map.map(frameSelecting);
}

void UiLobbyEquippedRelic::refresh() {
    if (!RelicRoster::isPublished()) return;
    const auto& slots = RelicRoster::relicFormation().listCurrentAsset;
    // Views past the end of the formation's list are cleared. With 4 views and 3 slots, views 0 to
    // 2 take slots 0 to 2 and view 3 gets null; slots beyond the last view are not shown.
    for (std::size_t i = 0; i < listItemEquipped.size(); ++i)
        if (listItemEquipped[i]) listItemEquipped[i]->setData(i < slots.size() ? slots[i] : nullptr);
}

void UiLobbyEquippedRelic::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    for (auto& r : listItemEquipped) r = map.map(r);
}

// --- stat preview ---

void UiLobbyRelicStat::simulate(const RelicAsset& relic, int level_) {
    // Kept because the next and previous buttons step from this previewed level. It is not clamped
    // here; UiLobbySelectedRelic::preview() does that before calling.
    level = level_;
    setText(textLevel, "Level " + std::to_string(level));
    setText(textEffect, RelicRoster::getStringRelicEffect(relic, level));
}

void UiLobbyRelicStat::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    textEffect = map.map(textEffect);
    textLevel = map.map(textLevel);
}

// --- selected relic ---

void UiLobbySelectedRelic::onEnable() {
    if (relicAsset) {
        refresh();
        return;
    }
    // Nothing tapped yet: no buttons for a relic that is not there.
    if (ItemNode* node = nodeUnlocked.get())
        for (GameObject* part : {node->itemPositive.get(), node->itemNegative.get()})
            if (part) part->setActive(false);
}

void UiLobbySelectedRelic::setData(const RelicAsset* relic) {
    // Set before the events below, because the cells compare their own relic with this field when
    // they redraw their frames. Null stops here and leaves the old texts on screen.
    relicAsset = relic;
    if (!relic) return;
    setText(textName, relic->displayName);
    if (iconRelic) iconRelic->setSprite(relic->icon);
    refresh();
    EventBus::TriggerEvent(OnSelectingItemChanged{});
    // The list's selection frames follow.
    EventBus::TriggerEvent(OnFormationIdChangedEvent{});
}

// Reads the stored state again and rebuilds the buttons from it. It also puts the preview back to
// the relic's own level, so steps made with the simulate buttons are lost on a refresh.
void UiLobbySelectedRelic::refresh() {
    if (!relicAsset || !RelicRoster::isPublished()) return;
    level = relicLevel(*relicAsset);
    const bool owned = level > 0;
    preview(level);
    if (nodeUnlocked) nodeUnlocked->setPositive(owned);
    // Positive means the relic can be equipped now; both a relic not owned and one already
    // equipped give negative.
    if (nodeButtonEquip) nodeButtonEquip->setPositive(owned && !isEquipped(*relicAsset));
    if (buttonUnlock) buttonUnlock->setInteractable(!owned);
    const int cost = RelicRoster::getUpgradeCardCost(*relicAsset);
    const int spare = RelicRoster::reservedCards().getReservedCards(relicAsset->id);
    if (sliderReservedCard) sliderReservedCard->setData(cost, spare);
    // All three conditions are needed: at the maximum level the button stays off however many
    // cards are spare.
    if (buttonUpgrade) buttonUpgrade->setInteractable(owned && level < RelicRoster::kMaxRelicLevel && spare >= cost);
}

void UiLobbySelectedRelic::preview(int level_) {
    if (!relicAsset) return;
    // A relic not owned has level 0 but is previewed at level 1, so its effect can be read before
    // it is found.
    const int shown = std::clamp(level_, 1, RelicRoster::kMaxRelicLevel);
    if (uiStat) uiStat->simulate(*relicAsset, shown);
    show(buttonSimulateNext, shown < RelicRoster::kMaxRelicLevel);
}

void UiLobbySelectedRelic::onClickButtonSimulateNextLevel() {
    if (uiStat) preview(std::min(uiStat->level + 1, RelicRoster::kMaxRelicLevel));
}

void UiLobbySelectedRelic::onClickButtonSimulatePrevLevel() {
    // The relic's own level is the floor. With own level 3 and a preview of 5, three taps give 4,
    // 3 and 3. For a relic not owned the floor is 0, which preview() raises to 1.
    if (uiStat) preview(std::max(uiStat->level - 1, level));
}

void UiLobbySelectedRelic::onClickButtonResetLevel() { preview(level); }

void UiLobbySelectedRelic::onClickButtonEquip() {
    // Level and formation are checked again from the roster instead of relying on the button's
    // state.
    if (!relicAsset || relicLevel(*relicAsset) <= 0 || isEquipped(*relicAsset)) return;
    // A negative result means no slot took the relic, so nothing is redrawn and no event is
    // raised.
    if (RelicRoster::relicFormation().addToEmptySlot(mutableRelic(relicAsset)) < 0) {
        toast(kFormationFullToast);
        return;
    }
    // The slot list does not listen to events and has to be told; the slot views themselves react
    // to OnRelicDataChanged only by rewriting their level.
    if (uiEquippedRelic) uiEquippedRelic->refresh();
    refresh();
    EventBus::TriggerEvent(OnRelicDataChanged{mutableRelic(relicAsset)});
}

void UiLobbySelectedRelic::onClickButtonUnequip() {
    // Mirrors onClickButtonEquip(): formation first, then slots and panel, and the event last, so
    // listeners read the new formation.
    if (!relicAsset || !isEquipped(*relicAsset)) return;
    RelicRoster::relicFormation().remove(relicAsset);
    if (uiEquippedRelic) uiEquippedRelic->refresh();
    refresh();
    EventBus::TriggerEvent(OnRelicDataChanged{mutableRelic(relicAsset)});
}

void UiLobbySelectedRelic::onClickButtonUpgrade() {
    if (relicAsset && relicLevel(*relicAsset) >= RelicRoster::kMaxRelicLevel) toast(RelicRoster::kMaxLevelToast);
}

void UiLobbySelectedRelic::onClickButtonUnlock() { toast(kUnlockToast); }

void UiLobbySelectedRelic::remapReferences(const CloneMap& map) {
    Component::remapReferences(map);
    textName = map.map(textName);
    iconRelic = map.map(iconRelic);
    sliderReservedCard = map.map(sliderReservedCard);
    nodeUnlocked = map.map(nodeUnlocked);
    nodeButtonEquip = map.map(nodeButtonEquip);
    buttonUpgrade = map.map(buttonUpgrade);
    buttonUnlock = map.map(buttonUnlock);
    uiStat = map.map(uiStat);
    buttonSimulateNext = map.map(buttonSimulateNext);
    uiEquippedRelic = map.map(uiEquippedRelic);
}

} // namespace Keldo
