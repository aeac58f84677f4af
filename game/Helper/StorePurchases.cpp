/*
 * Records purchases in the preference store and passes payment requests to YrkIap. One stored
 * integer, the pending purchase, links the steps: buyProduct writes it, acceptPaidProduct checks
 * or replaces it, and PurchaseSuccessEvent::trigger reads it to tell listeners what was bought. It
 * must therefore be settled before the event and cleared only after it. Counts and days are stored
 * per package type, ownership per store id. The ad-free flag also has an in-memory copy, tied to
 * the engine it was read under.
 */
#include "Helper/StorePurchases.h"

#include <algorithm>
#include <cstdlib>

#include "AssetData/PersistenceAsset.h"
#include "Helper/AnalyticsLogger.h"
#include "Helper/MembershipTracker.h"
#include "Helper/PackageRewards.h"
#include "Helper/TextFormat.h"
#include "Meta/YrkIap.h"
#include "ZorvFoundation/Utility/EventRecord.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo {

using Engine::Log;
using Engine::PreferenceStore;
using Engine::str;

namespace {

// The key ends in the text from enumName, so a change of that text would leave the stored counts
// and days behind under the old key.
std::string typeKey(const char* prefix, PackageType packageType) {
    return prefix + std::string(enumName(packageType));
}

void storeInt(const std::string& key, int value) {
    PreferenceStore::setInt(key, value);
    PreferenceStore::save();
}

void storeBool(const std::string& key, bool value) {
    PreferenceStore::setBool(key, value);
    PreferenceStore::save();
}

} // namespace

// The package type comes from the stored pending purchase, not from a parameter. Clearing that
// record before this call would announce whatever a stored 0 deserialises to.
void PurchaseSuccessEvent::trigger() {
    auto& shared = sharedRecord<PurchaseSuccessEvent>();
    shared.packageType = StorePurchases::getCachedPurchasingGood().packageType;
    EventBus::TriggerEvent(shared);
}

const ProductPackageAsset* StorePurchases::findProductByPid(const std::string& pid) {
    if (pid.empty()) return nullptr;
    for (const auto& product : PersistenceAsset::instance().listProductPackage)
        if (product && product->pid() == pid) return product.get();
    return nullptr;
}

void StorePurchases::buyProduct(PackageType packageType) {
    const ProductPackageAsset* product = PackageRewards::getPackageAsset(packageType);
    if (!product || !isValidPid(product->pid())) return;
    // Stored before the payment is requested, so the record is in place whenever the answer
    // arrives.
    cachePurchasingGood(packageType);
    purchaseProduct(product->pid());
}

void StorePurchases::buyProduct(const PendingPurchase& pendingPurchase) {
    const ProductPackageAsset* product = PackageRewards::getPackageAsset(pendingPurchase.packageType);
    if (!product || !isValidPid(product->pid())) return;
    // Keeps the caller's whole record, where the overload above stores 0 for the two values after
    // the package type.
    cachePurchasingGood(pendingPurchase);
    purchaseProduct(product->pid());
}

void StorePurchases::purchaseProduct(const std::string& pid) {
    if (YrkIap* front = YrkIap::instance()) front->buyProduct(pid);
    else Log::warning(str("StorePurchases: no purchase front; ", pid, " cannot be bought"));
    AnalyticsLogger::logEventBeginCheckout(pid);
}

void StorePurchases::cachePurchasingGood(PackageType packageType) { cachePurchasingGood(PendingPurchase(packageType, 0, 0)); }

// There is a single slot: a new purchase overwrites an earlier one that is still pending.
void StorePurchases::cachePurchasingGood(const PendingPurchase& pendingPurchase) {
    storeInt(kPendingKey, pendingPurchase.serialize());
}

PendingPurchase StorePurchases::getCachedPurchasingGood() {
    PendingPurchase pending;
    pending.deserialize(PreferenceStore::getInt(kPendingKey, 0));
    return pending;
}

