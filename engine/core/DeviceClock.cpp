/*
 * Gives local time from the installed source, or from the system clock when there is none; the one
 * source is shared process-wide.
 */
#include "engine/core/DeviceClock.h"

#include <chrono>
#include <ctime>

namespace Keldo::Engine {
namespace {
DeviceClock::Source& source() {
    static DeviceClock::Source s;
    return s;
}
} // namespace

DateTime DeviceClock::systemNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // std::tm stops at whole seconds, so the milliseconds come from the time point itself.
    int ms = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, ms);
}

DateTime DeviceClock::now() {
    if (source()) return source()();
    return systemNow();
}

bool DeviceClock::usesSystemClock() { return !source(); }

void DeviceClock::setSource(Source s) { source() = std::move(s); }

} // namespace Keldo::Engine
