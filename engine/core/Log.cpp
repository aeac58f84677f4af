/*
 * Sends messages to the installed sink or to stderr. info(), warning(), error() and once() all end
 * in write(), and one mutex guards the sink, the switch and the seen keys. It is not held while a
 * message goes out, so a sink may itself call Log.
 */
#include "engine/core/Log.h"

#include <iostream>
#include <mutex>
#include <set>

namespace Keldo::Engine {
namespace {
struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    bool enabled = true;
    std::set<std::string, std::less<>> onceKeys;
};
LogState& state() {
    static LogState s;
    return s;
}
const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}
} // namespace

void Log::info(std::string_view message) { write(LogLevel::Info, message); }
void Log::warning(std::string_view message) { write(LogLevel::Warning, message); }
void Log::error(std::string_view message) { write(LogLevel::Error, message); }

void Log::write(LogLevel level, std::string_view message) {
    Sink sink;
    {
        std::lock_guard lock(state().mutex);
        // The switch mutes Info alone; warnings and errors still go out.
        if (!state().enabled && level == LogLevel::Info) return;
        // Copied, so that a setSink() on another thread can't destroy the function while it runs
        // below.
        sink = state().sink;
    }
    std::string text(message);
    if (sink) {
        sink(level, text);
    } else {
        std::cerr << "[" << levelName(level) << "] " << text << '\n';
    }
}

void Log::once(std::string_view key, std::string_view message) {
    {
        std::lock_guard lock(state().mutex);
        // Looked up first: emplace would build the key's node before finding it there.
        auto& keys = state().onceKeys;
        if (keys.find(key) != keys.end()) return;
        // Stored under the same lock as the lookup, so of two threads with one key only one logs.
        // The lock must end before write(), which takes this non-recursive mutex again.
        keys.emplace(key);
    }
    write(LogLevel::Warning, message);
}

void Log::setEnabled(bool enabled) {
    std::lock_guard lock(state().mutex);
    state().enabled = enabled;
}

bool Log::enabled() {
    std::lock_guard lock(state().mutex);
    return state().enabled;
}

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    std::swap(state().sink, sink);
    return sink;
}

void Log::resetOnce() {
    std::lock_guard lock(state().mutex);
    state().onceKeys.clear();
}

} // namespace Keldo::Engine
