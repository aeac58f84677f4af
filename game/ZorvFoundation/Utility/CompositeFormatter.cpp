/*
 * Parses composite format strings and writes text, booleans, characters and numbers into them.
 * fill copies literal text, resolves each placeholder and hands its argument to formatValue, which
 * sends numbers on to formatNumber. Apart from hexadecimal output, NaN and infinity, a number
 * there becomes a Number (sign, decimal digits, scale), is rounded in that form where the format
 * asks for it, and is laid out as text. Working on decimal digits keeps integers exact and lets
 * roundNumber serve standard and custom formats alike. No state is kept between calls.
 */
#include "ZorvFoundation/Utility/CompositeFormatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace Keldo {
namespace {

// Custom formats first round to this many significant digits, which hides binary noise: the double
// nearest 0.1 expands to 0.1000000000000000055..., and 15 digits bring it back to the single digit
// 1.
constexpr int doubleCustomDigits = 15;
constexpr int floatCustomDigits = 7;
// Lower bounds for maxDigits when the shortest digits are written, so that a short digit string
// does not force an exponent: the double 1e10 has scale 11 and prints as 10000000000, while 1e17
// has scale 18 and prints as 1E+17.
constexpr int doubleShortestMinDigits = 17;
constexpr int floatShortestMinDigits = 9;
constexpr int defaultDecimals = 2;
constexpr int groupSize = 3;

// A decimal number as significant digits: value = 0.d1d2d3... x 10^scale. An empty digit string is zero.
struct Number {
    bool negative = false;
    // Lets a zero keep its minus sign when it came from a float or double, and lose it when it
    // came from an integer.
    bool floating = false;
    std::string digits;
    // 1234.5 is digits 12345 with scale 4; 0.05 is digit 5 with scale -1.
    int scale = 0;

