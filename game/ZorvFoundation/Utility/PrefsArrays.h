#pragma once
#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Keldo {

// The value of each member is the first byte of every stored block.
#define KELDO_ARRAY_TYPES(X) \
    X(Float, 0)              \
    X(Int32, 1)              \
    X(Bool, 2)               \
    X(String, 3)             \
    X(Vector2, 4)            \
    X(Vector3, 5)            \
    X(Quaternion, 6)         \
    X(Color, 7)

enum class ArrayType : uint8_t {
#define KELDO_ARRAY_TYPE_VALUE(name, value) name = value,
    KELDO_ARRAY_TYPES(KELDO_ARRAY_TYPE_VALUE)
#undef KELDO_ARRAY_TYPE_VALUE
};
// The member's name, or an empty view for a byte that names no member.
std::string_view arrayTypeName(uint8_t value);

// Typed arrays, and single values the preference store cannot hold by itself, kept in the
// player's preference store as Base64 blocks that begin with their ArrayType byte.
//
// Setters return false when the store fails or the value is refused (a text of 256 or more
// UTF-16 code units, or one that is not valid UTF-8); nothing is stored then. No setter saves:
// callers call Save(). Getters without a default return an empty array when the key is missing
// or its value fails a check (wrong type byte or length, a flag count its bytes do not hold
// exactly, text that is not Base64, a truncated text array), logging one error naming the key. Getters with a default return the default only
// for a missing key. Nothing is cached; getters never change the store.
class PrefsArrays {
public:
    PrefsArrays() = delete;

    static constexpr char kStringSeparator = '|';
    static constexpr std::string_view kLongLowSuffix = "~lo";
    static constexpr std::string_view kLongHighSuffix = "~hi";

    static bool SetIntArray(const std::string& key, const std::vector<int>& values);
    static std::vector<int> GetIntArray(const std::string& key);
    static std::vector<int> GetIntArray(const std::string& key, int defaultValue, int defaultSize);
    static bool SetFloatArray(const std::string& key, const std::vector<float>& values);
    static std::vector<float> GetFloatArray(const std::string& key);
    static std::vector<float> GetFloatArray(const std::string& key, float defaultValue, int defaultSize);
    static bool SetVector2Array(const std::string& key, const std::vector<Engine::Vec2>& values);
    static std::vector<Engine::Vec2> GetVector2Array(const std::string& key);
    static std::vector<Engine::Vec2> GetVector2Array(const std::string& key, Engine::Vec2 defaultValue, int defaultSize);
    static bool SetVector3Array(const std::string& key, const std::vector<Engine::Vec3>& values);
    static std::vector<Engine::Vec3> GetVector3Array(const std::string& key);
    static std::vector<Engine::Vec3> GetVector3Array(const std::string& key, Engine::Vec3 defaultValue, int defaultSize);
    static bool SetQuaternionArray(const std::string& key, const std::vector<Engine::Quat>& values);
    static std::vector<Engine::Quat> GetQuaternionArray(const std::string& key);
    static std::vector<Engine::Quat> GetQuaternionArray(const std::string& key, Engine::Quat defaultValue,
                                                        int defaultSize);
    static bool SetColorArray(const std::string& key, const std::vector<Engine::Color>& values);
    static std::vector<Engine::Color> GetColorArray(const std::string& key);
    static std::vector<Engine::Color> GetColorArray(const std::string& key, Engine::Color defaultValue, int defaultSize);
    static bool SetBoolArray(const std::string& key, const std::vector<bool>& values);
    static std::vector<bool> GetBoolArray(const std::string& key);
    static std::vector<bool> GetBoolArray(const std::string& key, bool defaultValue, int defaultSize);
    static bool SetStringArray(const std::string& key, const std::vector<std::string>& values);
    static std::vector<std::string> GetStringArray(const std::string& key);
    static std::vector<std::string> GetStringArray(const std::string& key, const std::string& defaultValue,
                                                   int defaultSize);

    // Two 32-bit entries: the low half under key + kLongLowSuffix, the high half under key + kLongHighSuffix.
    static void SetLong(const std::string& key, int64_t value);
    static int64_t GetLong(const std::string& key);
    static int64_t GetLong(const std::string& key, int64_t defaultValue);

    // A 32-bit entry, 1 or 0; any other stored number reads false.
    static bool SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key);
    static bool GetBool(const std::string& key, bool defaultValue);

    // Single values are Float arrays (a colour too), so any of them reads a Float array of the right length.
    static bool SetVector2(const std::string& key, Engine::Vec2 value);
    static bool SetVector3(const std::string& key, Engine::Vec3 value);
    static bool SetQuaternion(const std::string& key, Engine::Quat value);
    static bool SetColor(const std::string& key, Engine::Color value);
    static Engine::Vec2 GetVector2(const std::string& key, Engine::Vec2 defaultValue);
    static Engine::Vec3 GetVector3(const std::string& key);
    static Engine::Vec3 GetVector3(const std::string& key, Engine::Vec3 defaultValue);
    static Engine::Quat GetQuaternion(const std::string& key);
    static Engine::Quat GetQuaternion(const std::string& key, Engine::Quat defaultValue);
    static Engine::Color GetColor(const std::string& key);
    static Engine::Color GetColor(const std::string& key, Engine::Color defaultValue);

    // Diagnostic: logs the ArrayType name of the block stored under the key.
    static void ShowArrayType(const std::string& key);
    static void Save();
};

} // namespace Keldo
