/*
 * Stores arrays, 64-bit integers, flags and small vectors as preference entries. An array becomes
 * a byte block whose first byte is its ArrayType, written as Base64 text; the numeric types share
 * setNumeric and getNumeric, driven by the Element traits, while flags and texts have layouts of
 * their own. Reading runs the same path backwards and checks the block against its type and
 * lengths, logging an error and returning an empty array when they do not fit. Single vectors,
 * quaternions and colours travel as float arrays. Only Save asks the store to save.
 */
#include "ZorvFoundation/Utility/PrefsArrays.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

#include <array>
#include <bit>
#include <optional>

namespace Keldo {

using Engine::Log;
using Engine::PreferenceStore;
using Engine::str;

std::string_view arrayTypeName(uint8_t value) {
    // Each entry of the type list expands to one case, so a type added there gets its name here.
    // The names are literals, so the returned view stays valid; an unknown value gives an empty
    // view.
    switch (value) {
#define KELDO_ARRAY_TYPE_NAME(name, v) \
    case v: return #name;
        KELDO_ARRAY_TYPES(KELDO_ARRAY_TYPE_NAME)
#undef KELDO_ARRAY_TYPE_NAME
    }
    return {};
}

namespace {

using Block = std::vector<uint8_t>;

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64Encode(const Block& block) {
    std::string out;
    // Every started group of 3 bytes takes 4 characters: 5 bytes give (5 + 2) / 3 * 4 = 8.
    out.reserve((block.size() + 2) / 3 * 4);
    for (size_t i = 0; i < block.size(); i += 3) {
        // Three bytes are packed into 24 bits, the first one highest, and cut into four 6-bit
        // digits. In a short last group the absent bytes stay zero and their digits become '='.
        // The single byte 1 gives the digits 0 and 16, so "AQ==".
        uint32_t group = uint32_t(block[i]) << 16;
        if (i + 1 < block.size()) group |= uint32_t(block[i + 1]) << 8;
        if (i + 2 < block.size()) group |= block[i + 2];
        out += kBase64Alphabet[(group >> 18) & 63];
        out += kBase64Alphabet[(group >> 12) & 63];
        out += i + 1 < block.size() ? kBase64Alphabet[(group >> 6) & 63] : '=';
        out += i + 2 < block.size() ? kBase64Alphabet[group & 63] : '=';
    }
    return out;
}

int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    // -1 also covers '=', which the decoder has to treat apart because it is legal only at the
    // end.
    return -1;
}

std::optional<Block> base64Decode(std::string_view text) {
    // The encoder pads every group to 4 characters, so any other length means cut or foreign text.
    // Empty text passes and decodes to an empty block.
    if (text.size() % 4 != 0) return std::nullopt;
    Block out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int padding = 0;
        uint32_t group = 0;
        for (size_t j = 0; j < 4; ++j) {
            char c = text[i + j];
            int digit = base64Digit(c);
            // Padding counts only as the third or fourth character of the last group. Once one '='
            // is seen, any digit after it is refused, so "AB=C" fails while "ABC=" passes.
            if (c == '=' && last && j >= 2) {
                ++padding;
                digit = 0;
            } else if (digit < 0 || padding > 0) {
                return std::nullopt;
            }
            group = (group << 6) | uint32_t(digit);
        }
        // One padding character drops the third byte and two drop the second as well. "AQ=="
        // builds the group 0x010000, whose top byte 1 is the only one kept.
        out.push_back(uint8_t(group >> 16));
        if (padding < 2) out.push_back(uint8_t(group >> 8));
        if (padding < 1) out.push_back(uint8_t(group));
    }
    return out;
}

// Reads the stored text as one Base64 block; text that is not Base64 logs and reads as none.
std::optional<Block> readBlock(const std::string& key, std::string_view text) {
    auto block = base64Decode(text);
    if (!block) Log::error(str("PrefsArrays: key \"", key, "\" holds text that is not Base64"));
    return block;
}

