#pragma once
#include "AssetData/HeroAsset.h"

namespace Keldo {

// A hero held in the run. Only the asset it was made from is read outside the run so far.
class RHero {
public:
    HeroAsset* heroAsset = nullptr;
};

} // namespace Keldo
