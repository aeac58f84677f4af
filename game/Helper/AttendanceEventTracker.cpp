/*
 * Works out the season, the open time and the claim state of an attendance event from a stored
 * start date, the device clock and the event's asset. Seasons are computed on demand and not
 * stored: the day count since the start is divided by the period. A claim writes the reward index
 * under a key for the current season and the date under a key shared by all seasons, and the
 * status methods read both back.
 */
#include "Helper/AttendanceEventTracker.h"

#include "Game/Lobby/LobbyResourceHolder.h"
#include "Helper/CalendarHelper.h"
#include "engine/core/DeviceClock.h"
#include "engine/store/PreferenceStore.h"

#include <cmath>

namespace Keldo {

using Engine::DateTime;
using Engine::DeviceClock;
using Engine::PreferenceStore;

namespace {

constexpr double kSecondsPerDay = 86400.0;

std::string eventName(AttendanceId id) { return std::string(enumName(id)); }

// The season number ends the key, so a new season reads a key not yet written and its claims start
// again from -1 without a reset step.
std::string claimedIndexKey(AttendanceId id, int season) {
    return AttendanceEventTracker::kClaimedIndexPrefix + eventName(id) + "_" + std::to_string(season);
}

// Keeps the fraction of the day: noon on the day after the start gives 1.5.
double daysSinceStart(AttendanceId id) {
    return DeviceClock::now().secondsSince(AttendanceEventTracker::getStartTime(id)) / kSecondsPerDay;
}

} // namespace

void AttendanceEventTracker::init() {
    // Later starts leave here, which keeps the start dates fixed; moving them would shift the
    // season count and the claim keys built from it.
    if (PreferenceStore::getBool(kStartedKey, false)) return;
    PreferenceStore::setBool(kStartedKey, true);
    PreferenceStore::save();
    setStartTime(AttendanceId::Attendance14Day);
    setStartTime(AttendanceId::Attendance7Day);
}

void AttendanceEventTracker::setStartTime(AttendanceId id) {
    CalendarHelper::saveDateTime(kStartDatePrefix + eventName(id), DeviceClock::today());
}

DateTime AttendanceEventTracker::getStartTime(AttendanceId id) {
    return CalendarHelper::getSavedDateTime(kStartDatePrefix + eventName(id), DeviceClock::today());
}

const EventAttendanceAsset* AttendanceEventTracker::getEventAsset(AttendanceId id) {
    const LobbyResourceHolder* holder = LobbyResourceHolder::instance();
    if (!holder) return nullptr;
    for (const EventAttendanceAsset& asset : holder->listEventAttendanceAsset)
        if (asset.attendanceId == id) return &asset;
    return nullptr;
}

int AttendanceEventTracker::getEventSeason(AttendanceId id) {
    const EventAttendanceAsset* asset = getEventAsset(id);
    if (!asset || asset->periodDay() == 0) return 0;
    // Whole days divided by the period: 30.5 days with a period of 14 gives 30 / 14 = season 2.
    return int(daysSinceStart(id)) / asset->periodDay();
}

int64_t AttendanceEventTracker::getActivationRemainingTimeSeconds(AttendanceId id) {
    const EventAttendanceAsset* asset = getEventAsset(id);
    // A season of no days is never open (and a remainder by 0 has no value).
    if (!asset || asset->periodDay() == 0) return 0;
    // With a period of 10, 7 open days and 23.25 days since the start, the season is 3.25 days old
    // and 3.75 days remain, or 324000 seconds. Past the open days the result is negative, which
    // isEventActivating reads as closed.
    double dayInSeason = std::fmod(daysSinceStart(id), double(asset->periodDay()));
    return int64_t((asset->periodActivationDay - dayInSeason) * kSecondsPerDay);
}

int AttendanceEventTracker::getClaimedIndex(AttendanceId id) {
    return PreferenceStore::getInt(claimedIndexKey(id, getEventSeason(id)), -1);
}

DateTime AttendanceEventTracker::getLastClaimDate(AttendanceId id) {
    return CalendarHelper::getSavedDateTime(kLastClaimPrefix + eventName(id), DateTime(1, 1, 1));
}

bool AttendanceEventTracker::hasReadyClaimReward(AttendanceId id) {
    const EventAttendanceAsset* asset = getEventAsset(id);
    if (!asset || !isEventActivating(id)) return false;
    // The size is cast before the subtraction so that an empty list gives -1, which equals the
    // unclaimed index and returns false; unsigned arithmetic would wrap.
    if (getClaimedIndex(id) >= int(asset->listReward.size()) - 1) return false;
    return DeviceClock::today() > getLastClaimDate(id);
}

// With index 2 claimed, rewards 0 to 2 are Claimed, 3 is ReadyClaim if the day and season allow
// it, and 4 onwards are InProgress.
DayRewardStatus AttendanceEventTracker::getRewardStatus(AttendanceId id, int rewardIndex) {
    int claimed = getClaimedIndex(id);
    if (claimed >= rewardIndex) return DayRewardStatus::Claimed;
    if (rewardIndex != claimed + 1) return DayRewardStatus::InProgress;
    if (DeviceClock::today() > getLastClaimDate(id) && isEventActivating(id)) return DayRewardStatus::ReadyClaim;
    return DayRewardStatus::InProgress;
}

// Only the highest index is kept, so storing 3 makes 0 to 3 all read as claimed.
void AttendanceEventTracker::setClaimed(AttendanceId id, int rewardIndex) {
    PreferenceStore::setInt(claimedIndexKey(id, getEventSeason(id)), rewardIndex);
    PreferenceStore::save();
    CalendarHelper::saveDateTime(kLastClaimPrefix + eventName(id), DeviceClock::today());
}

} // namespace Keldo
