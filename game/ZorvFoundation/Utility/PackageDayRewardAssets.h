#pragma once
#include <vector>

#include "AssetData/PackageItem.h"
#include "AssetData/ProductPackageAsset.h"

namespace Keldo {

// The rewards of one day.
struct ListPackageItemAsset {
    std::vector<PackageItem> listPackage;
};

// One day of a day-reward pass: the free-track and the bought-track reward.
struct PairPackageItemAsset {
    PackageItem pack1;
    PackageItem pack2;
};

// Day d pays entry d - 1.
struct ListDailyPackageItem {
    std::vector<ListPackageItemAsset> listDay;

    // Nullptr for a day outside the list.
    const ListPackageItemAsset* rewardsOfDay(int day) const {
        if (day < 1 || day > static_cast<int>(listDay.size())) return nullptr;
        return &listDay[static_cast<size_t>(day - 1)];
    }
};

// A product bought once and paid out day by day.
class PPA_DailyReward : public ProductPackageAsset {
public:
    ListDailyPackageItem listDailyPackage;
};

} // namespace Keldo