void StorePurchases::clearPurchasingGood() {
    PreferenceStore::deleteKey(kPendingKey);
    PreferenceStore::save();
}

bool StorePurchases::acceptPaidProduct(const std::string& pid) {
    const ProductPackageAsset* paid = findProductByPid(pid);
    if (!paid) {
        Log::warning(str("StorePurchases: ", pid, " was paid but no product has that store id; nothing is granted"));
        return false;
    }
    const PendingPurchase pending = getCachedPurchasingGood();
    const ProductPackageAsset* pendingProduct = PackageRewards::getPackageAsset(pending.packageType);
    // The comparison is by store id, not package type, so a pending package that shares the paid
    // id stays as it is.
    if (!pendingProduct || pendingProduct->pid() != pid) {
        Log::warning(str("StorePurchases: the pending purchase ", enumName(pending.packageType), " is not the paid ",
                         pid, "; granting ", enumName(paid->packageType)));
        // Goes through the package-type overload, so the other two values of the old pending
        // record are replaced by 0 rather than carried over to a different product.
        cachePurchasingGood(paid->packageType);
    }
    return true;
}

int StorePurchases::getPurchasedCount(PackageType packageType) {
    return PreferenceStore::getInt(typeKey(kCountPrefix, packageType), 0);
}

// Reads, adds one and stores, starting from 0 for a package never bought, so the first call
// returns 1.
int StorePurchases::increasePurchasedCount(PackageType packageType) {
    const int count = getPurchasedCount(packageType) + 1;
    storeInt(typeKey(kCountPrefix, packageType), count);
    return count;
}

bool StorePurchases::isPurchasedStarterPack() { return getPurchasedCount(PackageType::StarterPack) > 0; }

int StorePurchases::getLastDayPurchasedPackage(PackageType packageType) {
    return PreferenceStore::getInt(typeKey(kLastDayPrefix, packageType), 0);
}

void StorePurchases::setLastDayPurchasedPackage(int day, PackageType packageType) {
    storeInt(typeKey(kLastDayPrefix, packageType), day);
    // A malformed stored list comes back empty, so this write replaces it with a list holding just
    // the new day. Two purchases on one day are kept as two entries.
    std::vector<int> days = getPurchaseDays(packageType);
    days.push_back(day);
    // Drops from the front, where the oldest days are: with 33 entries the first goes and 32
    // remain.
    if (days.size() > kKeptPurchaseDays) days.erase(days.begin(), days.end() - std::ptrdiff_t(kKeptPurchaseDays));
    std::string text;
    // The comma goes before every item but the first, giving "5,9", the form getPurchaseDays reads
    // back.
    for (int d : days) text += (text.empty() ? "" : ",") + std::to_string(d);
    PreferenceStore::setString(typeKey(kDaysPrefix, packageType), text);
    PreferenceStore::save();
}

std::vector<int> StorePurchases::getPurchaseDays(PackageType packageType) {
    const std::string key = typeKey(kDaysPrefix, packageType);
    const std::string text = PreferenceStore::getString(key, "");
    std::vector<int> days;
    size_t start = 0;
    while (start < text.size()) {
        // Without a further comma, find returns npos and min turns it into the text's end. For
        // "5,9" the items are [0,1) and [2,3); start then becomes 4 and the loop ends.
        const size_t end = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, end - start);
        char* stop = nullptr;
        const long day = std::strtol(item.c_str(), &stop, 10);
        // An empty item needs its own test, because strtol reads it as 0 without leaving a stray
        // character. The stop test catches text such as "5x", and the upper bound keeps the cast
        // to int in range, also when strtol saturates on a huge number.
        if (item.empty() || *stop != '\0' || day < 0 || day > 99991231) {
            Log::once("purchase-days:" + key, "StorePurchases: '" + key + "' holds no list of days; read as none");
            // One bad item discards the days already parsed, so callers do not see a partial list.
            return {};
        }
        days.push_back(int(day));
        start = end + 1;
    }
    return days;
}

