#pragma once
#include <string>

#include "AssetData/BattleEnums.h"
#include "engine/core/Math.h"

namespace Keldo {

// One wave bonus offered between waves; description has one placeholder for the value.
struct WaveBonusAsset {
    int id = 0;
    ColorGrade grade = ColorGrade::None;
    std::string displayName;
    std::string description;
    float value1 = 0.f;
    Engine::Color colorTextName;
    std::string icon; // sprite name
};

// A wave bonus used by the fate feature.
struct FateAsset : WaveBonusAsset {};

} // namespace Keldo
