#pragma once
#include <string>

#include "AssetData/BattleEnums.h"
#include "AssetData/IdAsset.h"
#include "AssetData/PackageItem.h"

namespace Keldo {

// The travel-map cell of a stage, found by stage id.
struct LevelAsset : IdAsset {
    bool isHidden = false;
    int block = 0;
    int col = 0;
    int colHeight = 0;
    // Built-in picture when it begins with the built-in marker, else a picture file downloaded once.
    std::string imageId;
    LevelState state = LevelState::Normal;
    PackageItem reward;
};

} // namespace Keldo
