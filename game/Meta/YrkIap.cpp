/*
 * Starts payments and turns the store's answers into stored flags and success or failure events.
 * onCreate restores the pending product id, which onStart needs to restart its time-out before
 * asking the store for its lists. Reports of purchases, one-time items and subscriptions reach the
 * three get...Items methods, which pass new payments to raiseSuccess; refusals and time-outs end
 * in raiseFailure. The pending id is static state shared by all these paths, and clearing it is
 * what closes a payment, so a later failure for it raises nothing.
 */
#include "Meta/YrkIap.h"

#include <algorithm>
#include <stdexcept>

#include <fstream>

#include <nlohmann/json.hpp>

#include "AssetData/PersistenceAsset.h"
#include "Meta/IapMeta.h"
#include "Helper/StorePurchases.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo {

using Engine::Log;
using Engine::PreferenceStore;
using Engine::Publisher;
using Engine::str;

void YrkIap::onCreate() {
    SingletonBehaviour<YrkIap>::onCreate();
    // The base call settles which copy is the instance. A second copy must stop here, or it would
    // wipe the static lists the live one is using.
    if (instance() != this) return;
    // Class-wide lists belong to the copy of this engine, not to one of an earlier engine.
    shopItems.reset();
    ownedOneTimeItems.reset();
    subscriptionItems.reset();
    pendingProductId.reset();
    if (PreferenceStore::hasKey(kPendingKey)) pendingProductId = PreferenceStore::getString(kPendingKey, "");
    if (pendingProductId && pendingProductId->empty()) pendingProductId.reset();
}

// Memory and the preference store change together, because onCreate rebuilds pendingProductId from
// the stored key. Passing nullopt deletes the key, so a closed payment is not timed again after a
// restart.
void YrkIap::setPending(std::optional<std::string> pid) {
    pendingProductId = std::move(pid);
    if (pendingProductId) PreferenceStore::setString(kPendingKey, *pendingProductId);
    else PreferenceStore::deleteKey(kPendingKey);
    PreferenceStore::save();
}

void YrkIap::loadCatalogueKinds() {
    catalogueKinds_.clear();
    const std::string path = PersistenceAsset::defaultFolder() + "/" + kCatalogueFile;
    std::ifstream in(path);
    // Parsing runs with exceptions off: a missing or malformed file gives a discarded value, which
    // is not an array, and the list stays empty.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_array()) return;
    for (const nlohmann::json& entry : json) {
        if (!entry.is_object() || !entry.contains("productId") || !entry.contains("kind")) continue;
        if (!entry["productId"].is_string() || !entry["kind"].is_string()) continue;
        if (const auto kind = Engine::productKindFromName(entry["kind"].get<std::string>()))
            catalogueKinds_.emplace_back(entry["productId"].get<std::string>(), *kind);
    }
}

// A failed login schedules another attempt after kLoginRetrySeconds, with no limit on attempts.
// The Ref is checked both when the failure arrives and when the delayed call runs, since the
// object may be destroyed before either.
void YrkIap::tryLogin() {
    Engine::Ref<YrkIap> self(this);
    Publisher::autoLogin([](int64_t account) { Log::info(str("YrkIap: logged in, account ", account)); },
                         [self](const Engine::PublisherFailure& f) {
                             Log::info("YrkIap: login failed: " + f.message);
                             if (YrkIap* front = self.get())
                                 front->invoke([self] { if (YrkIap* again = self.get()) again->tryLogin(); },
                                               kLoginRetrySeconds, Engine::TimeMode::Unscaled);
                         });
}

void YrkIap::startPaymentTimeout(const std::string& pid) {
    // Buying the same product twice gives serials 1 and 2. The first timer finds 1 != 2 and
    // returns, so the second payment keeps its full time although the product id matches.
    const uint64_t payment = ++payment_;
    invoke(
        [this, pid, payment] {
            if (payment != payment_ || pendingProductId != pid) return;
            Log::warning("YrkIap: no result for the payment of " + pid + " in time; reported as failed");
            raiseFailure();
        },
        kPaymentTimeoutSeconds, Engine::TimeMode::Unscaled);
}

