#pragma once
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Keldo {

template <typename T>
concept HasToString = requires(const T& value) {
    { toString(value) } -> std::convertible_to<std::string>;
};

// One argument of a composite format. Text arguments are viewed, not copied: a FormatArg lives only
// for the call it is made for. Enumerations take part through an ADL `toString` (their name table),
// which keeps member names in stored keys.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Float, Double, Bool, Char, Text };

    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) : bits_(int(sizeof(T) * 8)) {
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            signed_ = value;
        } else {
            kind_ = Kind::Unsigned;
            unsigned_ = value;
        }
    }
    FormatArg(float value) : kind_(Kind::Float), double_(value) {}
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}
    FormatArg(bool value) : kind_(Kind::Bool), signed_(value) {}
    FormatArg(char value) : kind_(Kind::Char), signed_(value) {}
    // A null pointer is an absent argument: it writes nothing.
    FormatArg(const char* value) : kind_(Kind::Text), text_(value ? std::string_view(value) : std::string_view()) {}
    FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
    FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}
    template <typename T>
        requires(HasToString<T> && !std::is_arithmetic_v<T> && !std::is_convertible_v<const T&, std::string_view>)
    FormatArg(const T& value) : kind_(Kind::Text), owned_(toString(value)), ownsText_(true) {}

    Kind kind() const { return kind_; }
    int bits() const { return bits_; }
    int64_t signedValue() const { return signed_; }
    uint64_t unsignedValue() const { return unsigned_; }
    double floatingValue() const { return double_; }
    std::string_view text() const { return ownsText_ ? std::string_view(owned_) : text_; }

private:
    Kind kind_ = Kind::Text;
    int bits_ = 64;
    int64_t signed_ = 0;
    uint64_t unsigned_ = 0;
    double double_ = 0;
    std::string owned_;
    bool ownsText_ = false;
    std::string_view text_;
};

// Fills .NET-style composite formats in the game's fixed (invariant) culture: '.' decimal point,
// ',' group separator in groups of three, '-' sign, "NaN", "Infinity", percent pattern "n %".
//
// Format items: {index[,alignment][:format]}; "{{" and "}}" are literal braces; a negative alignment
// pads on the right. Numeric formats:
// - standard: D (integers), F, G, N, P, R, X (integers), each with an optional precision (F2, N0, P0, X2)
//   of at most kMaxPrecision; F, N and P default to 2 decimals.
// - custom: 0 # . , % with quoted literals ('..' or ".."), backslash escapes and up to three
//   ';'-separated sections (positive; negative; zero). Other characters are literal; custom
//   exponent notation is not supported.
// Rounding: integers are exact. Floating values are rounded from their exact binary value, halves
// away from zero; custom formats first keep 15 significant digits of a double, 7 of a float. With no
// format a floating value is written as its shortest round-trip text. A negative value that rounds to
// zero keeps its minus sign ("-0.00"), as .NET does. Booleans ("True"/"False"), characters and texts
// ignore the format.
class CompositeFormatter {
public:
    static constexpr int kMaxPrecision = 99;
    // Appends `format` filled with `args` to `out`. On failure returns false with the reason in
    // `error`; `out` is then incomplete and should be discarded.
    static bool fill(std::string& out, std::string_view format, std::span<const FormatArg> args, std::string& error);
    // Appends one value written with a standard or custom format (empty: the default text).
    static bool formatValue(std::string& out, const FormatArg& arg, std::string_view format, std::string& error);
};

} // namespace Keldo
