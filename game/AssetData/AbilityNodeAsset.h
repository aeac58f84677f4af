#pragma once
#include <vector>

#include "AssetData/BuffFormation.h"

namespace Keldo {

// One node of the research page's ability tree; its index in the table is its id, the key of its
// learned flag. The ring sets the price; the angle places it on its ring.
struct AbilityNodeAsset {
    int ringIndex = 0;
    float angle = 0; // degrees, counter-clockwise from the right
    BuffFormation buffFormation;
    std::vector<int> listAroundHolder; // ids of the neighbouring nodes
};

} // namespace Keldo
