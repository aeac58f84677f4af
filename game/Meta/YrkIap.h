#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/platform/Publisher.h"

namespace Keldo {

// The purchase front: the game's only contact with the publisher's payment service. It keeps the
// store's lists, starts payments and turns the store's reports into PurchaseSuccessEvent and
// PurchaseFailedEvent; it grants nothing itself. One persistent copy, reached through instance().
//
// Every paid consumable the store reports (now, at the next start or on a restore) is granted for
// the product the store names and then consumed; one whose store id no product has is logged and
// left unconsumed, so the payment is not destroyed. A one-time item is granted the first time it
// is listed as owned. Only a payment's own failure raises PurchaseFailedEvent.
class YrkIap : public SingletonBehaviour<YrkIap>, public Engine::PurchaseListener {
public:
    static constexpr const char* kCatalogueFile = "storeCatalogue.json";

    // As last delivered by the store; none until the first delivery.
    static inline std::optional<std::vector<Engine::StoreProduct>> shopItems;
    static inline std::optional<std::vector<Engine::OwnedOneTimeItem>> ownedOneTimeItems;
    static inline std::optional<std::vector<Engine::SubscriptionItem>> subscriptionItems;
    static inline std::optional<std::string> pendingProductId;

    YrkIap() { isPersistence = true; }

    void onCreate() override;
    // Loads the simulated store's catalogue from the game data when it has none, registers as the
    // store's listener and asks for the shop items, subscriptions, unconsumed purchases and owned
    // one-time items.
    void onStart() override;
    void onDestroy() override;

    // Forgets an earlier pending payment and pays for pid.
    void buyProduct(const std::string& pid);
    // onComplete gets the store's answer on a later frame.
    void restorePurchases(std::function<void(bool)> onComplete = {});
    bool isOneTimeProduct(const std::string& pid) const;
    // True for any id while the shop items are not known.
    bool isConsumableProduct(const std::string& pid) const;
    bool isSubscriptionProduct(const std::string& pid) const { return false; }
    // nullptr when the shop items are none, empty or lack pid.
    const Engine::StoreProduct* getShopItem(const std::string& pid) const;

    void getPurchaseItems(const std::vector<Engine::UnconsumedPurchase>& purchases) override;
    void getOneTimeItems(const std::vector<Engine::OwnedOneTimeItem>& items) override;
    void getSubscriptionItems(const std::vector<Engine::SubscriptionItem>& items) override;

private:
    // False when no product has the store id (nothing raised).
    static bool raiseSuccess(const std::string& pid);
    static void raiseFailure();
};

} // namespace Keldo