    char at(std::size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
};

// Restores the form the other functions rely on: no trailing zeros, and zero as no digits with
// scale 0. Otherwise scale stays, since it counts from the left: 1200 is digits 12 with scale 4.
void trimTrailingZeros(Number& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) n.scale = 0;
}

Number fromUnsigned(uint64_t magnitude, bool negative) {
    Number n;
    n.negative = negative;
    if (magnitude == 0) return n;
    // Room for the 20 digits of the largest uint64_t, so the conversion cannot run out of space.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
    n.digits.assign(buf, res.ptr);
    n.scale = int(n.digits.size());
    trimTrailingZeros(n);
    return n;
}

Number fromInteger(const FormatArg& arg) {
    if (arg.kind() == FormatArg::Kind::Unsigned) return fromUnsigned(arg.unsignedValue(), false);
    int64_t v = arg.signedValue();
    // Negates in unsigned arithmetic, because the lowest int64_t has no positive counterpart and a
    // signed negation would overflow.
    uint64_t magnitude = v < 0 ? uint64_t(0) - uint64_t(v) : uint64_t(v);
    return fromUnsigned(magnitude, v < 0);
}

// The exact decimal expansion of a finite double: a binary fraction with k fractional bits has
// exactly k fractional decimal digits, so printing that many digits involves no rounding
// (to_chars also ignores the device's locale).
Number exactDigits(double v) {
    Number n;
    n.floating = true;
    // signbit also sees the minus of -0.0, which a comparison with zero would miss.
    n.negative = std::signbit(v);
    double a = std::fabs(v);
    // Zero must leave here: the loop below, which strips low zero bits, would never end on a
    // mantissa of 0.
    if (a == 0) return n;
    int e2 = 0;
    double m = std::frexp(a, &e2);
    // frexp yields m in [0.5, 1), so 53 more bits make it a whole number without loss. Each shift
    // below then removes a factor of two while the value stays mantissa x 2^e; 0.375 ends as 3 x
    // 2^-3 and needs three fractional digits.
    uint64_t mantissa = uint64_t(std::ldexp(m, 53));
    int e = e2 - 53;
    while ((mantissa & 1u) == 0) {
        mantissa >>= 1;
        ++e;
    }
    int fractionDigits = e < 0 ? -e : 0;
    // The extra 330 characters cover the integer part, at most 309 digits for a double, and the
    // point.
    std::string text(std::size_t(fractionDigits) + 330, '\0');
    auto res = std::to_chars(text.data(), text.data() + text.size(), a, std::chars_format::fixed, fractionDigits);
    text.resize(std::size_t(res.ptr - text.data()));
    std::size_t point = text.find('.');
    std::string intPart = text.substr(0, point);
    std::string fracPart = point == std::string::npos ? std::string() : text.substr(point + 1);
    std::size_t lead = intPart.find_first_not_of('0');
    if (lead != std::string::npos) {
        n.digits = intPart.substr(lead) + fracPart;
        n.scale = int(intPart.size() - lead);
    } else {
        // The value is not zero and its expansion is exact, so a non-zero digit is always found.
        // 0.0078125 has two zeros after the point and becomes digits 78125 with scale -2.
        std::size_t z = fracPart.find_first_not_of('0');
        n.digits = fracPart.substr(z);
        n.scale = -int(z);
    }
    trimTrailingZeros(n);
    return n;
}

// The shortest digits that read back as the same value, in the value's own precision.
Number shortestDigits(double v, bool isFloat) {
    Number n;
    n.floating = true;
    n.negative = std::signbit(v);
    double a = std::fabs(v);
    if (a == 0) return n;
    char buf[64];
    // A float is narrowed back first: the double that holds 0.1f would need 0.10000000149011612,
    // the float itself only 0.1.
    auto res = isFloat ? std::to_chars(buf, buf + sizeof buf, float(a), std::chars_format::scientific)
                       : std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    std::string_view text(buf, std::size_t(res.ptr - buf));
    std::size_t ePos = text.find('e');
    for (char c : text.substr(0, ePos))
        if (c != '.') n.digits.push_back(c);
    int exponent = 0;
    std::string_view expText = text.substr(ePos + 1);
    // from_chars does not accept the plus sign that to_chars writes.
    if (!expText.empty() && expText[0] == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    // Scientific notation has one digit before the point and Number has none: 1.5e+20 becomes
    // digits 15 with scale 21.
    n.scale = exponent + 1;
    trimTrailingZeros(n);
    return n;
}

// Keeps `pos` digits, rounding half away from zero on the digits held.
void roundNumber(Number& n, int pos) {
    // pos may exceed the digits held, which leaves the value as it is, or be negative, which means
    // the value lies wholly below the kept places and becomes zero.
    int i = 0;
    while (i < pos && i < int(n.digits.size())) ++i;
    // The first dropped digit alone decides. Nines before it are removed instead of turned into
    // zeros, which keeps the digits free of trailing zeros: 12996 kept to four digits becomes 13
    // with the same scale.
    if (i == pos && i < int(n.digits.size()) && n.digits[std::size_t(i)] >= '5') {
        while (i > 0 && n.digits[std::size_t(i - 1)] == '9') --i;
        if (i > 0) {
            ++n.digits[std::size_t(i - 1)];
        } else {
            // No kept digit could take the carry, so a new leading 1 appears one place higher:
            // 0.996 to two decimals goes from digits 996, scale 0, to digit 1, scale 1.
            ++n.scale;
            n.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && n.digits[std::size_t(i - 1)] == '0') --i;
    }
    if (i == 0) {
        // An integer that rounds away loses its sign; a floating value keeps it, so -0.001 with F2
        // gives -0.00.
        if (!n.floating) n.negative = false;
        n.scale = 0;
    }
    n.digits.resize(std::size_t(i));
}

bool isFloating(const FormatArg& arg) {
    return arg.kind() == FormatArg::Kind::Float || arg.kind() == FormatArg::Kind::Double;
}

void appendExponent(std::string& out, int value) {
    out += 'E';
    out += value < 0 ? '-' : '+';
    int a = value < 0 ? -value : value;
    // The exponent has at least two digits: 5 gives E+05, 300 gives E+300.
    if (a < 10) out += '0';
    out += std::to_string(a);
}

void formatGeneral(std::string& out, const Number& n, int maxDigits) {
    int digPos = n.scale;
    bool scientific = false;
    // An exponent is used when the integer part is longer than maxDigits or more than three zeros
    // would follow the point: 0.000123 has scale -3 and stays plain, 0.0000123 has scale -4 and
    // becomes 1.23E-05.
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    std::size_t cur = 0;
    if (digPos > 0) {
        do {
            // Past the stored digits, zeros stand in for the trimmed ones: digits 12 with scale 4
            // print as 1200.
            out += cur < n.digits.size() ? n.digits[cur++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    if (cur < n.digits.size() || digPos < 0) {
        out += '.';
        while (digPos < 0) {
            out += '0';
            ++digPos;
        }
        while (cur < n.digits.size()) out += n.digits[cur++];
    }
    if (scientific) appendExponent(out, n.scale - 1);
}

// Expects n already rounded to the wanted decimals: it only copies digits and would cut off any
// beyond them.
void formatFixed(std::string& out, const Number& n, int decimals, bool grouped) {
    int digPos = n.scale;
    std::size_t cur = 0;
    if (digPos > 0) {
        std::string whole;
        do {
            whole += cur < n.digits.size() ? n.digits[cur++] : '0';
        } while (--digPos > 0);
        if (grouped) {
            for (std::size_t i = 0; i < whole.size(); ++i) {
                // A comma goes before a digit when the digits left, this one included, are a
                // multiple of three: 1234567 gets one at i = 1 (six left) and at i = 4 (three
                // left).
                if (i > 0 && (whole.size() - i) % groupSize == 0) out += ',';
                out += whole[i];
            }
        } else {
            out += whole;
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        if (digPos < 0) {
            // Zeros between the point and the first digit, capped at the decimals asked for. 0.05
            // with F3 takes one here, then its 5, then a padding zero: 0.050.
            int zeroes = std::min(-digPos, decimals);
            out.append(std::size_t(zeroes), '0');
            decimals -= zeroes;
        }
        for (; decimals > 0; --decimals) out += cur < n.digits.size() ? n.digits[cur++] : '0';
    }
}

// Finds where section `section` (0 positive, 1 negative, 2 zero) of a custom format starts; a missing
// or empty section falls back to the first.
std::size_t findSection(std::string_view format, int section) {
    if (section == 0) return 0;
    std::size_t src = 0;
    // Quoted text and escaped characters are stepped over, so a semicolon inside them does not end
    // a section.
    while (src < format.size()) {
        char ch = format[src++];
        if (ch == '\'' || ch == '"') {
            while (src < format.size() && format[src++] != ch) {}
        } else if (ch == '\\') {
            if (src < format.size()) ++src;
        } else if (ch == ';') {
            if (--section != 0) continue;
            // For 0;;'none' section 1 is empty and gives 0, while section 2 gives 3, the position
            // of its opening quote.
            if (src < format.size() && format[src] != ';') return src;
            return 0;
        }
    }
    return 0;
}

// Reads the chosen section twice: the first pass counts placeholders and finds point, grouping and
// scaling, which settle the rounding; the second writes. 1234.5 with #,##0.00 has four
// placeholders before the point and two after, and gives 1,234.50. n is a copy because it is
// scaled and rounded here.
void formatCustom(std::string& out, Number n, std::string_view format) {
    std::size_t section = findSection(format, n.digits.empty() ? 2 : n.negative ? 1 : 0);
    int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount, scaleAdjust;
    bool thousandSeps;
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        thousandPos = -1;
        thousandCount = 0;
        thousandSeps = false;
        scaleAdjust = 0;
        std::size_t src = section;
        while (src < format.size() && format[src] != ';') {
            char ch = format[src++];
            switch (ch) {
            case '#': ++digitCount; break;
            case '0':
                // firstDigit and lastDigit enclose the '0' placeholders, between which zeros are
                // forced; they are counted in placeholders from the left until the point is known.
                if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                // A comma matters only after a placeholder and before the point. Adjacent commas
                // are counted together; commas in two different places mean grouping.
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            // Two places up is a multiplication by 100: 0.25 with 0% prints 25%.
            case '%': scaleAdjust += 2; break;
            case '\'':
            case '"':
                while (src < format.size() && format[src++] != ch) {}
                break;
            case '\\':
                if (src < format.size()) ++src;
                break;
            default: break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas directly before the point divide by 1000 each instead of grouping: 1234567
            // with 0,, goes from scale 7 to scale 1 and prints 1.
            if (thousandPos == decimalPos) scaleAdjust -= thousandCount * 3;
            else thousandSeps = true;
        }
        if (!n.digits.empty()) {
            n.scale += scaleAdjust;
            // Keeps the integer digits plus one decimal for each placeholder after the point.
            roundNumber(n, n.scale + digitCount - decimalPos);
            if (n.digits.empty()) {
                // The value rounded to nothing, so the zero section applies and must be scanned
                // afresh: 0.001 with 0.00;-0.00;zero prints zero. The digits are now empty, so the
                // second scan ends the loop.
                std::size_t zeroSection = findSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!n.floating) n.negative = false;
            n.scale = 0;
        }
        break;
    }

    // From here positions are relative to the point, as in digPos: positive for integer places,
    // zero and below for decimals. For 00.0# firstDigit becomes 2 and lastDigit -1.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos = std::max(n.scale, decimalPos);
    // Above zero, the number has that many more integer digits than the format has placeholders;
    // below zero, that many leading placeholders have no digit of the number.
    int adjust = n.scale - decimalPos;

    // Integer positions (counted from the decimal point) after which a group separator goes.
    std::vector<int> sepPositions;
    int sepIndex = -1;
    if (thousandSeps) {
        // Counts the integer digits that will really appear, so that no separator stands before
        // the first: 42 gives 42 with #,##0 but 0,042 with 0,000.
        int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        int numDigits = std::max(firstDigit, totalDigits);
        for (int total = groupSize; numDigits > total; total += groupSize) sepPositions.push_back(total);
        sepIndex = int(sepPositions.size()) - 1;
    }
    auto groupAfterDigit = [&] {
        // digPos must still name the digit just written, so this runs before digPos is lowered.
        if (thousandSeps && digPos > 1 && sepIndex >= 0 && digPos == sepPositions[std::size_t(sepIndex)] + 1) {
            out += ',';
            --sepIndex;
        }
    };

    const std::size_t start = out.size();
    // Only the first section gets an automatic minus; a negative section brings its own marks, so
    // -5 with 0;(0) gives (5).
    if (n.negative && section == 0 && n.scale != 0) out += '-';
    bool decimalWritten = false;
    std::size_t cur = 0;
    std::size_t src = section;
    while (src < format.size() && format[src] != ';') {
        char ch = format[src++];
        // The first placeholder or point writes all surplus integer digits, so 1234 with the
        // single placeholder 0 still prints in full.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                out += cur < n.digits.size() ? n.digits[cur++] : '0';
                groupAfterDigit();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
        case '#':
        case '0': {
            char digit;
            if (adjust < 0) {
                ++adjust;
                // Leading zeros start at the leftmost '0': 7 gives 007 with 000 but 7 with ##0.
                digit = digPos <= firstDigit ? '0' : '\0';
            } else {
                // Once the digits run out, zeros go on only as far as the last '0': 1.5 with 0.00#
                // gives 1.50.
                digit = cur < n.digits.size() ? n.digits[cur++] : digPos > lastDigit ? '0' : '\0';
            }
            if (digit != '\0') {
                out += digit;
                groupAfterDigit();
            }
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten) break;
            // The point is left out when nothing would follow it: 3 with 0.## prints 3.
            if (lastDigit < 0 || (decimalPos < digitCount && cur < n.digits.size())) {
                out += '.';
                decimalWritten = true;
            }
            break;
        case '%': out += '%'; break;
        case ',': break;
        case '\'':
        case '"':
            while (src < format.size() && format[src] != ch) out += format[src++];
            if (src < format.size()) ++src;
            break;
        case '\\':
            if (src < format.size()) out += format[src++];
            break;
        default: out += ch; break;
        }
    }
    // With scale 0 the sign waits until the output is known, so that -0.2 with # stays empty
    // instead of becoming a lone minus.
    if (n.negative && section == 0 && n.scale == 0 && out.size() > start)
        out.insert(start, 1, '-');
}

struct StandardFormat {
    char letter = 'G';
    // -1 means no precision was given, which differs from 0: F writes two decimals, F0 none.
    int precision = -1;
};

// A letter followed by at most nine digits is a standard format; anything else is custom.
std::optional<StandardFormat> parseStandard(std::string_view format) {
    if (format.empty()) return StandardFormat{};
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    // One letter and nine digits at most, so the precision computed below fits an int.
    if (format.size() > 10) return std::nullopt;
    int precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char d : format.substr(1)) {
            if (d < '0' || d > '9') return std::nullopt;
            precision = precision * 10 + (d - '0');
        }
    }
    return StandardFormat{c, precision};
}

void appendHex(std::string& out, const FormatArg& arg, int precision, bool upper) {
    uint64_t bits = arg.kind() == FormatArg::Kind::Unsigned ? arg.unsignedValue() : uint64_t(arg.signedValue());
    // Cuts the sign-extended value to the argument's own width, so an int8_t of -1 gives FF. 64
    // bits are left out because a shift by 64 is undefined.
    if (arg.bits() < 64) bits &= (uint64_t(1) << arg.bits()) - 1;
    const char* table = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string hex;
    do {
        hex += table[bits & 0xF];
        bits >>= 4;
    } while (bits != 0);
    // The digits are gathered lowest first, so padding goes at the end and the reversal below
    // brings it to the front: 10 with X4 is held as A000 and written 000A.
    if (int(hex.size()) < precision) hex.append(std::size_t(precision) - hex.size(), '0');
    out.append(hex.rbegin(), hex.rend());
}

bool formatNumber(std::string& out, const FormatArg& arg, std::string_view format, std::string& error) {
    const bool floating = isFloating(arg);
    const bool isFloat = arg.kind() == FormatArg::Kind::Float;
    if (floating) {
        double v = arg.floatingValue();
        // NaN and infinity have no digits to expand and leave before the format is looked at, so
        // their text is the same for any format.
        if (std::isnan(v)) {
            out += "NaN";
            return true;
        }
        if (std::isinf(v)) {
            out += v < 0 ? "-Infinity" : "Infinity";
            return true;
        }
    }
    std::optional<StandardFormat> standard = parseStandard(format);
    if (!standard) {
        Number n = floating ? exactDigits(arg.floatingValue()) : fromInteger(arg);
        if (floating) roundNumber(n, isFloat ? floatCustomDigits : doubleCustomDigits);
        formatCustom(out, std::move(n), format);
        return true;
    }
    // Clearing this bit turns an ASCII lower-case letter into upper case. standard->letter keeps
    // the case given, which X needs to choose its digits.
    const char letter = char(standard->letter & ~0x20);
    int precision = standard->precision;
    // Nine digits of precision would ask for a gigabyte of zeros.
    if (precision > CompositeFormatter::kMaxPrecision) {
        error = "format \"" + std::string(format) + "\" has a precision over " + std::to_string(CompositeFormatter::kMaxPrecision);
        return false;
    }
    switch (letter) {
    case 'D':
    case 'X': {
        if (floating) {
            error = "format \"" + std::string(format) + "\" needs an integer";
            return false;
        }
        if (letter == 'X') {
            appendHex(out, arg, precision, standard->letter == 'X');
            return true;
        }
        Number n = fromInteger(arg);
        if (n.negative) out += '-';
        std::string digits = n.digits;
        // Puts back the zeros trimmed from the Number. The minus is already out and does not count
        // towards the precision: -7 with D3 gives -007.
        if (n.scale > int(digits.size())) digits.append(std::size_t(n.scale) - digits.size(), '0');
        if (digits.empty()) digits = "0";
        if (int(digits.size()) < precision) out.append(std::size_t(precision) - digits.size(), '0');
        out += digits;
        return true;
    }
    case 'G':
    case 'R': {
        Number n;
        int maxDigits;
        if (!floating) {
            n = fromInteger(arg);
            // Without a precision the integer's own length is the limit, so it is never written
            // with an exponent. With G2, 1234 is rounded to digits 12 at scale 4 and gives
            // 1.2E+03.
            maxDigits = precision > 0 ? precision : std::max(n.scale, 1);
            if (precision > 0) roundNumber(n, precision);
        } else if (letter == 'R' || precision <= 0) {
            n = shortestDigits(arg.floatingValue(), isFloat);
            maxDigits = std::max(int(n.digits.size()), isFloat ? floatShortestMinDigits : doubleShortestMinDigits);
        } else {
            n = exactDigits(arg.floatingValue());
            roundNumber(n, precision);
            maxDigits = precision;
        }
        if (n.negative) out += '-';
        formatGeneral(out, n, maxDigits);
        return true;
    }
    case 'F':
    case 'N':
    case 'P': {
        Number n = floating ? exactDigits(arg.floatingValue()) : fromInteger(arg);
        int decimals = precision < 0 ? defaultDecimals : precision;
        // Multiplies by 100 before the rounding, so the decimals count on the percentage: 0.1234
        // with P1 gives 12.3 %.
        if (letter == 'P' && !n.digits.empty()) n.scale += 2;
        roundNumber(n, n.scale + decimals);
        if (n.negative) out += '-';
        formatFixed(out, n, decimals, letter != 'F');
        if (letter == 'P') out += " %";
        return true;
    }
    default:
        error = "unknown format \"" + std::string(format) + "\"";
        return false;
    }
}

std::size_t codePoints(std::string_view text) {
    std::size_t count = 0;
    // Skips UTF-8 continuation bytes, so a two-byte letter counts as one when a column is padded.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

} // namespace

bool CompositeFormatter::formatValue(std::string& out, const FormatArg& arg, std::string_view format, std::string& error) {
    switch (arg.kind()) {
    case FormatArg::Kind::Text: out += arg.text(); return true;
    case FormatArg::Kind::Bool: out += arg.signedValue() ? "True" : "False"; return true;
    case FormatArg::Kind::Char: out += char(arg.signedValue()); return true;
    default: return formatNumber(out, arg, format, error);
    }
}

bool CompositeFormatter::fill(std::string& out, std::string_view format, std::span<const FormatArg> args, std::string& error) {
    constexpr int limit = 1000000;
    std::size_t pos = 0;
    const std::size_t len = format.size();
    // Holds pos by reference, so the message names the place the scan had reached.
    auto fail = [&](std::string why) {
        error = std::move(why) + " at position " + std::to_string(pos);
        return false;
    };
    // Each pass consumes a literal run, a doubled brace or a whole placeholder, and so moves pos
    // forward or returns.
    while (pos < len) {
        char ch = format[pos];
        if (ch == '}') {
            if (pos + 1 < len && format[pos + 1] == '}') {
                out += '}';
                pos += 2;
                continue;
            }
            return fail("unmatched '}'");
        }
        if (ch != '{') {
            std::size_t next = format.find_first_of("{}", pos);
            if (next == std::string_view::npos) next = len;
            out.append(format.substr(pos, next - pos));
            pos = next;
            continue;
        }
        if (pos + 1 < len && format[pos + 1] == '{') {
            out += '{';
            pos += 2;
            continue;
        }
        ++pos;
        if (pos >= len || format[pos] < '0' || format[pos] > '9') return fail("placeholder without an index");
        int index = 0;
        while (pos < len && format[pos] >= '0' && format[pos] <= '9') {
            index = index * 10 + (format[pos++] - '0');
            // Checked after each digit, so the index cannot overflow however many digits follow.
            if (index >= limit) return fail("placeholder index too large");
        }
        while (pos < len && format[pos] == ' ') ++pos;
        int width = 0;
        bool leftAlign = false;
        if (pos < len && format[pos] == ',') {
            ++pos;
            while (pos < len && format[pos] == ' ') ++pos;
            if (pos < len && format[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            if (pos >= len || format[pos] < '0' || format[pos] > '9') return fail("alignment without a number");
            while (pos < len && format[pos] >= '0' && format[pos] <= '9') {
                width = width * 10 + (format[pos++] - '0');
                if (width >= limit) return fail("alignment too large");
            }
            while (pos < len && format[pos] == ' ') ++pos;
        }
        std::string_view itemFormat;
        if (pos < len && format[pos] == ':') {
            std::size_t begin = ++pos;
            // The first closing brace ends the item, even inside quotes, so a format cannot
            // contain one.
            while (pos < len && format[pos] != '}') {
                if (format[pos] == '{') return fail("'{' inside a format item");
                ++pos;
            }
            itemFormat = format.substr(begin, pos - begin);
        }
        if (pos >= len || format[pos] != '}') return fail("unclosed placeholder");
        ++pos;
        if (std::size_t(index) >= args.size())
            return fail("placeholder {" + std::to_string(index) + "} has no argument (" + std::to_string(args.size()) + " given)");
        std::size_t itemStart = out.size();
        if (!formatValue(out, args[std::size_t(index)], itemFormat, error)) return fail(error);
        std::size_t shown = codePoints(std::string_view(out).substr(itemStart));
        // The width is a minimum and longer text is not cut. 42 gets three spaces in front with
        // {0,5} and three behind with {0,-5}.
        if (std::size_t(width) > shown) {
            std::size_t pad = std::size_t(width) - shown;
            if (leftAlign) out.append(pad, ' ');
            else out.insert(itemStart, pad, ' ');
        }
    }
    return true;
}

} // namespace Keldo
