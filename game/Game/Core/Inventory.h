#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"

namespace Keldo {

class ILvHeroPreview;
class ILvMagicCardInventory;

// The run screen's row of hero previews and its magic-card slots, kept in step with the run
// player's hero and card events.
//
// A Discount bonus card is used up only by a purchase whose price it lowered: the paying side
// calls `onDiscountedPurchase` before it hands the hero or card over, and the next hero or card
// taken gives up the first Discount card held. Free heroes and cards leave it in place.
class Inventory : public SingletonBehaviour<Inventory>,
                  public IEventListener<OnPurchaseHeroEvent>,
                  public IEventListener<OnPurchaseMagicCardEvent>,
                  public IEventListener<OnRemoveHero>,
                  public IEventListener<OnRemoveMagicCard> {
public:
    KELDO_CLONEABLE(Inventory)
    Inventory() = default;

    std::string previewTemplate; // template name of the hero preview cell
    Engine::Ref<Engine::Transform> layoutContainerHeroesPreview;
    std::vector<Engine::Ref<ILvMagicCardInventory>> listMagicCardInventory;

    void onEnable() override;
    void onDisable() override;

    ILvHeroPreview* getILvHeroPreview(const RHero& hero) const;
    ILvHeroPreview* spawnILvHeroPreivew(std::shared_ptr<RHero> hero);
    // Takes away the preview of a hero that did not join (its fly-in found the party full).
    void removeHeroPreview(const ILvHeroPreview& cell);
    ILvHeroPreview* onPurchaseHero(std::shared_ptr<RHero> hero);
    // The slot of the held copy of the card's asset, else the first empty slot; null when neither.
    ILvMagicCardInventory* updateUIMagicCardInventory(std::shared_ptr<RMagicCard> card);
    ILvMagicCardInventory* getSlotHolding(const RMagicCard* card) const;
    void removeDiscount();
    void onDiscountedPurchase() { discountedPurchasePending_ = true; }
    // A discounted purchase that ends refused (the new hero or card let go) keeps the card.
    void cancelDiscountedPurchase() { discountedPurchasePending_ = false; }
    const std::vector<Engine::Ref<ILvHeroPreview>>& listHeroPreview() const { return listHeroPreview_; }

    void OnEvent(OnPurchaseHeroEvent record) override;
    void OnEvent(OnPurchaseMagicCardEvent record) override;
    void OnEvent(OnRemoveHero record) override;
    void OnEvent(OnRemoveMagicCard record) override;

protected:
    Inventory(const Inventory&) = default;

private:
    void useDiscountIfPaid();

    std::vector<Engine::Ref<ILvHeroPreview>> listHeroPreview_;
    bool discountedPurchasePending_ = false;
};

} // namespace Keldo
