#pragma once
#include <string>
#include <vector>

#include "Helper/TimedRewardInfo.h"

namespace Keldo {

// The schedule rows authored in the game data (timed_rewards.json of a data folder): the
// allowances the schedule asks for without a built-in row, such as the dungeon-ticket
// regeneration and the 24-hour advert-free sale.
//
// readTimedRewardRows throws DataError naming the file, the record and the field for a missing
// or malformed file, an unknown field, an id used twice or an Interval row whose hours per step
// are not above 0. loadTimedRewardRows reads them and appends them with
// TimedRewardSchedule::addRows; call it once at start-up, before the quest rows are added.
std::vector<TimedRewardInfo> readTimedRewardRows(const std::string& folder);
void loadTimedRewardRows(const std::string& folder);

} // namespace Keldo