// Without a purchase front the answer is false, whatever the product is; the ownership query below
// reads the preference store and does not need the front.
bool StorePurchases::isOneTimeProduct(const std::string& pid) {
    YrkIap* front = YrkIap::instance();
    return front && front->isOneTimeProduct(pid);
}

bool StorePurchases::isOneTimeProductPurchased(const std::string& pid) {
    return PreferenceStore::getBool(kOneTimePrefix + pid, false);
}

void StorePurchases::setPurchasedOneTimeProduct(const std::string& pid) {
    storeBool(kOneTimePrefix + pid, true);
    refreshAdFreeCache();
}

bool StorePurchases::isSubscriptionProduct(const std::string& pid) {
    YrkIap* front = YrkIap::instance();
    return front && front->isSubscriptionProduct(pid);
}

bool StorePurchases::isSubscriptionProductPurchased(const std::string& pid) {
    return PreferenceStore::getBool(kSubscriptionPrefix + pid, false);
}

void StorePurchases::setPurchasedSubscription(const std::string& pid, bool isSubcribed) {
    // Read before the store below overwrites it; afterwards the two values would be equal and no
    // change would be seen.
    const bool before = isSubscriptionProductPurchased(pid);
    storeBool(kSubscriptionPrefix + pid, isSubcribed);
    refreshAdFreeCache();
    // Raised after the save and the cache refresh, so a listener that asks for the subscription or
    // isAdsFree gets the new state.
    if (before != isSubcribed) EventBus::TriggerEvent(SubscriptionChangedEvent{pid});
}

bool StorePurchases::checkIsPurchasedNoAds() { return PreferenceStore::getBool(kAdFreeKey, false); }

void StorePurchases::setPurchasedAdFree() {
    storeBool(kAdFreeKey, true);
    refreshAdFreeCache();
}

// Rereads the flag under kAdFreeKey alone and stamps the cache with the current engine's serial,
// which isAdsFree compares.
void StorePurchases::refreshAdFreeCache() {
    adFreeCache_ = checkIsPurchasedNoAds();
    adFreeEngine_ = Keldo::Engine::Engine::serial();
}

bool StorePurchases::isAdsFree() {
    // A cache read from another profile says nothing of this one's.
    if (adFreeEngine_ != Keldo::Engine::Engine::serial() && Keldo::Engine::Engine::exists()) refreshAdFreeCache();
    // The membership is asked on each call that the flag does not already settle, so its start or
    // end shows without a cache refresh.
    return adFreeCache_ || MembershipTracker::isPurchasedMembership(MembershipType::Premium);
}

std::string StorePurchases::getFormattedLocalizedPrice(PackageType packageType) {
    const ProductPackageAsset* product = PackageRewards::getPackageAsset(packageType);
    if (!product) return kNoPriceText;
    // A product the front does not know, or one with an empty price text, falls through to the
    // price from the data.
    if (YrkIap* front = YrkIap::instance())
        if (const Engine::StoreProduct* item = front->getShopItem(product->pid()); item && !item->formattedPrice.empty())
            return item->formattedPrice;
    // The division is done in float; in integers 199 would become 1 instead of 1.99.
    const float price = static_cast<float>(product->packagePricing.price) / 100.0f;
    return StringUtils::FormatString(kPriceFormat, TextFormat::formatNumber(price, "", ""));
}

void StorePurchases::restorePurchases(std::function<void(bool)> callback) {
    YrkIap* front = YrkIap::instance();
    if (!front) {
        Log::warning("StorePurchases: no purchase front; nothing was restored");
        // The callback may be empty, and calling an empty std::function would throw.
        if (callback) callback(false);
        return;
    }
    front->restorePurchases(std::move(callback));
}

} // namespace Keldo
