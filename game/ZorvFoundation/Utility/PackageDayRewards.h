#pragma once
#include <string>

#include "AssetData/EconomyEnums.h"
#include "ZorvFoundation/Utility/DayRewardStatus.h"

namespace Keldo {

// Day-reward periods: day 1 is claimable on the start day, day d from the (d - 1)th local midnight
// after it, each claimed by hand. A period is named by a key, or by a PackageType whose member
// name is the key. Two preference entries per key: the start day's midnight as a date-time text
// in the fixed culture (absent or unreadable: not started), and the claimed days as a 32-bit mask
// (day d is bit (d - 1) mod 32). Every write is saved at once.
class PackageDayRewards {
public:
    static constexpr const char* kStartDatePrefix = "PackageDayRewards_Start_";
    static constexpr const char* kClaimedDaysPrefix = "PackageDayRewards_Claimed_";

    // Starts today, erasing earlier claims; day 1 counts as claimed when asked.
    static void startPackageRewardPeriod(const std::string& key, bool alsoSetClaimedFirstDay);

    // Whole days since the start, truncated toward zero; -1 when not started. A clock set back a day
    // or more before the start reads -1 or lower, which every operation takes as not started.
    static int getElapsedDayPackageRewardPeriod(const std::string& key);
    static int getElapsedDayPackageRewardPeriod(PackageType type);
    static bool isPackageStarted(const std::string& key);
    static bool isPackageStarted(PackageType type);
    static void setClaimedDayReward(int day, const std::string& key);
    static void setClaimedDayReward(int day, PackageType type);
    static bool isClaimedDayReward(int day, const std::string& key);
    static bool isClaimedDayReward(int day, PackageType type);
    // Not claimed and reached; missed days stay claimable.
    static bool isReadyToClaimDayReward(int day, const std::string& key);
    static bool isReadyToClaimDayReward(int day, PackageType type);
    // Not claimed, and the started period has not reached the day yet.
    static bool isNextDayReward(int day, const std::string& key);
    static bool isNextDayReward(int day, PackageType type);
    static DayRewardStatus getDayRewardStatus(int day, const std::string& key);

    static std::string startDateKey(const std::string& key);
    static std::string claimedDaysKey(const std::string& key);
};

} // namespace Keldo
