/*
 * Draws from ranges and scales or converts their bounds.
 */
#include "ZorvFoundation/Utility/MinMax.h"

#include "engine/core/Random.h"

namespace Keldo {

float MinMax::random() const { return Engine::Random::range(min, max); }

MinMax::operator MinMaxInt() const { return {int(min), int(max)}; }

MinMax operator*(const MinMax& a, float d) { return {a.min * d, a.max * d}; }

// The int draw excludes its upper end, so {1, 3} passes 4 to reach 3.
int MinMaxInt::random() const { return Engine::Random::range(min, max + 1); }

MinMaxInt operator*(const MinMaxInt& a, float d) {
    // {3, 5} times 0.5 gives {1, 2}.
    return {int(float(a.min) * d), int(float(a.max) * d)};
}

} // namespace Keldo
