#pragma once
#include <string>
#include <vector>

#include "AssetData/BuffFormation.h"
#include "AssetData/IdAsset.h"
#include "AssetData/PackageItem.h"
#include "ZorvFoundation/Utility/ValueFormation.h"

namespace Keldo {

// One talent; its unlock flag is stored by id.
struct TalentSingleAsset {
    int id = 0;
    PackagePricing pricing;
    BuffFormation buff; // granted while unlocked
    std::string title;
    std::string description;
};

// One node of the talent tree. Its talents are bought in list order, the first after the last
// talent of the previous node, once the player's rounded level reaches requireReached.
struct TalentAsset : IdAsset {
    std::vector<TalentSingleAsset> listTalentSingle;
    bool hasRight = false;
    TalentSingleAsset talentRight;
    int requireReached = 0;
};

// A talent display record.
struct TalentCustom {
    std::string icon; // sprite name
    std::string description;
    ValueFormation value;
};

} // namespace Keldo
