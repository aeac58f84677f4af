/*
 * Plain records that pair a buff with its price; research nodes hold their children by value, so
 * copying a node copies its whole subtree.
 */
#pragma once
#include <vector>

#include "AssetData/BuffFormation.h"
#include "AssetData/PackageItem.h"

namespace Keldo {

// One research node.
struct ResearchAsset {
    BuffFormation buffFormation;
    PackagePricing pricing;
    bool isListSerial = false;
    std::vector<ResearchAsset> listChildAsset;
};

struct SoulRitualAsset {
    BuffFormation buffFormation;
    PackagePricing pricing;
    PackageItem chestReward;
};

struct ListSoulRitualAsset {
    std::vector<SoulRitualAsset> listAsset;
};

} // namespace Keldo