bool storeText(const std::string& key, const std::string& text) {
    // A store that throws a std::exception becomes a plain false, which the array setters pass on
    // to their caller.
    try {
        PreferenceStore::setString(key, text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Length in UTF-16 code units of the UTF-8 sequence starting at `at`; 0 when it is not valid UTF-8.
size_t sequenceLength(std::string_view text, size_t at, int& units) {
    auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    // The caller guarantees that `at` lies inside the text, as this byte is read without a check.
    uint8_t lead = byte(at);
    size_t length;
    uint32_t code;
    if (lead < 0x80) {
        units = 1;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        // Refuses continuation bytes standing alone, the leads 0xC0 and 0xC1, which could only
        // encode ASCII in too many bytes, and leads above 0xF4.
        return 0;
    }
    // Tested before the continuation bytes are read, so a sequence cut off by the end of the text
    // is never read past it.
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds 6 bits. For E2 82 AC the code grows from 0x2 to 0x82 to
        // 0x20AC.
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Two-byte sequences need no overlong test, since their lead range already excludes it. The
    // upper limit still matters for lead 0xF4, whose bits can reach past 0x10FFFF.
    bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
    // Codes from 0x10000 up take a surrogate pair in UTF-16, hence 2 units for a 4-byte sequence.
    units = code >= 0x10000 ? 2 : 1;
    return length;
}

// Adds up the units of all sequences; a single invalid one makes the whole text count as none.
// Empty text has length 0, which is valid.
std::optional<size_t> utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t at = 0; at < text.size();) {
        int n = 0;
        size_t length = sequenceLength(text, at, n);
        if (length == 0) return std::nullopt;
        at += length;
        units += size_t(n);
    }
    return units;
}

void putBits(Block& block, uint32_t bits) {
    // Lowest byte first, whatever the machine's byte order; takeBits relies on it. 258 is written
    // as 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i) block.push_back(uint8_t(bits >> (8 * i)));
}

uint32_t takeBits(const Block& block, size_t at) {
    return uint32_t(block[at]) | uint32_t(block[at + 1]) << 8 | uint32_t(block[at + 2]) << 16 |
           uint32_t(block[at + 3]) << 24;
}

// Copies the bit pattern rather than converting the number, so a float comes back exactly,
// negative zero included.
uint32_t floatBits(float value) { return std::bit_cast<uint32_t>(value); }
float bitsFloat(uint32_t bits) { return std::bit_cast<float>(bits); }

// Describes how one array element is stored: its type byte, how many 32-bit words it takes, and
// the conversion both ways. The order of the words in `bits` and `make` must match, and changing
// it or the count would misread entries already stored.
template <typename T>
struct Element;

template <>
struct Element<int> {
    static constexpr ArrayType type = ArrayType::Int32;
    static constexpr size_t count = 1;
    static std::array<uint32_t, 1> bits(int v) { return {static_cast<uint32_t>(v)}; }
    static int make(const uint32_t* b) { return static_cast<int>(b[0]); }
};
template <>
struct Element<float> {
    static constexpr ArrayType type = ArrayType::Float;
    static constexpr size_t count = 1;
    static std::array<uint32_t, 1> bits(float v) { return {floatBits(v)}; }
    static float make(const uint32_t* b) { return bitsFloat(b[0]); }
};
template <>
struct Element<Engine::Vec2> {
    static constexpr ArrayType type = ArrayType::Vector2;
    static constexpr size_t count = 2;
    static std::array<uint32_t, 2> bits(Engine::Vec2 v) { return {floatBits(v.x), floatBits(v.y)}; }
    static Engine::Vec2 make(const uint32_t* b) { return {bitsFloat(b[0]), bitsFloat(b[1])}; }
};
template <>
struct Element<Engine::Vec3> {
    static constexpr ArrayType type = ArrayType::Vector3;
    static constexpr size_t count = 3;
    static std::array<uint32_t, 3> bits(Engine::Vec3 v) { return {floatBits(v.x), floatBits(v.y), floatBits(v.z)}; }
    static Engine::Vec3 make(const uint32_t* b) { return {bitsFloat(b[0]), bitsFloat(b[1]), bitsFloat(b[2])}; }
};
template <>
struct Element<Engine::Quat> {
    // Quaternions and colours both take four floats, so their blocks have equal lengths and only
    // the type byte tells them apart.
    static constexpr ArrayType type = ArrayType::Quaternion;
    static constexpr size_t count = 4;
    static std::array<uint32_t, 4> bits(Engine::Quat v) {
        return {floatBits(v.x), floatBits(v.y), floatBits(v.z), floatBits(v.w)};
    }
    static Engine::Quat make(const uint32_t* b) {
        return {bitsFloat(b[0]), bitsFloat(b[1]), bitsFloat(b[2]), bitsFloat(b[3])};
    }
};
template <>
struct Element<Engine::Color> {
    static constexpr ArrayType type = ArrayType::Color;
    static constexpr size_t count = 4;
    static std::array<uint32_t, 4> bits(Engine::Color v) {
        return {floatBits(v.r), floatBits(v.g), floatBits(v.b), floatBits(v.a)};
    }
    static Engine::Color make(const uint32_t* b) {
        return {bitsFloat(b[0]), bitsFloat(b[1]), bitsFloat(b[2]), bitsFloat(b[3])};
    }
};

template <typename T>
bool setNumeric(const std::string& key, const std::vector<T>& values) {
    Block block;
    // One type byte, then 4 bytes per word: two Vec3 values need 1 + 4 * 3 * 2 = 25. An empty
    // array still stores its type byte and so reads back as an empty array without an error.
    block.reserve(1 + 4 * Element<T>::count * values.size());
    block.push_back(static_cast<uint8_t>(Element<T>::type));
    for (const T& value : values)
        for (uint32_t bits : Element<T>::bits(value)) putBits(block, bits);
    return storeText(key, base64Encode(block));
}

template <typename T>
std::vector<T> getNumeric(const std::string& key) {
    // An absent key is a normal case and gives an empty array with no log entry.
    if (!PreferenceStore::hasKey(key)) return {};
    auto block = readBlock(key, PreferenceStore::getString(key));
    if (!block) return {};
    const size_t stride = 4 * Element<T>::count;
    // The empty test has to come first, because size() - 1 would wrap around on an empty block.
    // For Vec2 the stride is 8: a block of 17 bytes holds 2 elements, and one of 15 leaves 14 % 8
    // = 6 and is refused.
    if (block->empty() || (block->size() - 1) % stride != 0) {
        Log::error(str("PrefsArrays: key \"", key, "\" holds a block whose length fits no ",
                       arrayTypeName(static_cast<uint8_t>(Element<T>::type)), " array"));
        return {};
    }
    // Length alone cannot show the type: two floats and one Vec2 both fill 9 bytes.
    if ((*block)[0] != static_cast<uint8_t>(Element<T>::type)) {
        Log::error(str("PrefsArrays: key \"", key, "\" does not hold an array of type ",
                       arrayTypeName(static_cast<uint8_t>(Element<T>::type))));
        return {};
    }
    std::vector<T> values;
    values.reserve((block->size() - 1) / stride);
    // Starts behind the type byte. The length check above guarantees that each step finds a full
    // element.
    for (size_t at = 1; at < block->size(); at += stride) {
        std::array<uint32_t, Element<T>::count> bits;
        for (size_t i = 0; i < Element<T>::count; ++i) bits[i] = takeBits(*block, at + 4 * i);
        values.push_back(Element<T>::make(bits.data()));
    }
    return values;
}

template <typename T, typename Getter>
std::vector<T> orDefault(const std::string& key, const T& defaultValue, int defaultSize, Getter get) {
    // The size is checked even when the key exists and the default goes unused.
    KELDO_ASSERT(defaultSize >= 0, "a default array size is never negative");
    // The default stands in only for an absent key. A key with damaged content goes to the getter,
    // which logs and returns an empty array.
    if (PreferenceStore::hasKey(key)) return get(key);
    return std::vector<T>(static_cast<size_t>(defaultSize), defaultValue);
}

std::string longKey(const std::string& key, std::string_view suffix) { return key + std::string(suffix); }

} // namespace

