#pragma once
#include <concepts>
#include <limits>

namespace Keldo {

// A counter that only grows must stop at its type's limit: a wrapped stored count aborts the
// game at its next start.
template <std::integral T> T saturatedAdd(T value, T amount) {
    T sum{};
    if (!__builtin_add_overflow(value, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

} // namespace Keldo