void YrkIap::onStart() {
    if (instance() != this) return;
    // A catalogue that fails to load is only logged; the listener, login and queries below still
    // go ahead.
    if (Publisher::catalogue().empty()) {
        try {
            Publisher::loadCatalogue(PersistenceAsset::defaultFolder() + "/" + kCatalogueFile);
        } catch (const std::exception& e) {
            Log::error(str("YrkIap: the store catalogue could not be read: ", e.what()));
        }
    }
    loadCatalogueKinds();
    Publisher::setPurchaseListener(this);
    tryLogin();
    // The payment left from the last run gets the full time-out again, counted from this start.
    if (pendingProductId) startPaymentTimeout(*pendingProductId);
    Publisher::queryShopItems(
        [](const std::vector<Engine::StoreProduct>& items) { shopItems = items; },
        [](const Engine::PublisherFailure& f) { Log::warning("YrkIap: shop items query failed: " + f.message); });
    Publisher::querySubscriptions(
        [](const std::vector<Engine::SubscriptionItem>& items) {
            // The answer can come after this object is gone, so the callbacks look up the live
            // instance instead of capturing this.
            if (YrkIap* front = instance()) front->getSubscriptionItems(items);
        },
        [](const Engine::PublisherFailure& f) { Log::warning("YrkIap: subscriptions query failed: " + f.message); });
    // A payment completed while the game was not running (or before a crash) is granted now.
    Publisher::queryUnconsumedPurchases(
        [](const std::vector<Engine::UnconsumedPurchase>& purchases) {
            if (YrkIap* front = instance()) front->getPurchaseItems(purchases);
        },
        [](const Engine::PublisherFailure& f) { Log::warning("YrkIap: unconsumed purchases query failed: " + f.message); });
    Publisher::queryOwnedOneTimeItems(
        [](const std::vector<Engine::OwnedOneTimeItem>& items) {
            if (YrkIap* front = instance()) front->getOneTimeItems(items);
        },
        [](const Engine::PublisherFailure& f) { Log::warning("YrkIap: one-time items query failed: " + f.message); });
}

void YrkIap::onDestroy() {
    // Only the registered copy may clear the listener; otherwise destroying a duplicate would cut
    // the live copy off from the store's reports.
    if (Publisher::purchaseListener() == this) Publisher::setPurchaseListener(nullptr);
}

void YrkIap::buyProduct(const std::string& pid) {
    // The pending id must be set before the payment starts: raiseFailure does nothing without one,
    // so an early refusal would go unreported.
    setPending(pid);
    startPaymentTimeout(pid);
    Log::info("YrkIap: buying " + pid);
    Publisher::startPayment(
        pid, "", [](int64_t orderId) { Log::info(str("YrkIap: payment started, order ", orderId)); },
        [](const Engine::PublisherFailure& f) {
            Log::info("YrkIap: payment failed: " + f.message);
            raiseFailure();
        });
}

void YrkIap::restorePurchases(std::function<void(bool)> onComplete) { Publisher::restorePurchases(std::move(onComplete)); }

const Engine::StoreProduct* YrkIap::getShopItem(const std::string& pid) const {
    if (!shopItems) return nullptr;
    for (const Engine::StoreProduct& item : *shopItems)
        if (item.productId == pid) return &item;
    return nullptr;
}

std::optional<Engine::ProductKind> YrkIap::kindOf(const std::string& pid) const {
    if (pid.empty()) return std::nullopt;
    // Once the shop items hold anything, they alone decide: an id they lack has no kind, even if
    // the catalogue file lists it. An empty delivery still falls back to the file.
    if (shopItems && !shopItems->empty()) {
        if (const Engine::StoreProduct* item = getShopItem(pid)) return item->kind;
        return std::nullopt;
    }
    for (const auto& [id, kind] : catalogueKinds_)
        if (id == pid) return kind;
    return std::nullopt;
}

bool YrkIap::isSubscribedTo(const std::string& pid) const {
    // An empty list counts as not delivered, so the stored flag answers then too.
    if (!subscriptionItems || subscriptionItems->empty()) return StorePurchases::isSubscriptionProductPurchased(pid);
    for (const Engine::SubscriptionItem& item : *subscriptionItems)
        if (item.productId == pid) return item.subscribed;
    return false;
}

// This replaces only the list in memory; the stored flags and a pending payment are left to
// getSubscriptionItems. On failure onDone is not called, so a caller must not wait on it alone.
void YrkIap::querySubscription(std::function<void()> onDone) {
    Publisher::querySubscriptions(
        [onDone = std::move(onDone)](const std::vector<Engine::SubscriptionItem>& items) {
            subscriptionItems = items;
            if (onDone) onDone();
        },
        [](const Engine::PublisherFailure& f) { Log::warning("YrkIap: subscriptions query failed: " + f.message); });
}

// An unknown id has no kind, and an empty optional equals no value, so the answer is false.
bool YrkIap::isOneTimeProduct(const std::string& pid) const { return kindOf(pid) == Engine::ProductKind::OneTime; }

