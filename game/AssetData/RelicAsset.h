#pragma once
#include <string>
#include <vector>

#include "AssetData/BuffFormation.h"
#include "AssetData/IdAsset.h"

namespace Keldo {

// One relic; its buffs grow with the relic's level.
struct RelicAsset : IdAsset {
    std::string displayName;
    std::string lore;
    std::string icon; // sprite name
    std::vector<BuffIncrement> listBuffFormation;
};

} // namespace Keldo
