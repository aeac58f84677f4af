#pragma once
// Stand-in until the battle buff store provides BuffValue, BuffTarget and BuffEntity under
// Game/Core/Buff/; only included when those headers are absent.
#include <optional>
#include <string_view>

#include "AssetData/BattleEnums.h"

namespace Keldo {

#define KELDO_PENDING_BUFF_ENTITY_LIST(X) \
    X(None, 0) X(Hero, 1) X(Enemy, 2) X(Pet, 3) X(Coin, 4) X(MagicCard, 5) X(BonusCard, 6) X(Daimond, 7)
KELDO_DATA_ENUM(BuffEntity, KELDO_PENDING_BUFF_ENTITY_LIST)

struct BuffValue {
    float value = 0.f;
    float percent = 0.f;
};

struct BuffTarget {
    BuffEntity entity = BuffEntity::None;
    StatType stat = StatType::None;
    Grade grade = Grade::None;
};

} // namespace Keldo
