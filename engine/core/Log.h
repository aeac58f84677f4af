#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace Keldo::Engine {

enum class LogLevel { Info, Warning, Error };

// Process-wide log. Lines go to stderr unless a sink is installed (tests capture with one).
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void info(std::string_view message);
    static void warning(std::string_view message);
    static void error(std::string_view message);
    static void write(LogLevel level, std::string_view message);
    // Logs the message only the first time `key` is seen; for missing templates, clips, sprites.
    static void once(std::string_view key, std::string_view message);

    static void setEnabled(bool enabled);
    static bool enabled();
    // Replaces the sink; returns the previous one. An empty sink restores stderr.
    static Sink setSink(Sink sink);
    static void resetOnce();
};

// Concatenates anything streamable: Log::info(str("hero ", id, " missing")).
template <typename... Args>
std::string str(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

} // namespace Keldo::Engine
