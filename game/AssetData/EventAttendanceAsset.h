#pragma once
#include <vector>

#include "AssetData/EconomyEnums.h"
#include "AssetData/PackageItem.h"

namespace Keldo {

// One attendance event, cycling through active and inactive days.
struct EventAttendanceAsset {
    AttendanceId attendanceId = AttendanceId::Attendance14Day;
    int periodActivationDay = 0;
    int periodInactivationDay = 0;
    std::vector<PackageItem> listReward; // one per attended day, in day order

    // Cycle length in days.
    int periodDay() const { return periodActivationDay + periodInactivationDay; }
};

} // namespace Keldo
