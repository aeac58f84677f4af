/*
 * Builds an integer progression, fixing its length before filling it.
 */
#include "ZorvFoundation/Utility/ListExtensions.h"

namespace Keldo {

ListExtensions::List<int> ListExtensions::range(int start, int stop, int step) {
    if (step == 0) return {};
    // Widened because stop - start can overflow int; (0, 7, 3) gives n = 2: 0 and 3.
    long long n = (static_cast<long long>(stop) - start) / step;
    List<int> out;
    if (n <= 0) return out;
    out.reserve(std::size_t(n));
    for (long long i = 0; i < n; ++i) out.push_back(int(start + i * step));
    return out;
}

} // namespace Keldo
