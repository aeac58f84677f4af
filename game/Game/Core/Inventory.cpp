/*
 * Keeps the hero preview row and the magic-card slots matched to what PlayerMain holds. Purchase
 * and remove events arrive through the OnEvent overloads: a purchase is first resolved to the
 * player's own record, then drawn into a cell or slot, while a removal clears the first match.
 * Player also calls in directly before a reward flight, to get a cell or slot to aim at. Both
 * purchase handlers finish by settling a pending discount, which is the state they share with the
 * paying side.
 */
#include "Game/Core/Inventory.h"

#include "Game/Accessories/UiInGameHole.h"
#include "Game/Core/PlayerMain.h"
#include "Popup/ILvHeroPreview.h"
#include "Popup/ILvMagicCardInventory.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Keldo {

using namespace Engine;

namespace {
// Finds the party's own record by asset id, because buying a hero already held triggers the event
// with the offered record and not the one whose star went up. Null means that PlayerMain does not
// hold the hero, and the caller then leaves the row alone.
std::shared_ptr<RHero> heldHero(const RHero* hero) {
    PlayerMain* player = PlayerMain::instance();
    if (!player || !hero || !hero->heroAsset) return nullptr;
    for (const auto& h : player->listHero)
        if (h && h->heroAsset && h->heroAsset->id == hero->heroAsset->id) return h;
    return nullptr;
}
// Looks for the very record first, which is the case for a newly added card. The second pass
// matches by asset, for a repeat purchase whose event carries the offered record while the list
// keeps the older one.
std::shared_ptr<RMagicCard> heldCard(const RMagicCard* card) {
    PlayerMain* player = PlayerMain::instance();
    if (!player || !card) return nullptr;
    for (const auto& c : player->listCardStarHolder)
        if (c.get() == card) return c;
    for (const auto& c : player->listCardStarHolder)
        if (c && c->magicCardAsset == card->magicCardAsset) return c;
    return nullptr;
}
} // namespace

// These four registrations must stay paired with those in onDisable.
void Inventory::onEnable() {
    EventListenerExtensions::StartEventListener<OnPurchaseHeroEvent>(this);
    EventListenerExtensions::StartEventListener<OnPurchaseMagicCardEvent>(this);
    EventListenerExtensions::StartEventListener<OnRemoveHero>(this);
    EventListenerExtensions::StartEventListener<OnRemoveMagicCard>(this);
}

void Inventory::onDisable() {
    EventListenerExtensions::StopEventListener<OnPurchaseHeroEvent>(this);
    EventListenerExtensions::StopEventListener<OnPurchaseMagicCardEvent>(this);
    EventListenerExtensions::StopEventListener<OnRemoveHero>(this);
    EventListenerExtensions::StopEventListener<OnRemoveMagicCard>(this);
}

ILvHeroPreview* Inventory::getILvHeroPreview(const RHero& hero) const {
    if (!hero.heroAsset) return nullptr;
    for (const auto& p : listHeroPreview_)
        if (ILvHeroPreview* cell = p.get())
            if (cell->hero() && cell->hero()->heroAsset && cell->hero()->heroAsset->id == hero.heroAsset->id) return cell;
    return nullptr;
}

ILvHeroPreview* Inventory::spawnILvHeroPreivew(std::shared_ptr<RHero> hero) {
    if (!Templates::has(previewTemplate)) {
        Log::warning("Inventory: no hero preview template '" + previewTemplate + "'");
        return nullptr;
    }
    GameObject* cellObject = Templates::instantiate(previewTemplate, layoutContainerHeroesPreview.get());
    ILvHeroPreview* cell = cellObject->getComponent<ILvHeroPreview>();
    if (!cell) return nullptr;
    cell->setData(std::move(hero))->fadeStar();
    listHeroPreview_.push_back(Ref<ILvHeroPreview>(cell));
    // The layout runs at once because Player reads the new cell's position right after this call,
    // as the point where the reward flight lands.
    if (Transform* layout = layoutContainerHeroesPreview.get())
        if (auto* rect = dynamic_cast<RectTransform*>(layout)) layoutNow(rect);
    return cell;
}

void Inventory::removeHeroPreview(const ILvHeroPreview& cell) {
    for (size_t i = 0; i < listHeroPreview_.size(); ++i)
        if (listHeroPreview_[i].get() == &cell) {
            listHeroPreview_.erase(listHeroPreview_.begin() + std::ptrdiff_t(i));
            destroy(const_cast<ILvHeroPreview&>(cell).gameObject());
            if (auto* rect = dynamic_cast<RectTransform*>(layoutContainerHeroesPreview.get())) layoutNow(rect);
            return;
        }
}

