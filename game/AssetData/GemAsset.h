#pragma once
#include <string>

#include "AssetData/BattleEnums.h"

namespace Keldo {

struct GemAsset {
    Grade grade = Grade::None;
    std::string icon; // sprite name
    std::string nameGem;
};

} // namespace Keldo
