#pragma once

namespace Keldo {

// A bonus: a flat amount and a fraction (0.1 is +10 %). Bonuses from several sources are added
// first; the percent then applies once to the summed flat amount.
struct BuffValue {
    float value = 0.f;
    float percent = 0.f;

    BuffValue() = default;
    BuffValue(float value_, float percent_) : value(value_), percent(percent_) {}

    float finalValue() const { return value * (1.f + percent); }

    BuffValue operator+(const BuffValue& other) const { return {value + other.value, percent + other.percent}; }
    BuffValue& operator+=(const BuffValue& other) {
        value += other.value;
        percent += other.percent;
        return *this;
    }
    bool operator==(const BuffValue&) const = default;
};

} // namespace Keldo
