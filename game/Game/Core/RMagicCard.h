#pragma once
#include "AssetData/MagicCardAsset.h"

namespace Keldo {

// A magic card held in the run with its star count.
class RMagicCard {
public:
    RMagicCard() = default;
    RMagicCard(const MagicCardAsset* asset, int starCount_) : magicCardAsset(asset), starCount(starCount_) {}

    const MagicCardAsset* magicCardAsset = nullptr;
    int starCount = 0;
};

} // namespace Keldo
