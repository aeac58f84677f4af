#pragma once
#include <vector>

#include "AssetData/BattleEnums.h"

namespace Keldo {

struct LuckySpinItem {
    int amount = 0;
    RewardTypeInGame rewardTypeInGame = RewardTypeInGame::Diamond;

    bool operator==(const LuckySpinItem&) const = default;
};

// The lucky spin's eight prizes in wheel order.
class LuckySpinTable {
public:
    LuckySpinTable() = delete;

    static const std::vector<LuckySpinItem>& listLuckySpin();
    // A new list of the prizes, amounts x 1 for round 1, x 2 for round 2, x 3 for any other round.
    static std::vector<LuckySpinItem> getListLuckySpinByAmount(int round);
    // The wheel's decoration: 0 for round 1, 1 for round 2, 2 otherwise.
    static int getReachingState(int round);
};

} // namespace Keldo