bool PrefsArrays::SetIntArray(const std::string& key, const std::vector<int>& values) { return setNumeric(key, values); }
std::vector<int> PrefsArrays::GetIntArray(const std::string& key) { return getNumeric<int>(key); }
std::vector<int> PrefsArrays::GetIntArray(const std::string& key, int defaultValue, int defaultSize) {
    return orDefault(key, defaultValue, defaultSize, getNumeric<int>);
}

bool PrefsArrays::SetFloatArray(const std::string& key, const std::vector<float>& values) {
    return setNumeric(key, values);
}
std::vector<float> PrefsArrays::GetFloatArray(const std::string& key) { return getNumeric<float>(key); }
std::vector<float> PrefsArrays::GetFloatArray(const std::string& key, float defaultValue, int defaultSize) {
    return orDefault(key, defaultValue, defaultSize, getNumeric<float>);
}

bool PrefsArrays::SetVector2Array(const std::string& key, const std::vector<Engine::Vec2>& values) {
    return setNumeric(key, values);
}
std::vector<Engine::Vec2> PrefsArrays::GetVector2Array(const std::string& key) { return getNumeric<Engine::Vec2>(key); }
std::vector<Engine::Vec2> PrefsArrays::GetVector2Array(const std::string& key, Engine::Vec2 defaultValue,
                                                       int defaultSize) {
    return orDefault(key, defaultValue, defaultSize, getNumeric<Engine::Vec2>);
}

