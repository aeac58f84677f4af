#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "ZorvFoundation/Utility/CompositeFormatter.h"

namespace Keldo {

enum class FourDirection { Left = 0, Right = 1, Front = 2, Back = 3 };

// Static text operations. FormatString fills composite formats in the fixed culture (see
// CompositeFormatter for the supported subset) and may be called from any thread; the other
// operations belong to the main thread.
class StringUtils {
public:
    // Never raises: a format that cannot be filled (a placeholder without an argument, a malformed
    // placeholder, a numeric format the value cannot take) comes back unchanged and one line is logged.
    template <typename... Args>
        requires(std::constructible_from<FormatArg, const Args&> && ...)
    static std::string FormatString(std::string_view format, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return FormatString(format, std::span<const FormatArg>(list));
    }
    static std::string FormatString(std::string_view format, std::span<const FormatArg> args);
    static std::string FormatString(std::string_view format, const std::vector<std::string>& args);

    // Each argument's default text, in order; a null text adds nothing.
    template <typename... Args>
        requires(std::constructible_from<FormatArg, const Args&> && ...)
    static std::string GetString(const Args&... args) {
        std::string& builder = concatenationBuilder();
        builder.clear();
        (appendText(builder, FormatArg(args)), ...);
        return builder;
    }

    // str itself when it has at most maxlength characters (UTF-8 code points), else its first
    // maxlength - 3 characters with a cut mark. Raises std::out_of_range for maxlength < 3 on a longer text.
    static std::string CutString(std::string_view str, int maxlength);

    // Fills format with (hours, minutes, seconds); a negative time fills zeros.
    static std::string formatTimerHours(int64_t timeSecond, std::string_view format);
    // Fills format with (all minutes, seconds); a negative time fills zeros.
    static std::string formatTimerMins(int64_t timeSecond, std::string_view format);
    // Days and hours, else hours and minutes, else minutes and seconds.
    static std::string formatTimer(int64_t timeSecond);

    // The amount written with `format`, shortened to K, M or B from the larger of its unit and threshold.
    static std::string shortenAmount(int64_t amount, int64_t threshold, std::string_view format);

    // f cut toward zero to 1, 2 or 3 decimals; f times 10 (100, 1000) must fit a 32-bit int.
    static float GetFloat1(float f);
    static float GetFloat2(float f);
    static float GetFloat3(float f);

    static std::string ToHexString(std::span<const uint8_t> bytes);
    // Most significant byte first.
    static std::array<uint8_t, 8> UlongToByte(uint64_t ul);
    // Spaces are ignored and an odd length gets a 0 before its last digit; raises
    // std::invalid_argument on a pair that is not hexadecimal.
    static std::vector<uint8_t> strToHexByte(std::string_view hexString);
    // Percent-encodes everything but unreserved characters; spaces come out as %20.
    static std::string escapeStringToUrl(std::string_view s);

    // Calls callback after `delay` seconds of scaled game time, hosted on the start-up object so
    // that it outlives scene changes. Does nothing without a callback.
    static void scheduledCallback(float delay, std::function<void()> callback);

    // One of the given declared values, uniformly, from a fresh generator (not the engine's);
    // T{} when none is given.
    template <typename T>
    static T getRandomEnum(std::span<const T> declaredValues) {
        if (declaredValues.empty()) return T{};
        std::mt19937 generator{std::random_device{}()};
        std::uniform_int_distribution<std::size_t> pick(0, declaredValues.size() - 1);
        return declaredValues[pick(generator)];
    }

    // Left <-> Right, Front <-> Back; anything else gives Left.
    static FourDirection getOppositeFourDirection(FourDirection direction);
    // baseDirection rotated by angleOffset degrees about z.
    static Engine::Vec3 getDirectionFromBaseAndAngleOffet(Engine::Vec3 baseDirection, float angleOffset);
    static void print(std::string_view content);

private:
    static std::string& concatenationBuilder();
    static void appendText(std::string& out, const FormatArg& arg);
};

} // namespace Keldo
