#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "AssetData/PackageItem.h"
#include "Helper/PassEnums.h"

namespace Keldo {

struct BattlePassRewardInfo {
    int levelRequired = 0;
    PackageItem packageRewardFree;
    PackageItem packageRewardStandard;
    PackageItem packageRewardPremium;
};

// The 15-level battle pass fed by battle-pass XP. Level L is reached at getXpOfLevel(L)
// = 25 * (L - 1)^1.2 (single precision, truncated; 0 below level 2), with no upper bound. The XP
// total and a claimed flag per tier and index are stored; every write is saved at once.
class BattlePassProgress {
public:
    static constexpr const char* kXpKey = "BattlePass_Xp";
    static constexpr const char* kClaimedKeyFormat = "BattlePass_Claimed_{0}_{1}";

    // Derives level from the stored XP.
    static void init();
    static int64_t getXp();
    static void setXp(int64_t xp);
    static void addXp(int64_t xp);
    static float xpToLevel(int64_t xp);
    static int xpToLevelRounded(int64_t xp);
    static int getXpOfLevel(int level);

    static float level() { return level_; }
    static int levelRounded() { return static_cast<int>(level_); }
    // From 0 up to below 1.
    static float getPercentToLevelUp() { return level_ - static_cast<float>(levelRounded()); }

    static void setClaimed(BattlePassTier tier, int index);
    static bool isClaimed(BattlePassTier tier, int index);

    static const std::vector<BattlePassRewardInfo>& listReward();

    static std::string claimedKey(BattlePassTier tier, int index);

private:
    static inline float level_ = 0.f;
};

} // namespace Keldo