bool PrefsArrays::SetVector3Array(const std::string& key, const std::vector<Engine::Vec3>& values) {
    return setNumeric(key, values);
}
std::vector<Engine::Vec3> PrefsArrays::GetVector3Array(const std::string& key) { return getNumeric<Engine::Vec3>(key); }
std::vector<Engine::Vec3> PrefsArrays::GetVector3Array(const std::string& key, Engine::Vec3 defaultValue,
                                                       int defaultSize) {
    return orDefault(key, defaultValue, defaultSize, getNumeric<Engine::Vec3>);
}

bool PrefsArrays::SetQuaternionArray(const std::string& key, const std::vector<Engine::Quat>& values) {
    return setNumeric(key, values);
}
std::vector<Engine::Quat> PrefsArrays::GetQuaternionArray(const std::string& key) {
    return getNumeric<Engine::Quat>(key);
}
std::vector<Engine::Quat> PrefsArrays::GetQuaternionArray(const std::string& key, Engine::Quat defaultValue,
                                                          int defaultSize) {
    return orDefault(key, defaultValue, defaultSize, getNumeric<Engine::Quat>);
}

bool PrefsArrays::SetColorArray(const std::string& key, const std::vector<Engine::Color>& values) {
    return setNumeric(key, values);
}
std::vector<Engine::Color> PrefsArrays::GetColorArray(const std::string& key) { return getNumeric<Engine::Color>(key); }
std::vector<Engine::Color> PrefsArrays::GetColorArray(const std::string& key, Engine::Color defaultValue,
                                                      int defaultSize) {
    return orDefault(key, defaultValue, defaultSize, getNumeric<Engine::Color>);
}

