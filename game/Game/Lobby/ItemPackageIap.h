#pragma once
#include <optional>

#include "Game/Lobby/ItemPackage.h"
#include "Helper/TimedRewardId.h"
#include "Helper/TimedRewardInfo.h"
#include "Helper/TimedRewardSnapshot.h"
#include "ZorvFoundation/Utility/IEventListener.h"
#include "ZorvFoundation/Utility/MetaEvents.h"

namespace Keldo {

class ItemNode;

// A store offer paid with real money: the buy button starts the store payment; the grant comes
// from the purchase granting, and the cell refreshes when it hears its own package bought (only
// while enabled).
class ItemPackageIap : public ItemPackage, public IEventListener<PurchaseSuccessEvent> {
public:
    KELDO_CLONEABLE(ItemPackageIap)
    ItemPackageIap() = default;

    void OnEvent(PurchaseSuccessEvent e) override;
    void onDisable() override;
    virtual void onClickButtonPurchase();
    void onEnable() override;
    virtual void onPurchased();
    void updatePrice() override;

protected:
    ItemPackageIap(const ItemPackageIap&) = default;
};

// The ad-free offer: the buy control gives way to the "already active" look once ad-free.
class ItemPackageIapAdFree : public ItemPackageIap {
public:
    KELDO_CLONEABLE(ItemPackageIapAdFree)
    ItemPackageIapAdFree() = default;

    Engine::Ref<ItemNode> nodeButtonBuy_Activated;

    void updateUi() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemPackageIapAdFree(const ItemPackageIapAdFree&) = default;
};

// A store offer limited to stepLimit purchases per cycle of a timed allowance. The purchases used
// are counted from the stored purchase count of the package, so purchases made while the cell was
// switched off (or from another screen) use their step too, within the cycle they were made in.
class ItemPackageIapDailyLimit : public ItemPackageIap {
public:
    KELDO_CLONEABLE(ItemPackageIapDailyLimit)
    ItemPackageIapDailyLimit() = default;

    static constexpr const char* kLimitFormat = "{0} limit: {1}{2}/{3}</color>";
    static constexpr const char* kStyleAvailable = "<color=#FFFFFF>";
    static constexpr const char* kStyleUsedUp = "<color=#FF4040>";
    static constexpr const char* kLimitReachedText = "Purchase limit reached";
    static constexpr const char* kCountedPrefix = "ItemPackageIapDailyLimit_Counted_";
    static constexpr float kToastLifeTime = 1.5f;

    TimedRewardId timedRewardId = TimedRewardId::None;
    Engine::Ref<Engine::Text> textLimit;
    std::optional<TimedRewardSnapshot> snapshot;
    std::optional<TimedRewardInfo> rewardInfo;

    void updateUi() override;
    void initData() override { ItemPackageIap::initData(); }
    void onClickButtonPurchase() override;
    void onEnable() override;
    void onPurchased() override;
    void refreshLimit();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemPackageIapDailyLimit(const ItemPackageIapDailyLimit&) = default;

private:
    void countStoredPurchases();
};

// A diamond pack: a banner announces the doubled first purchase until one is counted.
class ItemPackageIapDiamondShop : public ItemPackageIap {
public:
    KELDO_CLONEABLE(ItemPackageIapDiamondShop)
    ItemPackageIapDiamondShop() = default;

    Engine::Ref<ItemNode> nodeBannerDouble;

    void updateUi() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemPackageIapDiamondShop(const ItemPackageIapDiamondShop&) = default;
};

} // namespace Keldo
