#pragma once
#include <utility>

namespace Keldo {

// Two values held together; Pair<T> is a pair of one type.
template <typename T1, typename T2 = T1>
class Pair {
public:
    T1 value1{};
    T2 value2{};

    Pair() = default;
    Pair(T1 first, T2 second) : value1(std::move(first)), value2(std::move(second)) {}

    // Compares each value with its counterpart by the type's own equality (colours channel by channel, exactly).
    bool isEqual(const Pair& another) const { return value1 == another.value1 && value2 == another.value2; }
};

} // namespace Keldo
