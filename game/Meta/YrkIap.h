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
// the product the store names, the grant is recorded by order id, and only then is it consumed; a
// payment nothing granted (no product has its store id, or no grant was listening) is logged and
// left unconsumed, so it is granted when the store next reports it. An order recorded as granted
// is only consumed. A one-time item is granted the first time it is listed as owned.
//
// PurchaseFailedEvent is raised for a payment the store refused or the player cancelled, and for
// one whose result has not come kPaymentTimeoutSeconds (real time) after it started; a late
// result is still granted. The pending product is stored, so the time-out also runs after a
// restart. Product kinds come from the store's shop items, or before they arrive from the game's
// catalogue file.
class YrkIap : public SingletonBehaviour<YrkIap>, public Engine::PurchaseListener {
public:
    static constexpr const char* kCatalogueFile = "storeCatalogue.json";
    static constexpr const char* kPendingKey = "YrkIap_PendingProduct";
    static constexpr const char* kGrantedOrderPrefix = "YrkIap_GrantedOrder_";
    static constexpr float kPaymentTimeoutSeconds = 60.f;
    static constexpr float kLoginRetrySeconds = 5.f;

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
    void tryLogin();

    // Forgets an earlier pending payment and pays for pid.
    void buyProduct(const std::string& pid);
    // onComplete gets the store's answer on a later frame.
    void restorePurchases(std::function<void(bool)> onComplete = {});
    bool isOneTimeProduct(const std::string& pid) const;
    // False for an id neither the shop items nor the catalogue file knows.
    bool isConsumableProduct(const std::string& pid) const;
    bool isSubscriptionProduct(const std::string& pid) const { return false; }
    // From the store's subscription list once delivered (false for an id it lacks), else the
    // stored flag.
    bool isSubscribedTo(const std::string& pid) const;
    // Asks the store for the subscriptions; onDone (may be empty) runs once they are stored.
    void querySubscription(std::function<void()> onDone);
    // nullptr when the shop items are none, empty or lack pid.
    const Engine::StoreProduct* getShopItem(const std::string& pid) const;

    void getPurchaseItems(const std::vector<Engine::UnconsumedPurchase>& purchases) override;
    void getOneTimeItems(const std::vector<Engine::OwnedOneTimeItem>& items) override;
    void getSubscriptionItems(const std::vector<Engine::SubscriptionItem>& items) override;

private:
    enum class Grant { Granted, NoProduct, NotGranted };
    static Grant raiseSuccess(const std::string& pid);
    static void raiseFailure();
    static void setPending(std::optional<std::string> pid);
    void startPaymentTimeout(const std::string& pid);
    std::optional<Engine::ProductKind> kindOf(const std::string& pid) const;
    void loadCatalogueKinds();

    uint64_t payment_ = 0; // serial of the latest payment, so a stale time-out does nothing
    static inline std::vector<std::pair<std::string, Engine::ProductKind>> catalogueKinds_;
};

} // namespace Keldo
