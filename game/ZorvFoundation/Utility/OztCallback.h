#pragma once
#include <functional>

namespace Keldo {

// The first type argument is the result: OztCallback<bool> is a condition,
// OztCallback<bool, int> a check by number, OztCallback<T, K, L> takes two arguments.
// Bind a method with std::bind_front(&Owner::method, owner) or a lambda.
template <typename T, typename... Args>
using OztCallback = std::function<T(Args...)>;

} // namespace Keldo
