#pragma once
#include <vector>

#include "AssetData/BonusCardAsset.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/InstanceStack.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Image;
}

namespace Keldo {

// One slot of the bonus-card row.
class IlvHoleItem : public Engine::Component {
public:
    KELDO_CLONEABLE(IlvHoleItem)
    IlvHoleItem() = default;

    Engine::Ref<Engine::Image> imageCard;

    // Null empties the slot; the image shows only while a card is held.
    void setData(const BonusCardAsset* card);
    const BonusCardAsset* bonusCardAsset() const { return card_; }
    bool isEmpty() const { return card_ == nullptr; }
    // Queues the bonus-card popup of the held card.
    void onClick();

protected:
    IlvHoleItem(const IlvHoleItem&) = default;

private:
    const BonusCardAsset* card_ = nullptr;
};

// The row of bonus-card slots. A new card (OnPurchaseBonusCard) flies into the first free slot;
// a full row opens the organise popup instead, also when the row fills up while a card is in
// flight, so no held card is ever replaced unasked.
class UiInGameHole : public InstanceStack<UiInGameHole>, public IEventListener<OnPurchaseBonusCard> {
public:
    KELDO_CLONEABLE(UiInGameHole)
    UiInGameHole() = default;

    std::vector<Engine::Ref<IlvHoleItem>> listHoleItem;

    void onEnable() override;
    void onDisable() override;

    bool hasFullItem() const;
    // The first empty slot; a uniform random slot when none is empty.
    IlvHoleItem* getEmptyHole() const;
    // Into the first empty slot; false, and nothing changes, on a full row.
    bool spawnBonusCard(const BonusCardAsset* card);
    IlvHoleItem* removeILv(const BonusCardAsset* card);
    bool hasBonusCard(BonusCardId bonusCardId) const;

    void OnEvent(OnPurchaseBonusCard record) override;

protected:
    UiInGameHole(const UiInGameHole&) = default;

private:
    void place(const BonusCardAsset* card, std::function<void()> onComplete);
};

} // namespace Keldo
