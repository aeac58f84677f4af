#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Keldo::Engine {

// A local (zone-less) date-time with millisecond resolution, as the device shows it.
// Day of week follows the usual game convention: 0 = Sunday ... 6 = Saturday.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    static DateTime fromMilliseconds(int64_t msSinceEpoch) { DateTime d; d.ms_ = msSinceEpoch; return d; }
    static DateTime fromUnixSeconds(int64_t s) { return fromMilliseconds(s * 1000); }

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    int dayOfWeek() const;
    int dayOfYear() const; // 1-based
    DateTime date() const;  // the same day at midnight

    int64_t milliseconds() const { return ms_; }
    int64_t unixSeconds() const;  // floor
    DateTime addSeconds(double seconds) const;
    DateTime addMilliseconds(int64_t ms) const { return fromMilliseconds(ms_ + ms); }
    DateTime addDays(int days) const { return fromMilliseconds(ms_ + int64_t(days) * 86400000LL); }
    DateTime addHours(double hours) const { return addSeconds(hours * 3600.0); }
    double secondsSince(const DateTime& earlier) const { return double(ms_ - earlier.ms_) / 1000.0; }

    auto operator<=>(const DateTime&) const = default;

    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);
    static bool valid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // "yyyy-MM-dd HH:mm:ss" (invariant); what the stores keep.
    std::string toIsoString() const;
    static std::optional<DateTime> parseIso(const std::string& text);

private:
    int64_t ms_ = 0; // since 1970-01-01 00:00:00 local
};

int64_t daysFromCivil(int y, unsigned m, unsigned d);
void civilFromDays(int64_t z, int& y, unsigned& m, unsigned& d);

} // namespace Keldo::Engine