bool YrkIap::isConsumableProduct(const std::string& pid) const { return kindOf(pid) == Engine::ProductKind::Consumable; }

YrkIap::Grant YrkIap::raiseSuccess(const std::string& pid) {
    // Only this product's payment is over: another one may still be open.
    if (pendingProductId && *pendingProductId == pid) setPending(std::nullopt);
    if (!StorePurchases::acceptPaidProduct(pid)) return Grant::NoProduct;
    // The event returns no result, so a grant is recognised by the counter moving while the event
    // runs: 4 to 5 means granted, 4 to 4 means nothing took it. A listener that grants later,
    // after trigger returns, would be counted as not granted.
    const int grantsBefore = IapMeta::grantCount();
    PurchaseSuccessEvent::trigger();
    if (IapMeta::grantCount() != grantsBefore) return Grant::Granted;
    Log::warning("YrkIap: nothing granted the payment of " + pid + "; it is kept for the next report");
    return Grant::NotGranted;
}

void YrkIap::raiseFailure() {
    if (!pendingProductId) return;
    // The id is copied first because setPending empties the optional it comes from, and the event
    // still needs it.
    const std::string pid = *pendingProductId;
    setPending(std::nullopt);
    EventBus::TriggerEvent(PurchaseFailedEvent{pid});
}

// Whatever the store lists here was paid and not yet consumed: the payment just made, one made
// before a restart or a crash, or one reported again by a restore. Each is granted for the
// product the store names and consumed at once, so it is granted once. A report is no answer to
// an open payment (a restore may arrive while one is open); only that payment's own failure is.
void YrkIap::getPurchaseItems(const std::vector<Engine::UnconsumedPurchase>& purchases) {
    // Consuming changes the store's own list, which may be the one handed in.
    const std::vector<Engine::UnconsumedPurchase> reported = purchases;
    for (const Engine::UnconsumedPurchase& purchase : reported) {
        // What the grant credits, counts and its order mark land in one transaction.
        Engine::StoreWriteBatch grant;
        const std::string grantedKey = str(kGrantedOrderPrefix, purchase.orderId);
        // Granted before and not consumed (the game stopped in between): consumed only.
        if (PreferenceStore::getBool(grantedKey, false)) {
            // raiseSuccess is skipped on this path, so the pending payment has to be closed here,
            // or its time-out would report a granted order as failed.
            if (pendingProductId == purchase.productId) setPending(std::nullopt);
            Publisher::consumePurchase(purchase.orderId);
            continue;
        }
        switch (raiseSuccess(purchase.productId)) {
        case Grant::Granted:
            // Only a granted order gets the mark. The other two outcomes leave it unset, so a
            // later report of the same order tries the grant again.
            PreferenceStore::setBool(grantedKey, true);
            PreferenceStore::save();
            Publisher::consumePurchase(purchase.orderId);
            break;
        case Grant::NoProduct:
            Log::warning(str("YrkIap: ", purchase.productId, " (order ", purchase.orderId,
                             ") was paid but no product has that store id; it is left unconsumed"));
            break;
        case Grant::NotGranted: break;
        }
    }
}

// A one-time item is granted the first time the store lists it as owned (the grant records it);
// one recorded before is not granted again.
void YrkIap::getOneTimeItems(const std::vector<Engine::OwnedOneTimeItem>& items) {
    ownedOneTimeItems = items;
    for (const Engine::OwnedOneTimeItem& item : items) {
        Engine::StoreWriteBatch grant;
        if (StorePurchases::isOneTimeProductPurchased(item.productId)) {
            // An item already recorded never reaches raiseSuccess, so an open payment for it is
            // closed here.
            if (pendingProductId && *pendingProductId == item.productId) setPending(std::nullopt);
            continue;
        }
        // With no matching product, no grant can record the item, so it is recorded here and later
        // listings take the branch above. NotGranted records nothing here, which leaves the item
        // open to another try.
        if (raiseSuccess(item.productId) == Grant::NoProduct) StorePurchases::setPurchasedOneTimeProduct(item.productId);
    }
}

void YrkIap::getSubscriptionItems(const std::vector<Engine::SubscriptionItem>& items) {
    subscriptionItems = items;
    for (const Engine::SubscriptionItem& item : items) {
        // The flag is written for unsubscribed items as well, so an ended subscription also turns
        // false in the fallback that isSubscribedTo uses.
        StorePurchases::setPurchasedSubscription(item.productId, item.subscribed);
        // Success is raised only for the subscription being paid for; the others in the list just
        // update their flags.
        if (item.subscribed && pendingProductId && *pendingProductId == item.productId) raiseSuccess(item.productId);
    }
}

} // namespace Keldo
