#pragma once
#include "Helper/TimedRewardId.h"
#include "Helper/TimedRewardInfo.h"
#include "Helper/TimedRewardSnapshot.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Keldo {

// Every allowance of the form N per day, N per week or one more every H hours. The rows live in
// memory (built in on first use, then extended); everything else is two store entries per id,
// read afresh on each call on the device's local clock, so allowances refill when read.
//
// Store entries of an id (keys timeKey / countKey):
//   FixedHour: time = int cycle value (yyyymmdd or yyyyww) at the last consumption, 0 or absent
//              for never; count = int steps left in that cycle.
//   Interval:  time = text date-time in the fixed culture, the origin steps accrue from;
//              count = int steps banked at the origin.
// An id without a row reports 0 available (secondsToNext 0) and nothing is written for it.
class TimedRewardSchedule {
public:
    static const std::vector<TimedRewardInfo>& rows();
    // Appends after the rows present; an id keeps its first row. Raises std::invalid_argument,
    // naming the id, for an Interval row whose hours per step are not above 0.
    static void addRows(std::span<const TimedRewardInfo> newRows);
    // A quest's own row (its asset's timedInfo) in place of a row already present for that id,
    // else appended: the quest data decides how many steps its quest takes. Validated as addRows.
    static void addQuestRows(std::span<const TimedRewardInfo> questRows);
    // Back to the built-in rows alone, as a new process starts (tests).
    static void resetRows();

    static std::optional<TimedRewardInfo> getRewardInfo(TimedRewardId id);
    static int getAvailableRewardCount(const TimedRewardInfo& row);
    // secondsToNext is filled when nothing is available or when alwaysIncludeTiming is set. For an
    // Interval row whose clock never started, filling it starts the clock at now.
    static TimedRewardSnapshot getRewardSnapshot(TimedRewardId id, bool alwaysIncludeTiming);
    // Consumes `steps` (negative adds steps); the stored count never goes below 0.
    static TimedRewardSnapshot countToNextReward(TimedRewardId id, int steps);
    // No steps left and the clock restarted at now.
    static TimedRewardSnapshot clearRemainingReward(TimedRewardId id);

    // The late start-up step: adds the quest rows (the timedInfo of each quest asset in the
    // registry's order) through addQuestRows, starts the CumulativeReward clock, and on a first run makes ArtifactAd
    // available at once.
    static void lateInit(std::span<const TimedRewardInfo> questRows);

    // Empty for a value that is no cycle.
    static std::string getDisplayTimedCycle(TimedCycle cycle);
    // The cycle, then available / stepLimit highlighted by whether any is available; empty for an
    // id without a row.
    static std::string getStringRewardLimitTimedCycle(TimedRewardId id);
    // Sum of stepLimit over the ids that have a row.
    static int getStepLimitCount(std::span<const TimedRewardId> ids);

    // Made once per id: the notices read them every frame.
    static const std::string& timeKey(TimedRewardId id);
    static const std::string& countKey(TimedRewardId id);
};

} // namespace Keldo
