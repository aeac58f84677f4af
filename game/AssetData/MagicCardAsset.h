#pragma once
#include <string>

#include "AssetData/BattleEnums.h"
#include "AssetData/IdAsset.h"
#include "AssetData/BuffTypes.h"
#include "ZorvFoundation/Utility/StringFormation.h"

namespace Keldo {

// One magic card of a run. valueIncrement's first entry gives the buff amount at the card's star
// level and whether it is a percentage.
struct MagicCardAsset : IdAsset {
    BuffTarget buffTarget;
    MagicCardId cardId = MagicCardId::None;
    ElementType elemental = ElementType::None;
    std::string cardName;
    std::string cardIcon; // sprite name
    Grade grade = Grade::None;
    StringValueIncrement valueIncrement;
};

} // namespace Keldo
