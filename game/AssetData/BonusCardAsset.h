#pragma once
#include <string>

#include "AssetData/BattleEnums.h"
#include "AssetData/IdAsset.h"
#include "ZorvFoundation/Utility/StringFormation.h"

namespace Keldo {

// One bonus card of the board; lookups compare cardId, not id.
struct BonusCardAsset : IdAsset {
    BonusCardId cardId = BonusCardId::None;
    std::string cardName;
    std::string cardIcon; // sprite name
    StringFormation valueFormation; // its first value is the card's effect value
};

} // namespace Keldo
