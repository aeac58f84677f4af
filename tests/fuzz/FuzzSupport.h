#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo::Fuzz {

inline std::string text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// The device's date-time the harnesses run at; a harness may move it.
inline Engine::DateTime& deviceTime() {
    static Engine::DateTime now(2026, 6, 15, 10, 0, 0);
    return now;
}

// Once per run: in-memory stores, a seeded generator, the fixed device clock, and no log output
// (every hostile input logs, and the log is no finding).
inline void setUp() {
    static const bool done = [] {
        Engine::Log::setSink([](Engine::LogLevel, const std::string&) {});
        Engine::Random::seed(7);
        Engine::DeviceClock::setSource([] { return deviceTime(); });
        Engine::PreferenceStore::openInMemory();
        Engine::PlainSettings::openInMemory();
        return true;
    }();
    (void)done;
}

} // namespace Keldo::Fuzz