bool PrefsArrays::SetBoolArray(const std::string& key, const std::vector<bool>& values) {
    // Layout: the type byte, a 4-byte count, then the flags packed 8 to a byte. Ten flags need (10
    // + 7) / 8 = 2 flag bytes, 7 in all. The block starts zeroed, so only true flags have to be
    // written.
    Block block((values.size() + 7) / 8 + 5, 0);
    block[0] = static_cast<uint8_t>(ArrayType::Bool);
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i]) block[5 + i / 8] |= uint8_t(1u << (i % 8));
    // The count is stored because the last byte may be partly filled, and its length alone would
    // not tell 9 flags from 16.
    uint32_t count = static_cast<uint32_t>(values.size());
    for (int i = 0; i < 4; ++i) block[1 + i] = uint8_t(count >> (8 * i));
    return storeText(key, base64Encode(block));
}

std::vector<bool> PrefsArrays::GetBoolArray(const std::string& key) {
    if (!PreferenceStore::hasKey(key)) return {};
    auto block = readBlock(key, PreferenceStore::getString(key));
    if (!block) return {};
    // Also protects the reads of the type and count below and the subtraction of 5 from the block
    // size.
    if (block->size() < 5) {
        Log::error(str("PrefsArrays: key \"", key, "\" holds a flag block shorter than its header"));
        return {};
    }
    if ((*block)[0] != static_cast<uint8_t>(ArrayType::Bool)) {
        Log::error(str("PrefsArrays: key \"", key, "\" does not hold flags"));
        return {};
    }
    // Read as signed, so that a count with its top bit set shows up as negative and is refused
    // before it is widened to size_t.
    auto count = static_cast<int32_t>(takeBits(*block, 1));
    if (count < 0) {
        Log::error(str("PrefsArrays: key \"", key, "\" holds a negative flag count"));
        return {};
    }
    // The count is only believed when the block holds exactly its bytes: a short block is
    // damaged, and a count alone must never size the array.
    const size_t bytes = (static_cast<size_t>(count) + 7) / 8;
    if (block->size() - 5 != bytes) {
        Log::error(str("PrefsArrays: key \"", key, "\" holds ", count, " flags in ", block->size() - 5,
                       " bytes instead of ", bytes));
        return {};
    }
    std::vector<bool> flags(static_cast<size_t>(count), false);
    for (size_t i = 0; i < flags.size(); ++i) flags[i] = ((*block)[5 + i / 8] >> (i % 8)) & 1;
    return flags;
}

std::vector<bool> PrefsArrays::GetBoolArray(const std::string& key, bool defaultValue, int defaultSize) {
    KELDO_ASSERT(defaultSize >= 0, "a default array size is never negative");
    if (PreferenceStore::hasKey(key)) return GetBoolArray(key);
    return std::vector<bool>(static_cast<size_t>(defaultSize), defaultValue);
}

// Stores a Base64 header, the separator, then all texts joined without gaps. The header holds the
// type byte and one length byte per text, counted in UTF-16 units, not in UTF-8 bytes. Every text
// is checked before the single write at the end, so a refused text leaves the entry as it was.
bool PrefsArrays::SetStringArray(const std::string& key, const std::vector<std::string>& values) {
    Block header;
    header.reserve(values.size() + 1);
    header.push_back(static_cast<uint8_t>(ArrayType::String));
    std::string joined;
    for (const std::string& value : values) {
        auto units = utf16Length(value);
        if (!units) {
            Log::error(str("PrefsArrays: a text for key \"", key, "\" is not valid UTF-8; nothing stored"));
            return false;
        }
        // A length has one byte in the header, so 255 units is the most it can express; 256 would
        // be cut to 0.
        if (*units >= 256) {
            Log::error(str("PrefsArrays: a text for key \"", key, "\" has ", *units,
                           " UTF-16 code units, more than 255; nothing stored"));
            return false;
        }
        header.push_back(static_cast<uint8_t>(*units));
        joined += value;
    }
    return storeText(key, base64Encode(header) + kStringSeparator + joined);
}

