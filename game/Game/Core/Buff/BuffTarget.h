#pragma once
#include "AssetData/BattleEnums.h"
#include "AssetData/EnumNames.h"

namespace Keldo {

// Member names (`Daimond` as spelled) are part of every buff key.
#define KELDO_BUFF_ENTITY_LIST(X) \
    X(None, 0) X(Hero, 1) X(Enemy, 2) X(Pet, 3) X(Coin, 4) X(MagicCard, 5) X(BonusCard, 6) X(Daimond, 7)
KELDO_DATA_ENUM(BuffEntity, KELDO_BUFF_ENTITY_LIST)

// What a bonus applies to. The grade is carried but no key uses it.
struct BuffTarget {
    BuffEntity entity = BuffEntity::None;
    StatType stat = StatType::None;
    Grade grade = Grade::None;
};

} // namespace Keldo
