#pragma once
#include "AssetData/BattleEnums.h"
#include "AssetData/BuffFormation.h"
#include "AssetData/OrderedMap.h"
#include "ZorvFoundation/Utility/StringFormation.h"

namespace Keldo {

// A synergy table of one element (isBuffElemental) or one profession. Key = hero count, value =
// the buffs granted from that count on; keys are authored in ascending order (checked at load).
struct BuffFormationAsset {
    bool isBuffElemental = false;
    ElementType elemental = ElementType::None;
    StringFormation description;
    Profession profession = Profession::None;
    OrderedMap<int, ListBuffFormation> mapBuffFormation;
};

} // namespace Keldo
