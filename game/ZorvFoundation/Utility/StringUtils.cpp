/*
 * Builds display texts and holds small conversions for hex, URLs, directions and delayed calls.
 * Timers, shortened amounts and cut strings pick a composite format and hand it to FormatString,
 * which fills one shared buffer under a lock. A number with a format of its own goes through
 * writeNumber first and enters the suffix format as finished text. Delayed calls are passed to the
 * start-up object.
 */
#include "ZorvFoundation/Utility/StringUtils.h"

#include "ZorvFoundation/Utility/InitScript.h"

#include <cmath>
#include <mutex>
#include <stdexcept>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace Keldo {
namespace {

constexpr std::string_view cutMarkFormat = "{0}...";
constexpr std::string_view negativeTimerText = "00:00";
constexpr std::string_view daysHoursFormat = "{0}d {1}h";
constexpr std::string_view hoursMinutesFormat = "{0}h {1}m";
constexpr std::string_view minutesSecondsFormat = "{0:00}:{1:00}";
constexpr std::string_view billionsFormat = "{0}B";
constexpr std::string_view millionsFormat = "{0}M";
constexpr std::string_view thousandsFormat = "{0}K";
constexpr std::string_view hexSeparator = " ";

// Guards the buffer of formatBuilder. Both are function-local statics, built on first use, so text
// can be formatted even during the static initialisation of another source file.
std::mutex& formatLock() {
    static std::mutex lock;
    return lock;
}

std::string& formatBuilder() {
    static std::string builder;
    return builder;
}

std::string writeNumber(const FormatArg& value, std::string_view format) {
    std::string out, error;
    if (!CompositeFormatter::formatValue(out, value, format, error)) {
        Engine::Log::warning(Engine::str("number format failed: ", error));
        // Drops whatever the failed attempt wrote, so the default format starts from an empty
        // string.
        out.clear();
        CompositeFormatter::formatValue(out, value, {}, error);
    }
    return out;
}

// Cuts toward zero instead of rounding: 1.29 with factor 10 becomes 12.9, then 12, then 1.2, and
// -1.29 becomes -1.2.
float cutDecimals(float f, float factor) {
    float scaled = f * factor;
    // Converting a float outside the range of int is undefined; NaN fails this check too.
    KELDO_ASSERT(scaled >= -2147483648.f && scaled < 2147483648.f, "value too large to cut to decimals");
    return float(int(scaled)) / factor;
}

const char hexDigits[] = "0123456789ABCDEF";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string StringUtils::FormatString(std::string_view format, std::span<const FormatArg> args) {
    std::string error;
    {
        std::lock_guard guard(formatLock());
        std::string& builder = formatBuilder();
        builder.clear();
        // The result is copied out before the guard releases the lock. The warning below runs
        // after the release, so a logger that formats text itself cannot block on this
        // non-recursive mutex.
        if (CompositeFormatter::fill(builder, format, args, error)) return builder;
    }
    Engine::Log::warning(Engine::str("FormatString: ", error, " in \"", format, "\"; the format is kept as it is"));
    return std::string(format);
}

std::string StringUtils::FormatString(std::string_view format, const std::vector<std::string>& args) {
    std::vector<FormatArg> list(args.begin(), args.end());
    return FormatString(format, std::span<const FormatArg>(list));
}

std::string& StringUtils::concatenationBuilder() {
    static std::string builder;
    return builder;
}

void StringUtils::appendText(std::string& out, const FormatArg& arg) {
    std::string error;
    CompositeFormatter::formatValue(out, arg, {}, error);
}

// The limit counts UTF-8 characters and includes the three dots: "abcdefgh" with a limit of 6
// keeps three characters and gives "abc...".
std::string StringUtils::CutString(std::string_view str, int maxlength) {
    std::size_t characters = 0;
    for (unsigned char c : str)
        if ((c & 0xC0) != 0x80) ++characters;
    // The sign is tested first because a negative limit would turn into a huge unsigned one. A
    // text that fits is returned even when the limit is below 3.
    if (maxlength >= 0 && characters <= std::size_t(maxlength)) return std::string(str);
    if (maxlength < 3) throw std::out_of_range("CutString: maxlength below 3");
    std::size_t keep = std::size_t(maxlength - 3), seen = 0, end = 0;
    for (; end < str.size(); ++end) {
        if ((static_cast<unsigned char>(str[end]) & 0xC0) != 0x80) {
            // Stops at the first byte of the first dropped character, so a multi-byte character is
            // not split.
            if (seen == keep) break;
            ++seen;
        }
    }
    return FormatString(cutMarkFormat, str.substr(0, end));
}

// Hours do not wrap at 24: 90000 seconds gives 25, 0, 0. A negative time puts zeros into the
// caller's format.
std::string StringUtils::formatTimerHours(int64_t timeSecond, std::string_view format) {
    if (timeSecond < 0) return FormatString(format, 0, 0, 0);
    int64_t hours = timeSecond / 3600;
    int minutes = int(std::fmod(float(timeSecond) / 60.f, 60.f));
    int64_t seconds = timeSecond % 60;
    return FormatString(format, hours, minutes, seconds);
}

std::string StringUtils::formatTimerMins(int64_t timeSecond, std::string_view format) {
    if (timeSecond < 0) return FormatString(format, 0, 0);
    // Minutes are not wrapped at 60, as there is no hour field: 3725 seconds gives 62 and 5.
    int64_t minutes = int64_t(float(timeSecond) / 60.f);
    int64_t seconds = timeSecond % 60;
    return FormatString(format, minutes, seconds);
}

// Shows the two largest units that matter: 90061 seconds gives "1d 1h", 3725 gives "1h 2m" and 65
// gives "01:05".
std::string StringUtils::formatTimer(int64_t timeSecond) {
    if (timeSecond < 0) return std::string(negativeTimerText);
    const float t = float(timeSecond);
    int days = int(t / 86400.f);
    int hours = int(std::fmod(t / 3600.f, 24.f));
    int minutes = int(std::fmod(t / 60.f, 60.f));
    int64_t seconds = timeSecond % 60;
    if (days > 0) return FormatString(daysHoursFormat, days, hours);
    if (hours > 0) return FormatString(hoursMinutesFormat, hours, minutes);
    return FormatString(minutesSecondsFormat, minutes, seconds);
}

// The largest unit the amount reaches is used, provided the amount also reaches the threshold.
// With a threshold of 1000, 1500 is scaled to 1.5 and gets the K suffix; with 10000 it is written
// whole. Negative amounts are not shortened.
std::string StringUtils::shortenAmount(int64_t amount, int64_t threshold, std::string_view format) {
    float scaled;
    std::string_view suffixFormat;
    if (amount >= 1000000000 && amount >= threshold) {
        scaled = float(amount) / 1e9f;
        suffixFormat = billionsFormat;
    } else if (amount >= 1000000 && amount >= threshold) {
        scaled = float(amount) / 1e6f;
        suffixFormat = millionsFormat;
    } else if (amount >= 1000 && amount >= threshold) {
        scaled = float(amount) / 1e3f;
        suffixFormat = thousandsFormat;
    } else {
        return writeNumber(amount, format);
    }
    return FormatString(suffixFormat, writeNumber(scaled, format));
}

float StringUtils::GetFloat1(float f) { return cutDecimals(f, 10.f); }
float StringUtils::GetFloat2(float f) { return cutDecimals(f, 100.f); }
float StringUtils::GetFloat3(float f) { return cutDecimals(f, 1000.f); }

std::string StringUtils::ToHexString(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out += hexDigits[b >> 4];
        out += hexDigits[b & 0xF];
    }
    return out;
}

