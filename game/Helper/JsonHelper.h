#pragma once
#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json.hpp>

namespace Keldo {

// Records to and from JSON text through nlohmann-json: a type converts when nlohmann can convert
// it (built-in types, standard containers, or to_json/from_json beside the record).
class JsonHelper {
public:
    template <typename T>
    static std::string encode(const T& value) {
        return nlohmann::json(value).dump();
    }

    // A text that does not parse, or does not hold a T, logs an error naming T and the reason and
    // gives a default-made T; it never throws.
    template <typename T>
    static T decode(std::string_view raw) {
        try {
            return nlohmann::json::parse(raw).template get<T>();
        } catch (const std::exception& e) {
            logDecodeFailure(typeid(T), e.what());
            return T{};
        }
    }

private:
    static void logDecodeFailure(const std::type_info& type, const char* message);
};

} // namespace Keldo
