#pragma once
#include "Helper/TimedRewardId.h"

#include <optional>
#include <string_view>

namespace Keldo {

// Member names appear in the game data.
#define KELDO_TIMED_STYLES(X) \
    X(FixedHour, 0)           \
    X(Interval, 1)

#define KELDO_TIMED_CYCLES(X) \
    X(Daily, 0)               \
    X(Weekly, 1)

// FixedHour: a fixed number of steps per day or week, refilled when the cycle changes.
// Interval: one step more every timedHourEachStep hours, up to stepLimit.
enum class TimedStyle : int {
#define KELDO_TIMED_STYLE_VALUE(name, value) name = value,
    KELDO_TIMED_STYLES(KELDO_TIMED_STYLE_VALUE)
#undef KELDO_TIMED_STYLE_VALUE
};

enum class TimedCycle : int {
#define KELDO_TIMED_CYCLE_VALUE(name, value) name = value,
    KELDO_TIMED_CYCLES(KELDO_TIMED_CYCLE_VALUE)
#undef KELDO_TIMED_CYCLE_VALUE
};

constexpr std::string_view timedStyleName(TimedStyle style) {
    switch (style) {
#define KELDO_TIMED_STYLE_NAME(name, value) \
    case TimedStyle::name: return #name;
        KELDO_TIMED_STYLES(KELDO_TIMED_STYLE_NAME)
#undef KELDO_TIMED_STYLE_NAME
    }
    return {};
}

constexpr std::optional<TimedStyle> timedStyleFromName(std::string_view name) {
#define KELDO_TIMED_STYLE_PARSE(member, value) \
    if (name == #member) return TimedStyle::member;
    KELDO_TIMED_STYLES(KELDO_TIMED_STYLE_PARSE)
#undef KELDO_TIMED_STYLE_PARSE
    return std::nullopt;
}

constexpr std::string_view timedCycleName(TimedCycle cycle) {
    switch (cycle) {
#define KELDO_TIMED_CYCLE_NAME(name, value) \
    case TimedCycle::name: return #name;
        KELDO_TIMED_CYCLES(KELDO_TIMED_CYCLE_NAME)
#undef KELDO_TIMED_CYCLE_NAME
    }
    return {};
}

constexpr std::optional<TimedCycle> timedCycleFromName(std::string_view name) {
#define KELDO_TIMED_CYCLE_PARSE(member, value) \
    if (name == #member) return TimedCycle::member;
    KELDO_TIMED_CYCLES(KELDO_TIMED_CYCLE_PARSE)
#undef KELDO_TIMED_CYCLE_PARSE
    return std::nullopt;
}

// One allowance row of the schedule; also carried by the quest and shop data.
struct TimedRewardInfo {
    TimedRewardId rewardId = TimedRewardId::None;
    TimedStyle timedStyle = TimedStyle::FixedHour;
    // FixedHour Daily: the hour of the day the cycle resets at (0 = midnight; Weekly rows ignore it).
    // Interval: hours per step.
    float timedHourEachStep = 0.f;
    // FixedHour: steps per cycle. Interval: most steps that can be banked.
    int stepLimit = 0;
    // FixedHour only; Interval rows carry Daily, which is not read.
    TimedCycle timedCycle = TimedCycle::Daily;
};

} // namespace Keldo
