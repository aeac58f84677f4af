#pragma once
#include "AssetData/EconomyEnums.h"
#include "AssetData/EventAttendanceAsset.h"
#include "ZorvFoundation/Utility/DayRewardStatus.h"
#include "ZorvFoundation/Utility/IHelperInit.h"
#include "ZorvFoundation/Utility/LazySingleton.h"
#include "engine/core/DateTime.h"

#include <cstdint>
#include <string>

namespace Keldo {

// The attendance events: each repeats in seasons of periodDay days counted from the player's first
// start, is open for its first periodActivationDay days, and while open pays its next reward once
// per calendar day. The event assets come from the lobby's resource holder.
//
// `init` is a start-up step: it fixes both start dates on the first start; it belongs in the
// start-up helper list. An event without an asset (no lobby holder, or no asset of that id) reads
// as closed with nothing to claim. Dates are stored at midnight as fixed-culture text.
class AttendanceEventTracker : public IHelperInit, public LazySingleton<AttendanceEventTracker> {
public:
    static constexpr const char* kStartedKey = "Attendance_Started";
    static constexpr const char* kStartDatePrefix = "Attendance_Start_";
    static constexpr const char* kClaimedIndexPrefix = "Attendance_Claimed_";
    static constexpr const char* kLastClaimPrefix = "Attendance_LastClaim_";

    void init() override;
    void lateInit() override {}

    static void setStartTime(AttendanceId id);
    // Today when absent or unreadable.
    static Engine::DateTime getStartTime(AttendanceId id);
    // nullptr when there is no lobby holder or no asset with that id.
    static const EventAttendanceAsset* getEventAsset(AttendanceId id);
    static int getEventSeason(AttendanceId id);
    static int64_t getActivationRemainingTimeSeconds(AttendanceId id);
    static bool isEventActivating(AttendanceId id) { return getActivationRemainingTimeSeconds(id) > 0; }
    static bool hasReadyClaimReward(AttendanceId id);
    // Rewards are taken in order, at most one per calendar day, only while the event is open.
    static DayRewardStatus getRewardStatus(AttendanceId id, int rewardIndex);
    static void setClaimed(AttendanceId id, int rewardIndex);

    // -1 when nothing was claimed in the current season.
    static int getClaimedIndex(AttendanceId id);
    // The earliest date when absent or unreadable, so the first claim is always allowed.
    static Engine::DateTime getLastClaimDate(AttendanceId id);

private:
    friend class LazySingleton<AttendanceEventTracker>;
    AttendanceEventTracker() = default;
};

} // namespace Keldo
