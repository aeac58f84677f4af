#include "Meta/YrkIap.h"

#include <algorithm>
#include <stdexcept>

#include "AssetData/PersistenceAsset.h"
#include "Helper/StorePurchases.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "engine/core/Log.h"

namespace Keldo {

using Engine::Log;
using Engine::Publisher;
using Engine::str;

void YrkIap::onCreate() {
    SingletonBehaviour<YrkIap>::onCreate();
    if (instance() != this) return;
    // Class-wide lists belong to the copy of this engine, not to one of an earlier engine.
    shopItems.reset();
    ownedOneTimeItems.reset();
    subscriptionItems.reset();
    pendingProductId.reset();
}

void YrkIap::onStart() {
    if (instance() != this) return;
    if (Publisher::catalogue().empty()) {
        try {
            Publisher::loadCatalogue(PersistenceAsset::defaultFolder() + "/" + kCatalogueFile);
        } catch (const std::exception& e) {
            Log::error(str("YrkIap: the store catalogue could not be read: ", e.what()));
        }
    }
    Publisher::setPurchaseListener(this);
    Publisher::queryShopItems(
        [](const std::vector<Engine::StoreProduct>& items) { shopItems = items; },
        [](const Engine::PublisherFailure& f) { Log::warning("YrkIap: shop items query failed: " + f.message); });
    Publisher::querySubscriptions(
        [](const std::vector<Engine::SubscriptionItem>& items) {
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
    if (Publisher::purchaseListener() == this) Publisher::setPurchaseListener(nullptr);
}

void YrkIap::buyProduct(const std::string& pid) {
    pendingProductId = pid;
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

bool YrkIap::isOneTimeProduct(const std::string& pid) const {
    if (pid.empty()) return false;
    const Engine::StoreProduct* item = getShopItem(pid);
    return item && item->kind == Engine::ProductKind::OneTime;
}

bool YrkIap::isConsumableProduct(const std::string& pid) const {
    if (pid.empty()) return false;
    if (!shopItems || shopItems->empty()) return true;
    const Engine::StoreProduct* item = getShopItem(pid);
    return item && item->kind == Engine::ProductKind::Consumable;
}

bool YrkIap::raiseSuccess(const std::string& pid) {
    // Only this product's payment is over: another one may still be open.
    if (pendingProductId && *pendingProductId == pid) pendingProductId.reset();
    if (!StorePurchases::acceptPaidProduct(pid)) return false;
    PurchaseSuccessEvent::trigger();
    return true;
}

void YrkIap::raiseFailure() {
    if (!pendingProductId) return;
    const std::string pid = *pendingProductId;
    pendingProductId.reset();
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
        if (raiseSuccess(purchase.productId)) {
            Publisher::consumePurchase(purchase.orderId);
        } else {
            Log::warning(str("YrkIap: ", purchase.productId, " (order ", purchase.orderId,
                             ") was paid but no product has that store id; it is left unconsumed"));
        }
    }
}

// A one-time item is granted the first time the store lists it as owned (the grant records it);
// one recorded before is not granted again.
void YrkIap::getOneTimeItems(const std::vector<Engine::OwnedOneTimeItem>& items) {
    ownedOneTimeItems = items;
    for (const Engine::OwnedOneTimeItem& item : items) {
        if (StorePurchases::isOneTimeProductPurchased(item.productId)) {
            if (pendingProductId && *pendingProductId == item.productId) pendingProductId.reset();
            continue;
        }
        if (!raiseSuccess(item.productId)) StorePurchases::setPurchasedOneTimeProduct(item.productId);
    }
}

void YrkIap::getSubscriptionItems(const std::vector<Engine::SubscriptionItem>& items) {
    subscriptionItems = items;
    for (const Engine::SubscriptionItem& item : items) {
        StorePurchases::setPurchasedSubscription(item.productId, item.subscribed);
        if (item.subscribed && pendingProductId && *pendingProductId == item.productId) raiseSuccess(item.productId);
    }
}

} // namespace Keldo
