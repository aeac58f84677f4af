#include "Helper/CalendarHelper.h"

#include "Helper/GameConstants.h"
#include "engine/core/DeviceClock.h"
#include "engine/store/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>

namespace Keldo {
namespace {

using Engine::DateTime;
using Engine::DeviceClock;
using Engine::PreferenceStore;

constexpr int kMonday = 1;

int wholeSecondsBetween(const DateTime& from, const DateTime& to) {
    return static_cast<int>((to.milliseconds() - from.milliseconds()) / 1000);
}

} // namespace

int CalendarHelper::toDateInt(const DateTime& value) {
    return value.year() * 10000 + value.month() * 100 + value.day();
}

int CalendarHelper::getNowDateInt() { return toDateInt(DeviceClock::now()); }

int CalendarHelper::getWeekOfYear() { return GameConstants::fixedCulture().weekOfYear(DeviceClock::now()); }

int CalendarHelper::getNowWeekInt() {
    DateTime today = DeviceClock::today();
    DateTime monday = today.addDays(-((today.dayOfWeek() - kMonday + 7) % 7));
    return monday.year() * 100 + GameConstants::fixedCulture().weekOfYear(monday);
}

DateTime CalendarHelper::getTomorrowDate() { return DeviceClock::today().addDays(1); }

int CalendarHelper::getTimeLeftUntilTomorrow() { return wholeSecondsBetween(DeviceClock::now(), getTomorrowDate()); }

DateTime CalendarHelper::getNextWeekday(int day) {
    DateTime today = DeviceClock::today();
    int ahead = ((day - today.dayOfWeek()) % 7 + 7) % 7;
    return today.addDays(ahead == 0 ? 7 : ahead);
}

int CalendarHelper::getTimeLeftUntilNextWeek() {
    return wholeSecondsBetween(DeviceClock::now(), getNextWeekday(kMonday));
}

void CalendarHelper::saveDateTimeNow(const std::string& key) { saveDateTime(key, DeviceClock::now()); }

void CalendarHelper::saveDateTime(const std::string& key, const DateTime& dateTime) {
    PreferenceStore::setString(key, GameConstants::fixedCulture().formatDateTime(dateTime));
    PreferenceStore::save();
}

DateTime CalendarHelper::getSavedDateTime(const std::string& key, const DateTime& defaultValue) {
    if (!PreferenceStore::hasKey(key)) return defaultValue;
    return GameConstants::fixedCulture().parseDateTime(PreferenceStore::getString(key)).value_or(defaultValue);
}

int CalendarHelper::getLastOnlineDate() {
    static const std::string key = kLastOnlineDateKey; // read every frame: no key string made each time
    return PreferenceStore::getInt(key, 0);
}

namespace {
void forgetQuiet();
}

void CalendarHelper::setLastOnlineDate(int yyyymmdd) {
    forgetQuiet();
    PreferenceStore::setInt(kLastOnlineDateKey, yyyymmdd);
    PreferenceStore::save();
}

int CalendarHelper::getPrevOnlineTimeInDay() { return PreferenceStore::getInt(kOnlineTimeInDayKey, 0); }

void CalendarHelper::setOnlineTimeInDay(int seconds) {
    PreferenceStore::setInt(kOnlineTimeInDayKey, seconds);
    PreferenceStore::save();
}

int CalendarHelper::getSignedDay() { return PreferenceStore::getInt(kSignedDayKey, 0); }

void CalendarHelper::setSignedDay(int days) {
    PreferenceStore::setInt(kSignedDayKey, days);
    PreferenceStore::save();
}

namespace {
// Seconds of this session already added to the stored online time, and the engine they
// belong to: a new engine is a new session.
int recordedSession = 0;
uint64_t recordedBy = 0;

int recordedThisSession() {
    const uint64_t serial = Engine::Engine::exists() ? Engine::Engine::serial() : 0;
    if (recordedBy != serial) {
        recordedBy = serial;
        recordedSession = 0;
    }
    return recordedSession;
}

// Once today is stored and this session's seconds are recorded, nothing is written again until
// a whole second more is played or the device's day ends: recordOnlineTime(), called every frame,
// only checks those two until then. The day's end is read off the system clock when the device
// clock is that clock (a plain clock reading, no local-time conversion), else off the device clock.
struct Quiet {
    bool known = false;
    bool onSystemClock = false;
    uint64_t engine = 0;
    int64_t dayEndMs = 0;
} quiet;

void forgetQuiet() { quiet.known = false; }

int64_t systemClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void stayQuietUntilDayEnd(const DateTime& now, uint64_t engine) {
    quiet.known = true;
    quiet.engine = engine;
    quiet.onSystemClock = DeviceClock::usesSystemClock();
    if (quiet.onSystemClock) {
        // The next local midnight as the system clock will show it, daylight saving included.
        std::tm next{};
        next.tm_year = now.year() - 1900;
        next.tm_mon = now.month() - 1;
        next.tm_mday = now.day() + 1;
        next.tm_isdst = -1;
        const std::time_t at = std::mktime(&next);
        if (at == static_cast<std::time_t>(-1)) quiet.known = false;
        quiet.dayEndMs = static_cast<int64_t>(at) * 1000;
    } else {
        quiet.dayEndMs = now.date().addDays(1).milliseconds();
    }
}

bool nothingToRecord() {
    if (!quiet.known) return false;
    const uint64_t engine = Engine::Engine::exists() ? Engine::Engine::serial() : 0;
    if (engine != quiet.engine || engine != recordedBy) return false;
    if (static_cast<int64_t>(Engine::Time::time()) > recordedSession) return false;
    if (quiet.onSystemClock != DeviceClock::usesSystemClock()) return false;
    const int64_t nowMs = quiet.onSystemClock ? systemClockMs() : DeviceClock::now().milliseconds();
    return nowMs < quiet.dayEndMs;
}

int sessionSecondsToday(const DateTime& now) {
    int sinceMidnight = wholeSecondsBetween(now.date(), now);
    // A session that began yesterday counts only its seconds since midnight.
    auto played = static_cast<int64_t>(Engine::Time::time());
    return static_cast<int>(std::min<int64_t>(sinceMidnight, played));
}
} // namespace

int CalendarHelper::getNowOnlineTimeInDay() {
    int saved = getPrevOnlineTimeInDay();
    int savedDate = getLastOnlineDate();
    DateTime now = DeviceClock::now();
    int today = toDateInt(now);
    int session = sessionSecondsToday(now);
    if (savedDate == today) return saved + std::max(0, session - recordedThisSession());
    if (today < savedDate) return 0;
    return session;
}

void CalendarHelper::recordOnlineTime() {
    if (nothingToRecord()) return;
    forgetQuiet();
    DateTime now = DeviceClock::now();
    const int today = toDateInt(now);
    const int savedDate = getLastOnlineDate();
    if (savedDate > today) return; // the clock moved back: keep what the later day stored
    const int session = sessionSecondsToday(now);
    const int recorded = recordedThisSession();
    if (savedDate == today) {
        if (session <= recorded) {
            stayQuietUntilDayEnd(now, recordedBy);
            return;
        }
        PreferenceStore::setInt(kOnlineTimeInDayKey, getPrevOnlineTimeInDay() + (session - recorded));
    } else {
        PreferenceStore::setInt(kLastOnlineDateKey, today);
        PreferenceStore::setInt(kOnlineTimeInDayKey, session);
    }
    recordedSession = session;
    PreferenceStore::save();
    stayQuietUntilDayEnd(now, recordedBy);
}

} // namespace Keldo
