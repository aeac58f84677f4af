#pragma once
#include "Helper/TimedRewardId.h"

namespace Keldo {

// A regenerating value tied to one schedule row, read by the UI's countdowns and regenerators.
class TimedValue {
public:
    virtual ~TimedValue() = default;

    virtual TimedRewardId timedId() const { return TimedRewardId::None; }
    virtual int getTimedValueLimit() const = 0;
    virtual bool isFullTimedValue() const = 0;
    virtual int recoveryAmountPerStep() const { return 1; }
};

} // namespace Keldo
