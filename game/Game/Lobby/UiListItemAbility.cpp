/*
 * Holds the ability tree, draws it through cells and drives the detail panel. A node's id is its
 * index in listHolder and also picks its cell, so both lists must keep the same order. Whether a
 * node is learned is not stored here but asked of ResearchProgress each time, so cells and panel
 * must be redrawn after a change. A cell's info call-back opens the panel, whose learn button
 * looks the node up again by id.
 */
#include "Game/Lobby/UiListItemAbility.h"

#include "AssetData/AbilityNodeAsset.h"
#include "Game/Accessories/RunHudWidgets.h"
#include "Helper/BuffText.h"
#include "Helper/ResearchProgress.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Keldo {

using namespace Engine;

bool AbilityHolder::isUnlocked() const { return ResearchProgress::isAbilityUnlocked(id); }

bool AbilityHolder::isUpgradable() const {
    if (isUnlocked()) return false;
    // Ring 0 needs no learned neighbour; on other rings a node with an empty neighbour list can
    // never be upgraded.
    if (ringIndex == 0) return true;
    return std::any_of(listAroundHolder.begin(), listAroundHolder.end(),
                       [](int around) { return ResearchProgress::isAbilityUnlocked(around); });
}

void AbilityHolder::learnAbility() const {
    // Recorded before the refresh, because the cells read the learned state back from
    // ResearchProgress. Without a live page the unlock is still recorded.
    ResearchProgress::setAbilityUnlocked(id);
    if (UiListItemAbility* page = UiListItemAbility::instance()) page->refreshAround(id);
}

AbilityHolder& UiListItemAbility::addAbility(int ringIndex, const BuffFormation& buffFormation) {
    // The size before the append becomes the id, so the first ability gets 0. The returned
    // reference may dangle after the next append, so use it at once, as setTree does.
    listHolder.push_back({int(listHolder.size()), ringIndex, buffFormation, {}});
    return listHolder.back();
}

void UiListItemAbility::setTree(const std::vector<AbilityNodeAsset>& tree) {
    // Clearing makes ids start at 0 again, matching the tree's order, but it also invalidates
    // pointers handed out by holder. Cells are not redrawn here.
    listHolder.clear();
    for (const AbilityNodeAsset& node : tree) addAbility(node.ringIndex, node.buffFormation).listAroundHolder = node.listAroundHolder;
}

const AbilityHolder* UiListItemAbility::holder(int id) const {
    // Out-of-range ids, such as the panel's initial shownId of -1, give null.
    return id >= 0 && id < int(listHolder.size()) ? &listHolder[size_t(id)] : nullptr;
}

void UiListItemAbility::onStart() {
    // Stops at the shorter list, so surplus cells get no call-back.
    for (size_t i = 0; i < listCell.size() && i < listHolder.size(); ++i)
        if (ILvResearchAbility* cell = listCell[i].get())
            cell->onShowInfo = [this](const AbilityHolder* node) { showAbilityInfo(node); };
    refresh();
}

void UiListItemAbility::showAbilityInfo(const AbilityHolder* abilityHolder) {
    if (PageResearchSubAbility* sub = PageResearchSubAbility::instance())
        if (PanelAbilityInfo* panel = sub->panelAbilityInfo.get()) panel->show(abilityHolder);
}

void UiListItemAbility::refreshCell(int id) {
    const AbilityHolder* node = holder(id);
    if (!node || size_t(id) >= listCell.size()) return;
    if (ILvResearchAbility* cell = listCell[size_t(id)].get()) cell->setData(node, node->isUnlocked(), node->isUpgradable());
}

void UiListItemAbility::refresh() {
    for (const AbilityHolder& node : listHolder) refreshCell(node.id);
}

void UiListItemAbility::refreshAround(int id) {
    refreshCell(id);
    // Neighbours are redrawn too because learning this node can make them upgradable. That test
    // reads each neighbour's own list, so a link has to be listed on both sides to work both ways.
    if (const AbilityHolder* node = holder(id))
        for (int around : node->listAroundHolder) refreshCell(around);
}

void UiListItemAbility::remapReferences(const CloneMap& map) {
    for (auto& cell : listCell) cell = map.map(cell);
}

void PanelAbilityInfo::show(const AbilityHolder* abilityHolder) {
    if (!abilityHolder) return;
    // Keeps the id rather than the pointer, so a later click does not depend on the node's
    // address.
    shownId = abilityHolder->id;
    gameObject()->setActive(true);
    if (GameObject* learn = buttonLearn.get()) learn->setActive(abilityHolder->isUpgradable());
    if (Text* effect = textEffect.get()) effect->setText(BuffText::getStringBuffEffect(abilityHolder->buffFormation, ""));
    if (Text* beans = textAbilityPointPrice.get())
        beans->setText(std::to_string(ResearchProgress::getAbilityPointPrice(abilityHolder->ringIndex)));
    if (Text* gold = textGoldPrice.get()) gold->setText(std::to_string(ResearchProgress::getAbilityGoldPrice(abilityHolder->ringIndex)));
}

void PanelAbilityInfo::hide() { gameObject()->setActive(false); }

void PanelAbilityInfo::onClickButtonLearn() {
    UiListItemAbility* page = UiListItemAbility::instance();
    const AbilityHolder* node = page ? page->holder(shownId) : nullptr;
    // Checked again at click time, as the node may have been learned or the tree replaced since
    // the panel was filled.
    if (!node || !node->isUpgradable()) return;
    // On success the panel is filled again, which re-evaluates the learn button; on failure it
    // stays as it was.
    if (ResearchProgress::tryLearnAbility(*node)) show(node);
}

void PanelAbilityInfo::remapReferences(const CloneMap& map) {
    textEffect = map.map(textEffect);
    textAbilityPointPrice = map.map(textAbilityPointPrice);
    textGoldPrice = map.map(textGoldPrice);
    buttonLearn = map.map(buttonLearn);
}

void PageResearchSubAbility::remapReferences(const CloneMap& map) { panelAbilityInfo = map.map(panelAbilityInfo); }

} // namespace Keldo
