#pragma once
#include <string>

#include "Helper/PassEnums.h"
#include "ZorvFoundation/Utility/DayRewardStatus.h"

namespace Keldo {

// Day-reward passes with a free and a bought track. Each track is a day-reward period of
// PackageDayRewards under the pass key followed by the track's name (DailyLoginPassFree,
// DailyLoginPassIap). Per pass a started and a purchased flag are stored; nothing is kept in memory.
class PassDailyRewards {
public:
    static constexpr const char* kStartedPrefix = "PassDaily_Started_";
    static constexpr const char* kPurchasedPrefix = "PassDaily_Purchased_";

    // Starts both tracks on the first call; restarts them (clearing their claims) once the pass has
    // run itemCount days; otherwise nothing. The purchased flag is never cleared.
    static void initPass(const std::string& key, int itemCount);
    static bool isPassPurchased(const std::string& key);
    static void onPassPurchased(const std::string& key);
    static void setClaimedDayReward(int day, const std::string& key, PriceKind rewardType);
    static DayRewardStatus getRewardStatus(int day, const std::string& key, PriceKind rewardType);

    static std::string trackKey(const std::string& key, PriceKind rewardType);
};

} // namespace Keldo