std::vector<std::string> PrefsArrays::GetStringArray(const std::string& key) {
    if (!PreferenceStore::hasKey(key)) return {};
    const std::string text = PreferenceStore::getString(key);
    // The first separator ends the header; a later one belongs to the texts.
    size_t separator = text.find(kStringSeparator);
    // Even the type byte alone takes 4 Base64 characters, so a valid header is never shorter.
    if (separator == std::string::npos || separator < 4) {
        Log::error(str("PrefsArrays: key \"", key, "\" holds no text array header"));
        return {};
    }
    auto header = readBlock(key, std::string_view(text).substr(0, separator));
    if (!header) return {};
    if (header->empty() || (*header)[0] != static_cast<uint8_t>(ArrayType::String)) {
        Log::error(str("PrefsArrays: key \"", key, "\" does not hold texts"));
        return {};
    }
    std::vector<std::string> values;
    // The header has one byte per text after the type byte, so it fixes how many texts come back.
    values.reserve(header->size() - 1);
    size_t at = separator + 1;
    // Walks the joined texts sequence by sequence, using up each text's units while `at` moves on
    // in bytes. With lengths 1 and 2 over "é" and "ab", the first text spans 2 bytes for 1 unit
    // and the second 2 bytes for 2 units. A length of 0 skips the inner loop and gives an empty
    // text.
    for (size_t i = 1; i < header->size(); ++i) {
        const size_t start = at;
        int wanted = (*header)[i];
        while (wanted > 0) {
            int units = 0;
            // The end test must precede the call, which reads the byte at `at` unchecked.
            size_t length = at < text.size() ? sequenceLength(text, at, units) : 0;
            // More units than wanted means a surrogate pair where one unit is left, so the length
            // would split a character. One such error drops the texts already read as well.
            if (length == 0 || units > wanted) {
                Log::error(str("PrefsArrays: key \"", key, "\" holds texts shorter than their lengths say"));
                return {};
            }
            at += length;
            wanted -= units;
        }
        values.push_back(text.substr(start, at - start));
    }
    return values;
}

std::vector<std::string> PrefsArrays::GetStringArray(const std::string& key, const std::string& defaultValue,
                                                     int defaultSize) {
    // The lambda picks the one-argument overload; the bare name GetStringArray is ambiguous as a
    // template argument to deduce.
    return orDefault(key, defaultValue, defaultSize, [](const std::string& k) { return GetStringArray(k); });
}

void PrefsArrays::SetLong(const std::string& key, int64_t value) {
    // Splits the value into two 32-bit entries under suffixed keys, because it does not fit one
    // int entry. 5000000000 is stored as high 1 and low 705032704. The unsigned type makes the
    // shift bring in zeros for negative values too.
    auto bits = static_cast<uint64_t>(value);
    PreferenceStore::setInt(longKey(key, kLongLowSuffix), static_cast<int>(static_cast<uint32_t>(bits)));
    PreferenceStore::setInt(longKey(key, kLongHighSuffix), static_cast<int>(static_cast<uint32_t>(bits >> 32)));
}

int64_t PrefsArrays::GetLong(const std::string& key) { return GetLong(key, 0); }

int64_t PrefsArrays::GetLong(const std::string& key, int64_t defaultValue) {
    // The default is split in the same way, so with neither half stored it comes back whole.
    auto defaultBits = static_cast<uint64_t>(defaultValue);
    int low = PreferenceStore::getInt(longKey(key, kLongLowSuffix), static_cast<int>(static_cast<uint32_t>(defaultBits)));
    int high = PreferenceStore::getInt(longKey(key, kLongHighSuffix),
                                       static_cast<int>(static_cast<uint32_t>(defaultBits >> 32)));
    // Both halves go through uint32_t before they are widened. A negative low half would otherwise
    // be sign-extended and fill the upper 32 bits with ones.
    return static_cast<int64_t>(uint64_t(static_cast<uint32_t>(high)) << 32 | static_cast<uint32_t>(low));
}

