#pragma once
#include <string>
#include <vector>

#include "AssetData/PackageItem.h"

namespace Keldo {

// One black-market offer. rewardType and priceCurrency hold the RewardType and CurrencyType
// numbers (1 Diamond, 2 Gold).
struct BlackMarketPackageItem {
    int rewardType = 0;
    int amount = 0;
    int itemId = 0;
    int priceCurrency = 0;
    int price = 0;

    // The same goods without a random amount.
    PackageItem toPackageItem() const;
    // The item's goods, with a random-amount item's amount drawn from its range; prices 0.
    static BlackMarketPackageItem fromPackageItem(const PackageItem& packageItem);

    bool operator==(const BlackMarketPackageItem&) const = default;
};

// The offers of one show-up, stored as JSON: {"listPackage": [{"rewardType", "amount", "itemId",
// "priceCurrency", "price"}, ...]}, members in that order.
struct BlackMarketPackageCache {
    std::vector<BlackMarketPackageItem> listPackage;

    static BlackMarketPackageCache fromListPackageItem(const std::vector<PackageItem>& list);

    std::string toJson() const;
    // Raises std::invalid_argument naming the offer and the member when the text is not such a cache.
    static BlackMarketPackageCache fromJson(const std::string& text);
};

} // namespace Keldo
