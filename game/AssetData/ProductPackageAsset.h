#pragma once
#include <string>
#include <vector>

#include "AssetData/PackageItem.h"

namespace Keldo {

// One shop product, found by `packageType` (first match). Polymorphic because day-by-day products
// derive from it and sit in the same registry list.
class ProductPackageAsset {
public:
    PackageType packageType = PackageType::None;
    PackagePricing packagePricing;
    std::vector<PackageItem> listPackage; // granted once per unit bought

    virtual ~ProductPackageAsset() = default;

    const std::string& pid() const { return packagePricing.pid; }
};

// One entry of the daily shop; the product is the registry's product of that package type.
struct DailyShopAsset {
    int stepLimit = 0; // purchases allowed per day
    const ProductPackageAsset* productPackageAsset = nullptr;
};

} // namespace Keldo
