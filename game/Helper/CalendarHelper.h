#pragma once
#include "engine/core/DateTime.h"

#include <string>

namespace Keldo {

// Calendar arithmetic on the device's local clock (DeviceClock), date-times kept as text in the
// fixed culture, and the seconds played today. Days of the week: 0 = Sunday, 1 = Monday ... 6.
// Every set writes and saves at once.
class CalendarHelper {
public:
    static constexpr const char* kLastOnlineDateKey = "CalendarHelper_LastOnlineDate";
    static constexpr const char* kOnlineTimeInDayKey = "CalendarHelper_OnlineTimeInDay";
    static constexpr const char* kSignedDayKey = "CalendarHelper_SignedDay";

    // year * 10000 + month * 100 + day.
    static int toDateInt(const Engine::DateTime& value);
    static int getNowDateInt();
    // The fixed culture's week: weeks start on Monday, week 1 is the year's first full week, and
    // the January days before it carry the previous year's last week (52 or 53).
    static int getWeekOfYear();
    // year * 100 + week, both taken from the Monday that starts today's week, so the January days
    // before week 1 count as the previous year's last week and the value rises every Monday.
    static int getNowWeekInt();

    static Engine::DateTime getTomorrowDate();
    static int getTimeLeftUntilTomorrow();
    // Midnight of the next such weekday after today, 1 to 7 days ahead.
    static Engine::DateTime getNextWeekday(int day);
    static int getTimeLeftUntilNextWeek();

    static void saveDateTimeNow(const std::string& key);
    static void saveDateTime(const std::string& key, const Engine::DateTime& dateTime);
    // defaultValue when the key is absent or its text is not a date-time of the fixed culture.
    static Engine::DateTime getSavedDateTime(const std::string& key, const Engine::DateTime& defaultValue);

    static int getLastOnlineDate();
    static void setLastOnlineDate(int yyyymmdd);
    static int getPrevOnlineTimeInDay();
    static void setOnlineTimeInDay(int seconds);
    static int getSignedDay();
    static void setSignedDay(int days);

    // Seconds played today: the smaller of the seconds since midnight and the scaled game time since
    // start not yet recorded, plus the saved seconds when they were saved today; 0 while today is before the saved day.
    static int getNowOnlineTimeInDay();
    // Adds the seconds played since the last record to today's stored online time (a new day
    // starts again from its own seconds; a day after today stored means the clock moved back,
    // and nothing is written). Each second is added once, so it may be called every frame.
    static void recordOnlineTime();
};

} // namespace Keldo
