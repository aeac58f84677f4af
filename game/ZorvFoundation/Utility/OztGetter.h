#pragma once
#include <functional>

namespace Keldo {

// Hands a feature a value it reads later (the battle clock, a counter) without owning the source.
template <typename T>
using OztGetter = std::function<T()>;

template <typename T>
using OztSetter = std::function<void(T pNewValue)>;

} // namespace Keldo
