#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace Keldo {

// Name table of a data enumeration; specialised by KELDO_DATA_ENUM. Member names are store-key and
// resource-path text, so the table is generated from the same list as the values.
template <typename E>
struct EnumNames;

#define KELDO_DATA_ENUM_VALUE_(name, value) name = value,
#define KELDO_DATA_ENUM_ENTRY_(name, value) std::pair<E, std::string_view>{E::name, #name},

// LIST is an X-macro taking X(name, value).
#define KELDO_DATA_ENUM(Type, LIST)                                                         \
    enum class Type : int32_t { LIST(KELDO_DATA_ENUM_VALUE_) };                             \
    template <>                                                                             \
    struct EnumNames<Type> {                                                                \
        using E = Type;                                                                     \
        static constexpr std::string_view typeName = #Type;                                 \
        static constexpr std::pair<E, std::string_view> entries[] = {LIST(KELDO_DATA_ENUM_ENTRY_)}; \
    };

// The member's name; empty for a value that names no member.
template <typename E>
constexpr std::string_view enumName(E value) {
    for (const auto& [member, name] : EnumNames<E>::entries)
        if (member == value) return name;
    return {};
}

// The member of that exact name (case-sensitive); none for any other text.
template <typename E>
constexpr std::optional<E> enumFromName(std::string_view name) {
    for (const auto& [member, memberName] : EnumNames<E>::entries)
        if (memberName == name) return member;
    return std::nullopt;
}

} // namespace Keldo
