#pragma once
#include <string>
#include <vector>

#include "AssetData/BattleEnums.h"
#include "AssetData/BuffFormation.h"
#include "ZorvFoundation/Utility/ValueFormation.h"

namespace Keldo {

// One piece of equipment; its effect text is description filled with listValue's display values.
struct EquipmentAsset {
    int id = 0;
    ColorGrade grade = ColorGrade::None;
    SpellClass affectedClass = SpellClass::None;
    std::string icon; // sprite name
    std::string displayName;
    std::string description;
    std::vector<ValueFormation> listValue;
    std::vector<BuffFormation> listBuffFormation;
};

} // namespace Keldo