ILvHeroPreview* Inventory::onPurchaseHero(std::shared_ptr<RHero> hero) {
    if (!hero) return nullptr;
    // A repeat purchase redraws the existing cell with its new star, so a hero has one cell. It
    // also reuses the cell spawned ahead of a reward flight.
    if (ILvHeroPreview* cell = getILvHeroPreview(*hero)) {
        cell->setData(hero)->fadeStar();
        return cell;
    }
    return spawnILvHeroPreivew(hero);
}

// Compares records, not assets, so a fresh offer of a card already held is not found here. A null
// card matches nothing.
ILvMagicCardInventory* Inventory::getSlotHolding(const RMagicCard* card) const {
    for (const auto& s : listMagicCardInventory)
        if (ILvMagicCardInventory* slot = s.get())
            if (slot->card() && slot->card() == card) return slot;
    return nullptr;
}

ILvMagicCardInventory* Inventory::updateUIMagicCardInventory(std::shared_ptr<RMagicCard> card) {
    if (!card) return nullptr;
    ILvMagicCardInventory* target = nullptr;
    for (const auto& s : listMagicCardInventory)
        if (ILvMagicCardInventory* slot = s.get())
            if (slot->card() && slot->card()->magicCardAsset == card->magicCardAsset) {
                target = slot;
                break;
            }
    // Empty slots are tried only after the whole list was searched for the asset. With slots
    // [empty, A], card A goes back to the second slot and card B takes the first; a single pass
    // would show A twice.
    if (!target)
        for (const auto& s : listMagicCardInventory)
            if (ILvMagicCardInventory* slot = s.get())
                if (!slot->card()) {
                    target = slot;
                    break;
                }
    if (target) target->setData(std::move(card));
    return target;
}

void Inventory::removeDiscount() {
    UiInGameHole* hole = UiInGameHole::instance();
    if (!hole || !hole->hasBonusCard(BonusCardId::Discount)) return;
    for (const auto& item : hole->listHoleItem)
        if (IlvHoleItem* slot = item.get())
            if (slot->bonusCardAsset() && slot->bonusCardAsset()->cardId == BonusCardId::Discount) {
                hole->removeILv(slot->bonusCardAsset());
                // Leaves right after the removal, so one purchase costs one Discount card and the
                // loop does not go on over a list that the removal may have changed.
                return;
            }
}

void Inventory::useDiscountIfPaid() {
    if (!discountedPurchasePending_) return;
    // Cleared before the card is taken, so the next purchase is free of the mark even if no
    // Discount card was found.
    discountedPurchasePending_ = false;
    removeDiscount();
}

void Inventory::OnEvent(OnPurchaseHeroEvent record) {
    std::shared_ptr<RHero> hero = heldHero(record.newHeroPurchased);
    if (hero) onPurchaseHero(hero);
    useDiscountIfPaid();
}

void Inventory::OnEvent(OnPurchaseMagicCardEvent record) {
    std::shared_ptr<RMagicCard> card = heldCard(record.newCardStarHolderPurchased);
    if (card) updateUIMagicCardInventory(card);
    useDiscountIfPaid();
}

void Inventory::OnEvent(OnRemoveHero record) {
    if (!record.hero) return;
    for (size_t i = 0; i < listHeroPreview_.size(); ++i) {
        ILvHeroPreview* cell = listHeroPreview_[i].get();
        if (cell && cell->hero() && cell->hero()->heroAsset && record.hero->heroAsset &&
            cell->hero()->heroAsset->id == record.hero->heroAsset->id) {
            // The cell pointer was read before the erase, so it still names the object to destroy
            // once its list entry is gone.
            listHeroPreview_.erase(listHeroPreview_.begin() + std::ptrdiff_t(i));
            destroy(cell->gameObject());
            return;
        }
    }
}

// Matches by asset, so the event may carry a different record of the same card.
void Inventory::OnEvent(OnRemoveMagicCard record) {
    if (!record.cardStarHolder) return;
    for (const auto& s : listMagicCardInventory)
        if (ILvMagicCardInventory* slot = s.get())
            if (slot->card() && slot->card()->magicCardAsset == record.cardStarHolder->magicCardAsset) {
                slot->setCardStarHolder();
                return;
            }
}

} // namespace Keldo
