/*
 * Keeps bonus cards in a row of slots and decides what happens to a newly bought one. The purchase
 * event either places the card at once or first plays a flight; both ways end in place(), which
 * fills a free slot or falls back to the organise popup. The event's onComplete is handed along
 * the whole path, so it also runs when no popup can open.
 */
#include "Game/Accessories/UiInGameHole.h"

#include "Game/Core/RunPopups.h"
#include "Game/Core/UiRollingDice.h"
#include "Popup/MetaShowVfxReward.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"

namespace Keldo {

using namespace Engine;

void IlvHoleItem::setData(const BonusCardAsset* card) {
    card_ = card;
    if (Image* image = imageCard.get()) {
        if (card) image->setSprite(card->cardIcon);
        image->gameObject()->setActive(card != nullptr);
    }
}

void IlvHoleItem::onClick() {
    // The lambda copies the card pointer, so the popup shows the card that was tapped even if the
    // slot changes before its turn.
    const BonusCardAsset* card = card_;
    if (!card) return;
    RunPopups::queue([card]() { return RunPopups::showBonusCard(card); });
}

void UiInGameHole::onEnable() {
    InstanceStack<UiInGameHole>::onEnable();
    EventListenerExtensions::StartEventListener<OnPurchaseBonusCard>(this);
}

void UiInGameHole::onDisable() {
    InstanceStack<UiInGameHole>::onDisable();
    EventListenerExtensions::StopEventListener<OnPurchaseBonusCard>(this);
}

// Dead references are skipped, so a row with no live slot counts as full.
bool UiInGameHole::hasFullItem() const {
    for (const auto& item : listHoleItem)
        if (item && item->isEmpty()) return false;
    return true;
}

IlvHoleItem* UiInGameHole::getEmptyHole() const {
    for (const auto& item : listHoleItem)
        if (item && item->isEmpty()) return item.get();
    if (listHoleItem.empty()) return nullptr;
    return listHoleItem[size_t(Random::range(0, int(listHoleItem.size())))].get();
}

bool UiInGameHole::spawnBonusCard(const BonusCardAsset* card) {
    // This check must come first: on a full row getEmptyHole() returns a random occupied slot,
    // whose card setData would overwrite, or null for an empty list.
    if (hasFullItem()) return false;
    getEmptyHole()->setData(card);
    return true;
}

// Clears only the first match, so if two slots hold the same card, one stays filled.
IlvHoleItem* UiInGameHole::removeILv(const BonusCardAsset* card) {
    for (const auto& item : listHoleItem)
        if (IlvHoleItem* slot = item.get())
            if (card && slot->bonusCardAsset() == card) {
                slot->setData(nullptr);
                return slot;
            }
    return nullptr;
}

bool UiInGameHole::hasBonusCard(BonusCardId bonusCardId) const {
    for (const auto& item : listHoleItem)
        if (item && item->bonusCardAsset() && item->bonusCardAsset()->cardId == bonusCardId) return true;
    return false;
}

void UiInGameHole::place(const BonusCardAsset* card, std::function<void()> onComplete) {
    if (spawnBonusCard(card)) {
        if (onComplete) onComplete();
        return;
    }
    // The player chooses what to give up; when no popup can open, the new card is the one dropped.
    if (!RunPopups::showOrganizeItems(card, onComplete) && onComplete) onComplete();
}

void UiInGameHole::OnEvent(OnPurchaseBonusCard record) {
    const BonusCardAsset* card = record.asset;
    std::function<void()> onComplete = record.onComplete;
    if (hasFullItem()) {
        place(card, std::move(onComplete));
        return;
    }
    if (!record.checkVfx) {
        place(card, std::move(onComplete));
        return;
    }
    // Checked again on landing: if the row has gone by then, the card is not placed but onComplete
    // still runs.
    Ref<UiInGameHole> self(this);
    Vec3 to = getEmptyHole() ? getEmptyHole()->transform()->position() : Vec3{};
    // The landing looks for a free slot afresh, so the card may end in another slot than the one
    // it flew to.
    MetaShowVfxReward::showReward(VfxRewardType::BonusCard, card ? card->id : 0, record.from, to, [self, card, onComplete] {
        if (UiInGameHole* hole = self.get())
            hole->place(card, onComplete);
        else if (onComplete)
            onComplete();
    });
}

} // namespace Keldo
