/*
 * Works out how many steps of an allowance are available and how long until more come, from a
 * table of rows in memory and two stored entries per id. Reads look up the row and then branch on
 * its style: FixedHour compares a stored cycle number with the current one, Interval counts the
 * steps elapsed since a stored origin. Consuming or clearing writes both entries and then saves.
 * No timer runs, so a refill shows up only when something asks for it.
 */
#include "Helper/TimedRewardSchedule.h"

#include "Helper/CalendarHelper.h"
#include "Helper/GameConstants.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/core/DateTime.h"
#include "engine/core/DeviceClock.h"
#include "engine/store/PreferenceStore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>

namespace Keldo {
namespace {

using Engine::DateTime;
using Engine::DeviceClock;
using Engine::PreferenceStore;

// The 0 hours put a Daily row's cycle change at midnight.
constexpr TimedRewardInfo fixedRow(TimedRewardId id, int stepLimit, TimedCycle cycle) {
    return {id, TimedStyle::FixedHour, 0.f, stepLimit, cycle};
}

constexpr TimedRewardInfo intervalRow(TimedRewardId id, float hoursPerStep, int stepLimit) {
    return {id, TimedStyle::Interval, hoursPerStep, stepLimit, TimedCycle::Daily};
}

std::vector<TimedRewardInfo> builtInRows() {
    using enum TimedRewardId;
    constexpr TimedCycle D = TimedCycle::Daily;
    constexpr TimedCycle W = TimedCycle::Weekly;
    return {
        fixedRow(DailyLogin, 1, D),          fixedRow(DailyShop, 1, D),
        fixedRow(Gold1, 3, D),               fixedRow(Gold2, 3, D),
        intervalRow(NormalChestAdFree, 6.f, 1),
        fixedRow(SpecialChestAdFree, 1, D),  fixedRow(MythicRelic1, 1, W),
        fixedRow(MythicHero1, 1, W),         fixedRow(StarterPack, 1, W),
        fixedRow(HeartBundle, 2, W),         fixedRow(LegendaryRelic1, 1, W),
        fixedRow(DiamondShopAd, 3, D),       fixedRow(HeartShopAd, 3, D),
        fixedRow(HeartPack1, 3, D),          fixedRow(HeartPack2, 3, D),
        fixedRow(GoldShopAd, 1, D),          fixedRow(GoldPack1, 3, D),
        fixedRow(GoldPack2, 3, D),           fixedRow(GoldenKeyPack1, 5, D),
        fixedRow(GoldenKeyPack2, 3, D),      fixedRow(GoldDungeonTicket, 2, D),
        fixedRow(SoulDungeonTicket, 2, D),   fixedRow(TimeDungeonTicket, 1, W),
        fixedRow(ResultDouble, 3, D),        fixedRow(DailyDeal, 1, D),
        fixedRow(FreeAdTicketWatchAd, 4, D), fixedRow(FreeAdTicket30Mins, 1, D),
        fixedRow(FreeAdTicketBuyGem, 2, D),  intervalRow(Stamina, 0.5f, 6),
        intervalRow(RaidTicket, 3.f, 10),    fixedRow(DiamondLobbyFree, 5, D),
        intervalRow(CumulativeReward, 0.25f, 64),
        fixedRow(QuickCumulativeReward, 3, D),
        fixedRow(DailyQuestStar, 1, D),      intervalRow(ArtifactAd, 4.f, 1),
        fixedRow(SpinFree, 1, D),            fixedRow(SpinAd, 5, D),
        fixedRow(QdMakeIap, 1, D),           intervalRow(PatrolReward, 12.f, 2),
    };
}

std::vector<TimedRewardInfo>& rowTable() {
    static std::vector<TimedRewardInfo> table = builtInRows();
    return table;
}

// The first match wins. The pointer goes stale once the table grows or is reset, so don't keep it
// across addRows, addQuestRows or resetRows.
const TimedRewardInfo* findRow(TimedRewardId id) {
    for (const TimedRewardInfo& row : rowTable())
        if (row.rewardId == id) return &row;
    return nullptr;
}

int clampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int currentCycleValue(const TimedRewardInfo& row) {
    if (row.timedCycle == TimedCycle::Weekly) return CalendarHelper::getNowWeekInt();
    DateTime now = DeviceClock::now();
    DateTime reset = now.date().addHours(row.timedHourEachStep);
    // Until the reset hour has passed, the moment still belongs to the previous day's cycle: with
    // a reset at 5, 04:00 on 10 March gives the number of 9 March. The comparison is strict, so
    // the exact reset instant counts to the old cycle too.
    return CalendarHelper::toDateInt(now > reset ? now : now.addDays(-1));
}

int64_t secondsToCycleReset(const TimedRewardInfo& row) {
    return row.timedCycle == TimedCycle::Weekly ? CalendarHelper::getTimeLeftUntilNextWeek()
                                                : CalendarHelper::getTimeLeftUntilTomorrow();
}

int fixedHourAvailable(const TimedRewardInfo& row) {
    int stamp = PreferenceStore::getInt(TimedRewardSchedule::timeKey(row.rewardId), 0);
    int cycle = currentCycleValue(row);
    // Cycle numbers grow with time, so a smaller stamp means the last consumption was in an
    // earlier cycle and the stored count no longer applies.
    if (stamp == 0 || stamp < cycle) return row.stepLimit;
    // A stamp ahead of the current cycle arises when the device clock is set back; nothing is
    // offered until the clock catches up with it.
    if (stamp > cycle) return 0;
    int left = PreferenceStore::getInt(TimedRewardSchedule::countKey(row.rewardId), 0);
    // The cap matters when the stored count is above the limit, for example after steps were added
    // or the row's limit was lowered.
    return left < 0 ? 0 : std::min(left, row.stepLimit);
}

// Keeps three cases apart: no text stored, text that doesn't parse (present without a time), and a
// usable time. Only the first lets secondsToNextStep start the clock.
struct Origin {
    bool present = false; // a non-empty text is stored
    std::optional<DateTime> time;
};

Origin readOrigin(const TimedRewardInfo& row) {
    std::string text = PreferenceStore::getString(TimedRewardSchedule::timeKey(row.rewardId), "");
    if (text.empty()) return {};
    return {true, GameConstants::fixedCulture().parseDateTime(text)};
}

void writeOrigin(const TimedRewardInfo& row, const DateTime& origin) {
    PreferenceStore::setString(TimedRewardSchedule::timeKey(row.rewardId),
                               GameConstants::fixedCulture().formatDateTime(origin));
}

int64_t stepMilliseconds(const TimedRewardInfo& row) {
    // The floor of 1 keeps the division in secondsToNextStep valid for a tiny positive step. A
    // step of 0.25 hours gives 900000.
    return std::max<int64_t>(1, std::llround(double(row.timedHourEachStep) * 3600000.0));
}

int64_t stepSeconds(const TimedRewardInfo& row) { return static_cast<int64_t>(row.timedHourEachStep * 3600.f); }

int intervalAvailable(const TimedRewardInfo& row) {
    Origin origin = readOrigin(row);
    // Without a usable origin the banked count is ignored as well.
    if (!origin.time) return 0;
    int banked = PreferenceStore::getInt(TimedRewardSchedule::countKey(row.rewardId), 0);
    double hours = DeviceClock::now().secondsSince(*origin.time) / 3600.0;
    // Only whole steps count. With 2 banked and an origin 80 minutes old, a 0.5-hour step gives
    // 1.33 / 0.5 = 2.67, so 2 elapsed and 4 in total. An origin ahead of the clock gives negative
    // steps, which eat into the banked ones.
    double elapsedSteps = std::trunc(hours / double(row.timedHourEachStep));
    // Clamped while still a double, because converting an out-of-range double to an integer is
    // undefined.
    elapsedSteps = std::clamp(elapsedSteps, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    int64_t total = int64_t(banked) + int64_t(elapsedSteps);
    return total < 0 ? 0 : clampToInt(std::min<int64_t>(total, row.stepLimit));
}

// Seconds until the next step is due. A full allowance reports one whole step without looking at
// the origin. This can write to the store: a missing origin is set to now, while the banked count
// is left alone.
int64_t secondsToNextStep(const TimedRewardInfo& row, int available) {
    if (available >= row.stepLimit) return stepSeconds(row);
    Origin origin = readOrigin(row);
    if (!origin.present) {
        writeOrigin(row, DeviceClock::now());
        PreferenceStore::save();
        return stepSeconds(row);
    }
    if (!origin.time) return 0;
    // The first origin + j steps (j >= 1) that is not before now, computed without stepping through
    // every elapsed step of an old origin.
    int64_t step = stepMilliseconds(row);
    int64_t now = DeviceClock::now().milliseconds();
    int64_t elapsed = now - origin.time->milliseconds();
    // Rounds the elapsed time up to whole steps. For a step of 1800000 ms and 4800000 ms elapsed
    // this gives 3, so the next step falls at 5400000 and 600 seconds remain. An origin in the
    // future also takes 1, which makes the wait longer than one step.
    int64_t steps = elapsed <= step ? 1 : (elapsed + step - 1) / step;
    int64_t next = origin.time->milliseconds() + steps * step;
    return (next - now) / 1000;
}

int availableByStyle(const TimedRewardInfo& row) {
    return row.timedStyle == TimedStyle::Interval ? intervalAvailable(row) : fixedHourAvailable(row);
}

int64_t secondsToNextByStyle(const TimedRewardInfo& row, int available) {
    return row.timedStyle == TimedStyle::Interval ? secondsToNextStep(row, available) : secondsToCycleReset(row);
}

} // namespace

const std::vector<TimedRewardInfo>& TimedRewardSchedule::rows() { return rowTable(); }

void TimedRewardSchedule::resetRows() { rowTable() = builtInRows(); }

namespace {
// A step of no length would make every elapsed time infinitely many steps.
void validateRow(const TimedRewardInfo& row) {
    if (row.timedStyle == TimedStyle::Interval && !(row.timedHourEachStep > 0.f))
        throw std::invalid_argument("TimedRewardInfo " + std::string(timedRewardIdName(row.rewardId)) +
                                    ": timedHourEachStep must be above 0 for an Interval row");
}
} // namespace

// Rows are applied one at a time, so those ahead of an invalid row stay in place when it throws.
void TimedRewardSchedule::addQuestRows(std::span<const TimedRewardInfo> questRows) {
    for (const TimedRewardInfo& row : questRows) {
        // The built-in QdMakeIap row (one step) would otherwise hide the quest's own, and with one
        // step the quest would be ready every day without a purchase.
        auto present = std::find_if(rowTable().begin(), rowTable().end(),
                                    [&](const TimedRewardInfo& r) { return r.rewardId == row.rewardId; });
        // The lookup is made afresh for each row, since addRows may reallocate the table and
        // invalidate an earlier iterator.
        if (present == rowTable().end()) {
            addRows(std::span(&row, 1));
            continue;
        }
        validateRow(row);
        *present = row;
    }
}

void TimedRewardSchedule::addRows(std::span<const TimedRewardInfo> newRows) {
    // All rows are checked before any is inserted, so a throw leaves the table as it was. The span
    // must not point into the table itself, as a vector can't insert its own range.
    for (const TimedRewardInfo& row : newRows) validateRow(row);
    rowTable().insert(rowTable().end(), newRows.begin(), newRows.end());
}

std::optional<TimedRewardInfo> TimedRewardSchedule::getRewardInfo(TimedRewardId id) {
    const TimedRewardInfo* row = findRow(id);
    if (!row) return std::nullopt;
    return *row;
}

int TimedRewardSchedule::getAvailableRewardCount(const TimedRewardInfo& row) { return availableByStyle(row); }

TimedRewardSnapshot TimedRewardSchedule::getRewardSnapshot(TimedRewardId id, bool alwaysIncludeTiming) {
    const TimedRewardInfo* row = findRow(id);
    if (!row) return {};
    TimedRewardSnapshot snapshot{availableByStyle(*row), 0};
    // With steps available and no timing asked for, secondsToNext stays 0 and the store is only
    // read.
    if (snapshot.availableCount <= 0 || alwaysIncludeTiming)
        snapshot.secondsToNext = secondsToNextByStyle(*row, snapshot.availableCount);
    return snapshot;
}

TimedRewardSnapshot TimedRewardSchedule::countToNextReward(TimedRewardId id, int steps) {
    const TimedRewardInfo* found = findRow(id);
    if (!found) return {};
    const TimedRewardInfo row = *found;
    // Computed in 64 bits so that adding steps can't overflow. Consuming more than is available
    // isn't refused: 1 available and 3 consumed leaves 0, so callers check availability first.
    int left = clampToInt(std::max<int64_t>(int64_t(availableByStyle(row)) - steps, 0));

    if (row.timedStyle == TimedStyle::FixedHour) {
        // Added steps may be stored above the limit, but a read caps them: with a limit of 3, a
        // stored 5 reads as 3, and consuming 1 then stores 2.
        PreferenceStore::setInt(countKey(id), left);
        PreferenceStore::setInt(timeKey(id), currentCycleValue(row));
        PreferenceStore::save();
        return {left, left == 0 ? secondsToCycleReset(row) : 0};
    }

    Origin origin = readOrigin(row);
    DateTime now = DeviceClock::now();
    DateTime newOrigin = now;
    if (origin.present && left != row.stepLimit - 1 && origin.time)
        newOrigin = origin.time->addHours(row.timedHourEachStep * float(steps));
    writeOrigin(row, newOrigin);
    PreferenceStore::setInt(countKey(id), left);
    PreferenceStore::save();
    return {left, secondsToNextStep(row, left)};
}

TimedRewardSnapshot TimedRewardSchedule::clearRemainingReward(TimedRewardId id) {
    const TimedRewardInfo* found = findRow(id);
    if (!found) return {};
    const TimedRewardInfo row = *found;
    if (row.timedStyle == TimedStyle::FixedHour) {
        // The stamp is what makes the 0 below count; an absent or older one would read as a full
        // allowance.
        PreferenceStore::setInt(timeKey(id), currentCycleValue(row));
        PreferenceStore::setInt(countKey(id), 0);
        PreferenceStore::save();
        return {0, secondsToCycleReset(row)};
    }
    // Moving the origin to now also drops the progress made towards the next step.
    writeOrigin(row, DeviceClock::now());
    PreferenceStore::setInt(countKey(id), 0);
    PreferenceStore::save();
    return {0, secondsToNextStep(row, 0)};
}

void TimedRewardSchedule::lateInit(std::span<const TimedRewardInfo> questRows) {
    addQuestRows(questRows);
    // Called for its side effect: without an origin nothing is available, so the timing is
    // computed and that stores now as the origin. A clock already running is left alone.
    getRewardSnapshot(TimedRewardId::CumulativeReward, false);
    // With no origin 0 is available, so consuming -1 banks 0 + 1 = 1 step, the built-in limit, and
    // stores an origin. That origin keeps later starts from granting the step again.
    if (const TimedRewardInfo* artifact = findRow(TimedRewardId::ArtifactAd); artifact && !readOrigin(*artifact).present)
        countToNextReward(TimedRewardId::ArtifactAd, -1);
}

std::string TimedRewardSchedule::getDisplayTimedCycle(TimedCycle cycle) {
    switch (cycle) {
    case TimedCycle::Daily: return "Daily";
    case TimedCycle::Weekly: return "Weekly";
    }
    return {};
}

// With 2 of 3 daily steps left the text reads "Daily <color=#8CFF5A>2/3</color>". For an Interval
// row whose clock never started, asking for the text starts it.
std::string TimedRewardSchedule::getStringRewardLimitTimedCycle(TimedRewardId id) {
    const TimedRewardInfo* found = findRow(id);
    if (!found) return {};
    const TimedRewardInfo row = *found;
    int available = getRewardSnapshot(id, false).availableCount;
    const char* highlight = available > 0 ? "#8CFF5A" : "#FF5A5A";
    return StringUtils::FormatString("{0} <color={1}>{2}/{3}</color>", getDisplayTimedCycle(row.timedCycle), highlight,
                                     available, row.stepLimit);
}

// An id listed twice counts twice.
int TimedRewardSchedule::getStepLimitCount(std::span<const TimedRewardId> ids) {
    int sum = 0;
    for (TimedRewardId id : ids)
        if (const TimedRewardInfo* row = findRow(id)) sum += row->stepLimit;
    return sum;
}

namespace {
// The result becomes part of the stored keys, so changing an id's name cuts it off from the
// progress saved under the old one. An id without a name uses its number.
std::string idKeyText(TimedRewardId id) {
    std::string_view name = timedRewardIdName(id);
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}


// The key text is built only when the id is new to the map. Map nodes don't move, so returned
// references stay valid as other ids are added.
const std::string& keyOf(std::map<TimedRewardId, std::string>& keys, const char* prefix, TimedRewardId id) {
    auto [it, made] = keys.try_emplace(id);
    if (made) it->second = prefix + idKeyText(id);
    return it->second;
}
} // namespace

const std::string& TimedRewardSchedule::timeKey(TimedRewardId id) {
    // The map is looked up by id alone, so timeKey and countKey each need their own; a shared one
    // would give both the same text.
    static std::map<TimedRewardId, std::string> keys;
    return keyOf(keys, "TimedReward_Time_", id);
}

const std::string& TimedRewardSchedule::countKey(TimedRewardId id) {
    static std::map<TimedRewardId, std::string> keys;
    return keyOf(keys, "TimedReward_Count_", id);
}

} // namespace Keldo
