/*
 * Turns a JSON list from the data folder into schedule rows and hands them to the schedule. Each
 * record is read and then checked against the ones before it. The schedule is touched only after
 * the whole list has passed, so a bad record leaves its table unchanged.
 */
#include "Helper/TimedRewardRows.h"

#include "AssetData/AssetRecordReaders.h"
#include "AssetData/DataReader.h"
#include "Helper/TimedRewardSchedule.h"

namespace Keldo {

namespace {
const std::string kFile = "timed_rewards.json";
} // namespace

std::vector<TimedRewardInfo> readTimedRewardRows(const std::string& folder) {
    const DataJson json = readDataFile(folder + "/" + kFile, kFile);
    if (!json.is_array()) throw DataError(kFile, "", "", "expected a list of records");
    std::vector<TimedRewardInfo> rows(json.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DataPlace place{kFile, recordLabel(json[i], i), ""};
        readData(json[i], rows[i], place);
        // The schedule keeps an id's first row only, so a second one would never be read.
        for (std::size_t j = 0; j < i; ++j)
            if (rows[j].rewardId == rows[i].rewardId)
                place.child("rewardId").fail(std::string(timedRewardIdName(rows[i].rewardId)) + " used twice (first at index " +
                                             std::to_string(j) + ")");
        // The negated comparison refuses NaN hours along with zero and negative ones.
        if (rows[i].timedStyle == TimedStyle::Interval && !(rows[i].timedHourEachStep > 0.f))
            place.child("timedHourEachStep").fail("must be above 0 for an Interval row");
    }
    return rows;
}

void loadTimedRewardRows(const std::string& folder) { TimedRewardSchedule::addRows(readTimedRewardRows(folder)); }

} // namespace Keldo