std::array<uint8_t, 8> StringUtils::UlongToByte(uint64_t ul) {
    std::array<uint8_t, 8> bytes{};
    // Filled from the end, so the most significant byte comes first: 0x0102 gives six zero bytes,
    // then 1 and 2.
    for (int i = 7; i >= 0; --i) {
        bytes[std::size_t(i)] = uint8_t(ul & 0xFF);
        ul >>= 8;
    }
    return bytes;
}

std::vector<uint8_t> StringUtils::strToHexByte(std::string_view hexString) {
    Engine::Log::info(Engine::str("hex text in: ", hexString));
    std::string clean;
    // The loop header has no step, because a separator advances by its own length and any other
    // character by one.
    for (std::size_t i = 0; i < hexString.size();) {
        if (hexString.substr(i, hexSeparator.size()) == hexSeparator) {
            i += hexSeparator.size();
            continue;
        }
        clean += hexString[i++];
    }
    // An odd number of digits gets a 0 before the last one, so "ABC" is read as AB 0C.
    if (clean.size() % 2 != 0) clean.insert(clean.size() - 1, 1, '0');
    std::vector<uint8_t> bytes;
    bytes.reserve(clean.size() / 2);
    for (std::size_t i = 0; i < clean.size(); i += 2) {
        int hi = hexValue(clean[i]), lo = hexValue(clean[i + 1]);
        if (hi < 0 || lo < 0)
            throw std::invalid_argument(Engine::str("strToHexByte: \"", clean.substr(i, 2), "\" is not hexadecimal"));
        bytes.push_back(uint8_t(hi * 16 + lo));
    }
    Engine::Log::info(Engine::str("hex text cleaned: ", clean));
    Engine::Log::info(Engine::str("hex bytes: ", ToHexString(bytes)));
    return bytes;
}

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes: "é" gives "%C3%A9".
// The bytes are taken as unsigned to keep both digit indexes within 0 to 15.
std::string StringUtils::escapeStringToUrl(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (unsigned char c : s) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += char(c);
        } else if (c == ' ') {
            out += "%20";
        } else {
            out += '%';
            out += hexDigits[c >> 4];
            out += hexDigits[c & 0xF];
        }
    }
    return out;
}

void StringUtils::scheduledCallback(float delay, std::function<void()> callback) {
    if (!callback) return;
    InitScript* host = InitScript::instance();
    if (!host) {
        Engine::Log::warning("a delayed call-back was dropped: there is no start-up object to run it");
        // The call-back is not queued, so it will not run even if a start-up object appears later.
        return;
    }
    host->invoke(std::move(callback), delay);
}

FourDirection StringUtils::getOppositeFourDirection(FourDirection direction) {
    switch (direction) {
    case FourDirection::Left: return FourDirection::Right;
    case FourDirection::Right: return FourDirection::Left;
    case FourDirection::Front: return FourDirection::Back;
    case FourDirection::Back: return FourDirection::Front;
    }
    // Reached only by a value that matches none of the cases above.
    return FourDirection::Left;
}

// Rotates x and y about the z axis by an angle in degrees and leaves z alone: (1, 0, 0) with 90
// gives about (0, 1, 0). The length is kept apart from float rounding, so the base need not be
// normalised.
Engine::Vec3 StringUtils::getDirectionFromBaseAndAngleOffet(Engine::Vec3 baseDirection, float angleOffset) {
    float a = angleOffset * 0.017453292f;
    float c = std::cos(a), s = std::sin(a);
    return {baseDirection.x * c - baseDirection.y * s, baseDirection.x * s + baseDirection.y * c, baseDirection.z};
}

void StringUtils::print(std::string_view content) { Engine::Log::info(content); }

} // namespace Keldo
