#pragma once
#include <vector>

#include "AssetData/BattleEnums.h"

namespace Keldo {

struct GoldSpinSlot {
    int amount = 0;
    RewardTypeInGame rewardTypeInGame = RewardTypeInGame::Diamond;

    bool operator==(const GoldSpinSlot&) const = default;
};

// The gold-spin wheel's eight slots in wheel order.
class GoldSpinTable {
public:
    GoldSpinTable() = delete;

    static const std::vector<GoldSpinSlot>& listSlot();
};

} // namespace Keldo
