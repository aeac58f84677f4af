#pragma once
#include <functional>

#include "engine/core/DateTime.h"

namespace Keldo::Engine {

// The device's local date-time. Game code reads time of day only through here,
// so tests can replace the source (see Testing::FakeDeviceClock).
class DeviceClock {
public:
    using Source = std::function<DateTime()>;
    static DateTime now();
    static DateTime today() { return now().date(); }
    static void setSource(Source source); // empty restores the system clock
    static DateTime systemNow();
    // No source set: now() is systemNow().
    static bool usesSystemClock();
};

} // namespace Keldo::Engine
