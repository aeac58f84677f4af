#pragma once

#include "ZorvFoundation/Utility/DayRewardStatus.h"

namespace Keldo {

// A pass whose levels are earned by spending stamina, 30 per level, with free, VIP and premium
// tracks. Spent stamina, the last claimed index of each track (-1: none) and the two pack flags
// are stored; the derived values are kept in memory from init() on.
class SurvivalPassTracker {
public:
    static constexpr int kStaminaPerLevel = 30;
    static constexpr const char* kSpentStaminaKey = "SurvivalPass_SpentStamina";
    static constexpr const char* kLastClaimedFreeKey = "SurvivalPass_LastClaimedFree";
    static constexpr const char* kLastClaimedVipKey = "SurvivalPass_LastClaimedVip";
    static constexpr const char* kLastClaimedPremiumKey = "SurvivalPass_LastClaimedPremium";
    static constexpr const char* kVipPackKey = "SurvivalPass_VipPack";
    static constexpr const char* kPremiumPackKey = "SurvivalPass_PremiumPack";

    // Before any stamina is spent.
    static void init();
    static void onSpendStamina(int amount);

    static int spentStamina() { return spentStamina_; }
    static float nextPassIndex() { return nextPassIndex_; }
    static int nextPassIndexRounded() { return nextPassIndexRounded_; }
    static int currentLevelStaminaProgress() { return currentLevelStaminaProgress_; }
    static int lastClaimedPassFreeIndex() { return lastClaimedPassFreeIndex_; }
    static int lastClaimedPassVipIndex() { return lastClaimedPassVipIndex_; }
    static int lastClaimedPassPremiumIndex() { return lastClaimedPassPremiumIndex_; }

    static void setLastClaimedPassFreeIndex(int index);
    static void setLastClaimedPassVipIndex(int index);
    static void setLastClaimedPassPremiumIndex(int index);

    static bool isPurchasedVipPack();
    static void setPurchasedVipPack();
    static bool isPurchasedPremiumPack();
    static void setPurchasedPremiumPack();

    static DayRewardStatus getPassFreeRewardStatus(int passIndex);
    static DayRewardStatus getPassVipRewardStatus(int passIndex);
    static DayRewardStatus getPassPremiumRewardStatus(int passIndex);

    static void resetSurvivalPass();

private:
    static void recompute();
    static DayRewardStatus statusAgainst(int passIndex, int lastClaimedIndex);

    static inline int spentStamina_ = 0;
    static inline float nextPassIndex_ = 0.f;
    static inline int nextPassIndexRounded_ = 0;
    static inline int currentLevelStaminaProgress_ = 0;
    static inline int lastClaimedPassFreeIndex_ = -1;
    static inline int lastClaimedPassVipIndex_ = -1;
    static inline int lastClaimedPassPremiumIndex_ = -1;
};

} // namespace Keldo
