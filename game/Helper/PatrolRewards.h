#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "AssetData/PackageItem.h"

namespace Keldo {

// Idle rewards that accrue from the last free claim, up to 12 hours, claimable every 5 minutes.
// The rolled item ids and the counted units are stored, so showing the accrued rewards again
// before a claim neither repeats nor changes them. Every write is saved at once.
class PatrolRewards {
public:
    PatrolRewards() = delete;

    static constexpr int64_t maxCollectedRewardSeconds = 43200;
    static constexpr int64_t bonusAdRewardSeconds = 10800;
    static constexpr int64_t freeClaimIntervalSeconds = 300;
    static constexpr int64_t adClaimIntervalSeconds = 1800;

    static constexpr const char* kFreeClaimKey = "PatrolLastFreeClaim";
    static constexpr const char* kAdClaimKey = "PatrolLastAdClaim";
    static constexpr const char* kDataKey = "PatrolRewardData";
    static constexpr const char* kBonusAdDataKey = "PatrolBonusAdData";

    // The rewards accrued so far, one entry per reward and item id; the counted units are stored.
    // Unreadable stored data logs and accrual is counted again from fresh data.
    static std::vector<PackageItem> buildListPackageRewardOverTime();

    // Whole seconds since the last free claim; 0 when none is stored or it is unreadable.
    static int64_t getSecondsCollectedReward();

    // With no stored claim, stores now (patrol starts) and answers the whole interval; with an
    // unreadable one answers 0.
    static int64_t getSecondsLeftClaimFreeRewardInterval();
    static std::string getLastClaimFreeRewardTimestamp();
    static void setLastClaimFreeRewardTimestamp();
    static int64_t getSecondsLeftClaimAdRewardInterval();
    static std::string getLastClaimAdRewardTimestamp();
    static void setLastClaimAdRewardTimestamp();

    static std::string getPatrolRewardOverTimeData();
    static void savePatrolRewardOverTimeData(const std::string& data);
    static std::string getPatrolRewardBonusAdData();
    static void savePatrolRewardBonusAdData(const std::string& data);
};

} // namespace Keldo
