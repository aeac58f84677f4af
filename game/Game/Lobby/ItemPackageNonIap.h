#pragma once
#include <functional>
#include <optional>

#include "AssetData/PackageItem.h"
#include "Game/Lobby/ItemPackage.h"
#include "Helper/TimedRewardId.h"
#include "Helper/TimedRewardInfo.h"
#include "Helper/TimedRewardSnapshot.h"
#include "ZorvFoundation/Ui/NotificationSource.h"

namespace Keldo {

class ItemNode;
class UiCountdownTimedReward;

// An offer paid with a game currency, a rewarded advert or nothing, through the one price path of
// checkToBuyWithPricingNonIap (Diamond, Gold, GoldenKey, MagicRune, RedBean and the dungeon tickets
// are charged, Ad shows an advert, any other currency pays nothing). A buy opens the reward list
// with the package repeated stackCount times, credited by the popup, and raises
// OnProductPackageRewarded.
class ItemPackageNonIap : public ItemPackage {
public:
    KELDO_CLONEABLE(ItemPackageNonIap)
    ItemPackageNonIap() = default;

    static constexpr const char* kPricePrefix = "";
    static constexpr const char* kPriceSuffix = "";
    static constexpr const char* kRewardDescription = "You received";
    static constexpr const char* kAdItemPrefix = "shop_";
    static constexpr float kToastLifeTime = 1.5f;

    int stackCount = 1;
    bool overridePricing = false;
    PackagePricing newPricing;
    PackagePricing pricing;

    void initData() override;
    void updatePrice() override;
    virtual void onRewarded();
    virtual void onClick();
    // Calls onSuccessCallback (may be empty) once the price is paid.
    virtual void checkToBuyProduct(std::function<void()> onSuccessCallback);
    virtual void giveReward();

protected:
    ItemPackageNonIap(const ItemPackageNonIap&) = default;
    std::function<void()> giveRewardAction();
    static void toast(const char* text);

public:
    // The reward list over these items, crediting them (the shared path of every non-store buy).
    static void showRewardList(std::vector<PackageItem> items);
};

// Free while no step of the cycle's allowance is used; the free buy uses one. A paid buy never
// uses a step.
class ItemPackagageNonIapFreeOnce : public ItemPackageNonIap, public NotificationSource {
public:
    KELDO_CLONEABLE(ItemPackagageNonIapFreeOnce)
    ItemPackagageNonIapFreeOnce() = default;

    TimedRewardId timedRewardId = TimedRewardId::None;
    Engine::Ref<ItemNode> nodeFreeOnce;
    std::optional<TimedRewardSnapshot> snapshot;
    std::optional<TimedRewardInfo> rewardInfo;

    void onEnable() override;
    void updateUi() override;
    void initData() override;
    void onClick() override;
    void refreshSnapshot();
    bool isFreeOnce() const;
    void refreshNotification() override;
    bool hasNotification() const override { return isFreeOnce(); }
    bool isNotificationEnabled() const override { return true; }
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemPackagageNonIapFreeOnce(const ItemPackagageNonIapFreeOnce&) = default;
};

// At most stepLimit buys per cycle; each buy uses one step.
class ItemPackageNonIapDailyLimit : public ItemPackageNonIap {
public:
    KELDO_CLONEABLE(ItemPackageNonIapDailyLimit)
    ItemPackageNonIapDailyLimit() = default;

    static constexpr const char* kLimitFormat = "{0}/{1} left";
    static constexpr const char* kLimitReachedText = "Purchase limit reached";

    TimedRewardId timedRewardId = TimedRewardId::None;
    Engine::Ref<Engine::Text> textLimit;
    std::optional<TimedRewardSnapshot> snapshot;
    std::optional<TimedRewardInfo> rewardInfo;

    void onEnable() override;
    void updateUi() override;
    void initData() override;
    void onRewarded() override;
    void onClick() override;
    void checkToBuyProduct(std::function<void()> onSuccessCallback) override;
    void refreshSnapshot();
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemPackageNonIapDailyLimit(const ItemPackageNonIapDailyLimit&) = default;
    int available() const { return snapshot ? snapshot->availableCount : 0; }
};

// A daily-limited offer whose first buy of each cycle is free.
class ItemPackageNidlFreeOnce : public ItemPackageNonIapDailyLimit, public NotificationSource {
public:
    KELDO_CLONEABLE(ItemPackageNidlFreeOnce)
    ItemPackageNidlFreeOnce() = default;

    Engine::Ref<ItemNode> nodeFreeOnce;

    void onEnable() override;
    bool isFreeOnce() const;
    void updateUi() override;
    void onClick() override;
    void refreshNotification() override;
    bool hasNotification() const override { return isFreeOnce(); }
    bool isNotificationEnabled() const override { return true; }
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemPackageNidlFreeOnce(const ItemPackageNidlFreeOnce&) = default;
};

// Sold only while its allowance has a step (one every so many hours), with a countdown.
class ItemPackageNonIapTimedInterval : public ItemPackageNonIap {
public:
    KELDO_CLONEABLE(ItemPackageNonIapTimedInterval)
    ItemPackageNonIapTimedInterval() = default;

    static constexpr const char* kNotReadyText = "Not available yet";

    TimedRewardId timedRewardId = TimedRewardId::None;
    Engine::Ref<UiCountdownTimedReward> uiCountdown;
    std::optional<TimedRewardSnapshot> snapshot;

    void onEnable() override;
    void updateUi() override;
    void checkToBuyProduct(std::function<void()> onSuccessCallback) override;
    void onRewarded() override;
    void refreshSnapshot();
    void setOnRewardedAction(std::function<void()> action) { onRewardedAction_ = std::move(action); }
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemPackageNonIapTimedInterval(const ItemPackageNonIapTimedInterval&) = default;

private:
    std::function<void()> onRewardedAction_;
};

// The golden-key offer: its price shows the keys held against one, with a red dot while any are held.
class ItemPackageNonIapArtifact : public ItemPackageNonIap, public NotificationSource {
public:
    KELDO_CLONEABLE(ItemPackageNonIapArtifact)
    ItemPackageNonIapArtifact() = default;

    static constexpr const char* kKeyPriceFormat = "{0}/{1}";

    void updatePrice() override;
    void refreshNotification() override { updateUi(); }
    bool hasNotification() const override;
    bool isNotificationEnabled() const override { return true; }

protected:
    ItemPackageNonIapArtifact(const ItemPackageNonIapArtifact&) = default;
};

} // namespace Keldo
