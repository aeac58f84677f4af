#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "AssetData/EconomyEnums.h"
#include "AssetData/ProductPackageAsset.h"
#include "Helper/PendingPurchase.h"

namespace Keldo {

// The player's side of in-app purchases: the pending purchase, purchase counts and days per
// package type, owned one-time products and subscriptions by store id, and the ad-free flag.
// Every write is saved at once. isAdsFree reads an in-memory cache of the ad-free flag, filled by
// init and refreshed after every ownership change.
//
// A purchase: buyProduct stores the pending purchase and asks the purchase front to pay. When the
// front hears that the product being bought was paid it calls acceptPaidProduct and raises
// PurchaseSuccessEvent; the grant credits the paid product and then clears the pending purchase.
class StorePurchases {
public:
    static constexpr const char* kCountPrefix = "StorePurchases_Count_";
    static constexpr const char* kLastDayPrefix = "StorePurchases_LastDay_";
    static constexpr const char* kDaysPrefix = "StorePurchases_Days_";
    static constexpr size_t kKeptPurchaseDays = 32;
    static constexpr const char* kPendingKey = "StorePurchases_Pending";
    static constexpr const char* kOneTimePrefix = "StorePurchases_OneTime_";
    static constexpr const char* kSubscriptionPrefix = "StorePurchases_Subscription_";
    static constexpr const char* kAdFreeKey = "StorePurchases_AdFree";
    static constexpr const char* kNoPriceText = "---";
    static constexpr const char* kPriceFormat = "${0}";

    // Nothing (no pending purchase, no payment) for a package type without a product or with an
    // empty store id.
    static void buyProduct(PackageType packageType);
    static void buyProduct(const PendingPurchase& pendingPurchase);
    static void purchaseProduct(const std::string& pid);
    static bool isValidPid(const std::string& pid) { return !pid.empty(); }

    static void cachePurchasingGood(PackageType packageType);
    static void cachePurchasingGood(const PendingPurchase& pendingPurchase);
    static PendingPurchase getCachedPurchasingGood();
    static void clearPurchasingGood();
    // The front heard that `pid` was paid while it was being bought. False (and logged) when no
    // product has that store id: nothing may be granted. When the pending purchase names another
    // product (stale or edited), it is replaced by the paid product's package, so the grant
    // follows what was paid.
    static bool acceptPaidProduct(const std::string& pid);

    static int getPurchasedCount(PackageType packageType);
    static int increasePurchasedCount(PackageType packageType);
    static bool isPurchasedStarterPack();
    static int getLastDayPurchasedPackage(PackageType packageType);
    // Also keeps the day in the package's list of purchase days.
    static void setLastDayPurchasedPackage(int day, PackageType packageType);
    // The days of the package's newest purchases (at most kKeptPurchaseDays), oldest first; empty
    // for purchases stored before days were kept. A malformed entry reads as an empty list.
    static std::vector<int> getPurchaseDays(PackageType packageType);

    static bool isOneTimeProduct(const std::string& pid);
    static bool isOneTimeProductPurchased(const std::string& pid);
    static void setPurchasedOneTimeProduct(const std::string& pid);
    static bool isSubscriptionProduct(const std::string& pid);
    static bool isSubscriptionProductPurchased(const std::string& pid);
    // Saves and refreshes the cache either way; raises SubscriptionChangedEvent only on a change.
    static void setPurchasedSubscription(const std::string& pid, bool isSubcribed);

    static bool checkIsPurchasedNoAds();
    static void setPurchasedAdFree();
    static void refreshAdFreeCache();
    // The stored ad-free flag (cached), or an active Premium membership.
    static bool isAdsFree();
    static void init() { refreshAdFreeCache(); }

    // The store's localised price, else the data's price in cents as "$1.99", else kNoPriceText.
    static std::string getFormattedLocalizedPrice(PackageType packageType);
    // Asks the store to restore and calls back with its answer, on a later frame; false at once
    // when there is no purchase front.
    static void restorePurchases(std::function<void(bool)> callback);

    // The first product of the registry with that store id; nullptr for none or an empty id.
    static const ProductPackageAsset* findProductByPid(const std::string& pid);

private:
    static inline bool adFreeCache_ = false;
    static inline uint64_t adFreeEngine_ = 0; // the engine (and so the profile) the cache was read in
};

} // namespace Keldo