bool PrefsArrays::SetBool(const std::string& key, bool value) {
    try {
        PreferenceStore::setInt(key, value ? 1 : 0);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Only a stored 1 reads as true; any other number, like an absent key, reads as false.
bool PrefsArrays::GetBool(const std::string& key) { return PreferenceStore::getInt(key, 0) == 1; }
bool PrefsArrays::GetBool(const std::string& key, bool defaultValue) {
    return PreferenceStore::getInt(key, defaultValue ? 1 : 0) == 1;
}

// The single-value setters write a Float array, not one of the vector types. GetFloatArray can
// read such an entry, while GetVector2Array refuses it by its type byte.
bool PrefsArrays::SetVector2(const std::string& key, Engine::Vec2 v) { return SetFloatArray(key, {v.x, v.y}); }
bool PrefsArrays::SetVector3(const std::string& key, Engine::Vec3 v) { return SetFloatArray(key, {v.x, v.y, v.z}); }
bool PrefsArrays::SetQuaternion(const std::string& key, Engine::Quat v) {
    return SetFloatArray(key, {v.x, v.y, v.z, v.w});
}
bool PrefsArrays::SetColor(const std::string& key, Engine::Color v) { return SetFloatArray(key, {v.r, v.g, v.b, v.a}); }

Engine::Vec2 PrefsArrays::GetVector2(const std::string& key, Engine::Vec2 defaultValue) {
    if (!PreferenceStore::hasKey(key)) return defaultValue;
    auto f = GetFloatArray(key);
    // The default covers an absent key only; an entry with too few floats gives the zero vector.
    // Floats beyond the second are ignored.
    return f.size() < 2 ? Engine::Vec2{} : Engine::Vec2{f[0], f[1]};
}

Engine::Vec3 PrefsArrays::GetVector3(const std::string& key) {
    auto f = GetFloatArray(key);
    return f.size() < 3 ? Engine::Vec3{} : Engine::Vec3{f[0], f[1], f[2]};
}
Engine::Vec3 PrefsArrays::GetVector3(const std::string& key, Engine::Vec3 defaultValue) {
    return PreferenceStore::hasKey(key) ? GetVector3(key) : defaultValue;
}

Engine::Quat PrefsArrays::GetQuaternion(const std::string& key) {
    auto f = GetFloatArray(key);
    // Falls back to the identity rotation, since four zeros would be no rotation at all.
    return f.size() < 4 ? Engine::Quat{0, 0, 0, 1} : Engine::Quat{f[0], f[1], f[2], f[3]};
}
Engine::Quat PrefsArrays::GetQuaternion(const std::string& key, Engine::Quat defaultValue) {
    return PreferenceStore::hasKey(key) ? GetQuaternion(key) : defaultValue;
}

Engine::Color PrefsArrays::GetColor(const std::string& key) {
    auto f = GetFloatArray(key);
    // An absent or short entry reads as fully transparent black.
    return f.size() < 4 ? Engine::Color{0, 0, 0, 0} : Engine::Color{f[0], f[1], f[2], f[3]};
}
Engine::Color PrefsArrays::GetColor(const std::string& key, Engine::Color defaultValue) {
    return PreferenceStore::hasKey(key) ? GetColor(key) : defaultValue;
}

void PrefsArrays::ShowArrayType(const std::string& key) {
    std::string text = PreferenceStore::getString(key);
    // A text array keeps its Base64 header before the separator.
    if (size_t separator = text.find(kStringSeparator); separator != std::string::npos) text.resize(separator);
    auto block = readBlock(key, text);
    // Text that is not Base64 has already been logged by readBlock; an empty block has no type
    // byte to report.
    if (!block || block->empty()) return;
    std::string_view name = arrayTypeName((*block)[0]);
    Log::info(str("PrefsArrays: key \"", key, "\" holds ",
                  name.empty() ? str("an unknown type ", int((*block)[0])) : std::string(name)));
}

// The setters here do not save by themselves, so call this after a group of writes.
void PrefsArrays::Save() { PreferenceStore::save(); }

} // namespace Keldo
