#pragma once
#include <functional>

#include "Game/Lobby/ItemPackageNonIap.h"
#include "Helper/TimedRewardValue.h"
#include "ZorvFoundation/Ui/NotificationSource.h"
#include "engine/scene/Component.h"

namespace Keldo {

class Popup;
class UiCountdownTimedReward;

// A chest of the shop page: opened free or by advert once per step of its interval cell's
// allowance, or for its price at any time; an opening plays the chest popup through the lobby's
// popup queue. The allowance's step is used at the tap, before the opening is queued, so a second
// tap while the first waits in the queue is refused instead of opening a second free chest.
class ItemShopChest : public Engine::Component, public NotificationSource {
public:
    KELDO_CLONEABLE(ItemShopChest)
    ItemShopChest() = default;

    Engine::Ref<ItemPackageNonIapTimedInterval> itemPackageNonIapTimedInterval;
    Engine::Ref<UiCountdownTimedReward> uiCountdownTimedReward;
    // Shared per allowance and kept for the process: the countdown reads it while it runs.
    const TimedRewardValue* timedValue = nullptr;
    // Opens the chest popup for `count` chests of a package (set by the page that places the
    // offer); the popup or nullptr.
    std::function<Popup*(PackageType, int)> openChest;

    void onStart() override;
    void refreshChest();
    void onClickButtonPurchase(ItemPackageNonIap* item);

    void refreshNotification() override {}
    bool hasNotification() const override;
    bool isNotificationEnabled() const override { return true; }
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemShopChest(const ItemShopChest&) = default;
};

} // namespace Keldo
