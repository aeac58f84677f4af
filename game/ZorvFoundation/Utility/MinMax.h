#pragma once

namespace Keldo {

struct MinMaxInt;

// A float range of a data asset or rule table; min <= max is not checked.
struct MinMax {
    float min = 0.f;
    float max = 0.f;

    MinMax() = default;
    MinMax(float min_, float max_) : min(min_), max(max_) {}

    // One float draw of the shared generator, both ends possible.
    float random() const;
    // Each bound truncated toward zero.
    operator MinMaxInt() const;
};

MinMax operator*(const MinMax& a, float d);

// An int range; random() returns min..max with both ends included.
struct MinMaxInt {
    int min = 0;
    int max = 0;

    MinMaxInt() = default;
    MinMaxInt(int min_, int max_) : min(min_), max(max_) {}

    int random() const;
};

// Each bound times d in single precision, truncated toward zero.
MinMaxInt operator*(const MinMaxInt& a, float d);

} // namespace Keldo
