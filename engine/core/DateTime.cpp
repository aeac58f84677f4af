/*
 * Turns calendar fields into one signed count of local milliseconds since 1970, and back. The
 * constructor packs through daysFromCivil(); the date getters floor the count to a day number and
 * unpack it with civilFromDays(), while the time getters work on what is left of the day. Flooring
 * is what keeps times before 1970 right. parseIso() checks its fields with valid() before it
 * builds a value.
 */
#include "engine/core/DateTime.h"

#include <cmath>
#include <cstdio>

namespace Keldo::Engine {

// Civil-date arithmetic after Howard Hinnant's public-domain algorithms.
int64_t daysFromCivil(int y, unsigned m, unsigned d) {
    // Years are counted from March, so the leap day falls last and one formula gives the days
    // before each month. 1970-01-01 becomes year 1969, era 4, yoe 369, doy 306, doe 135080, and
    // 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void civilFromDays(int64_t z, int& y, unsigned& m, unsigned& d) {
    // The same steps backwards: day 0 gives doe 135080, yoe 369, doy 306 and mp 10, which is
    // January, so the year moves on from 1969 to 1970.
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int>(yy + (m <= 2));
}

namespace {
// Rounds down where / rounds towards zero: one millisecond before 1970 is day -1, not day 0.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The month must be 1 to 12; hours and smaller parts may run over, so hour 25 lands at 01:00
    // the next day.
    int64_t days = daysFromCivil(year, unsigned(month), unsigned(day));
    ms_ = ((days * 24 + hour) * 60 + minute) * 60000LL + second * 1000LL + millisecond;
}

static int64_t dayNumber(int64_t ms) { return floorDiv(ms, 86400000LL); }

int DateTime::year() const { int y; unsigned m, d; civilFromDays(dayNumber(ms_), y, m, d); return y; }
int DateTime::month() const { int y; unsigned m, d; civilFromDays(dayNumber(ms_), y, m, d); return int(m); }
int DateTime::day() const { int y; unsigned m, d; civilFromDays(dayNumber(ms_), y, m, d); return int(d); }
int DateTime::hour() const { return int((ms_ - dayNumber(ms_) * 86400000LL) / 3600000LL); }
int DateTime::minute() const { return int((ms_ - dayNumber(ms_) * 86400000LL) / 60000LL % 60); }
int DateTime::second() const { return int((ms_ - dayNumber(ms_) * 86400000LL) / 1000LL % 60); }
int DateTime::millisecond() const { return int((ms_ - dayNumber(ms_) * 86400000LL) % 1000); }
int DateTime::dayOfWeek() const {
    int64_t z = dayNumber(ms_);
    // Two branches keep the remainder from going negative: day -4 gives 0, Sunday, and day -5
    // gives 0 + 6, Saturday.
    return int(z >= -4 ? (z + 4) % 7 : (z + 5) % 7 + 6); // 1970-01-01 was a Thursday
}
int DateTime::dayOfYear() const {
    int y = year();
    return int(dayNumber(ms_) - daysFromCivil(y, 1, 1)) + 1;
}
DateTime DateTime::date() const { return fromMilliseconds(dayNumber(ms_) * 86400000LL); }
int64_t DateTime::unixSeconds() const { return floorDiv(ms_, 1000); }
DateTime DateTime::addSeconds(double seconds) const {
    return fromMilliseconds(ms_ + static_cast<int64_t>(std::llround(seconds * 1000.0)));
}

bool DateTime::isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DateTime::daysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && isLeapYear(y) ? 29 : days[m - 1];
}
bool DateTime::valid(int y, int mo, int d, int h, int mi, int s) {
    return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= daysInMonth(y, mo) && h >= 0 && h < 24 &&
           mi >= 0 && mi < 60 && s >= 0 && s < 60;
}

std::string DateTime::toIsoString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year(), month(), day(), hour(), minute(), second());
    return buf;
}

std::optional<DateTime> DateTime::parseIso(const std::string& text) {
    int y, mo, d, h = 0, mi = 0, s = 0;
    char tail = 0;
    // The count tells the shapes apart: 3 is a date alone, 6 a date and time, 7 means a character
    // follows the seconds.
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail);
    if (n != 3 && n != 6) return std::nullopt;
    if (!valid(y, mo, d, h, mi, s)) return std::nullopt;
    return DateTime(y, mo, d, h, mi, s);
}

} // namespace Keldo::Engine
