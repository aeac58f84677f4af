/*
 * Keeps day-reward periods in the preference store and answers which days can be claimed. Nothing
 * is cached: the day questions read the stored start date and claim mask again and combine the
 * two. Starting a period writes both entries, and claiming a day only adds a bit to the mask. The
 * overloads taking a PackageType turn it into its key and forward.
 */
#include "ZorvFoundation/Utility/PackageDayRewards.h"

#include <cmath>
#include <cstdint>

#include "Helper/GameConstants.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/core/DeviceClock.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo {

using Engine::PreferenceStore;

namespace {
std::string typeKey(PackageType type) { return std::string(enumName(type)); }

// Day 1 is bit 0; day 3 is bit 2, value 4. The unsigned type lets day 32 use the top bit.
uint32_t dayBit(int day) { return 1u << (static_cast<uint32_t>(day - 1) & 31u); }

uint32_t claimedMask(const std::string& key) {
    // The store holds a signed int, so the mask is cast both ways; with day 32 claimed the stored
    // number is negative.
    return static_cast<uint32_t>(PreferenceStore::getInt(PackageDayRewards::claimedDaysKey(key), 0));
}
} // namespace

std::string PackageDayRewards::startDateKey(const std::string& key) { return StringUtils::GetString(kStartDatePrefix, key); }

std::string PackageDayRewards::claimedDaysKey(const std::string& key) { return StringUtils::GetString(kClaimedDaysPrefix, key); }

void PackageDayRewards::startPackageRewardPeriod(const std::string& key, bool alsoSetClaimedFirstDay) {
    PreferenceStore::setString(startDateKey(key), GameConstants::fixedCulture().formatDateTime(Engine::DeviceClock::today()));
    // 1 is the mask with only day 1's bit set.
    PreferenceStore::setInt(claimedDaysKey(key), alsoSetClaimedFirstDay ? 1 : 0);
    PreferenceStore::save();
}

int PackageDayRewards::getElapsedDayPackageRewardPeriod(const std::string& key) {
    const auto start = GameConstants::fixedCulture().parseDateTime(PreferenceStore::getString(startDateKey(key)));
    if (!start) return -1;
    // The start is a midnight: from Monday 00:00 to Wednesday 18:00 is 66 hours, or 2.75 days,
    // which truncates to 2.
    const double days = Engine::DeviceClock::now().secondsSince(*start) / 86400.0;
    return static_cast<int>(std::trunc(days));
}

int PackageDayRewards::getElapsedDayPackageRewardPeriod(PackageType type) { return getElapsedDayPackageRewardPeriod(typeKey(type)); }

bool PackageDayRewards::isPackageStarted(const std::string& key) { return getElapsedDayPackageRewardPeriod(key) >= 0; }

bool PackageDayRewards::isPackageStarted(PackageType type) { return isPackageStarted(typeKey(type)); }

void PackageDayRewards::setClaimedDayReward(int day, const std::string& key) {
    PreferenceStore::setInt(claimedDaysKey(key), static_cast<int>(claimedMask(key) | dayBit(day)));
    PreferenceStore::save();
}

void PackageDayRewards::setClaimedDayReward(int day, PackageType type) { setClaimedDayReward(day, typeKey(type)); }

bool PackageDayRewards::isClaimedDayReward(int day, const std::string& key) { return (claimedMask(key) & dayBit(day)) != 0; }

bool PackageDayRewards::isClaimedDayReward(int day, PackageType type) { return isClaimedDayReward(day, typeKey(type)); }

bool PackageDayRewards::isReadyToClaimDayReward(int day, const std::string& key) {
    // Elapsed 2 reaches days 1 to 3. A period not started gives -1 + 1 = 0, which no day from 1 up
    // satisfies.
    return !isClaimedDayReward(day, key) && getElapsedDayPackageRewardPeriod(key) + 1 >= day;
}

bool PackageDayRewards::isReadyToClaimDayReward(int day, PackageType type) { return isReadyToClaimDayReward(day, typeKey(type)); }

bool PackageDayRewards::isNextDayReward(int day, const std::string& key) {
    if (isClaimedDayReward(day, key)) return false;
    const int elapsed = getElapsedDayPackageRewardPeriod(key);
    return elapsed >= 0 && elapsed < day;
}

bool PackageDayRewards::isNextDayReward(int day, PackageType type) { return isNextDayReward(day, typeKey(type)); }

DayRewardStatus PackageDayRewards::getDayRewardStatus(int day, const std::string& key) {
    // The claim is tested first, because a claimed day that has been reached would otherwise read
    // as ReadyClaim.
    if (isClaimedDayReward(day, key)) return DayRewardStatus::Claimed;
    if (getElapsedDayPackageRewardPeriod(key) + 1 >= day) return DayRewardStatus::ReadyClaim;
    return DayRewardStatus::InProgress;
}

} // namespace Keldo
