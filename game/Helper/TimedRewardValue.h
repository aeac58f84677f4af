#pragma once
#include "Helper/TimedValue.h"

namespace Keldo {

// A one-step allowance of the schedule as a TimedValue: full while its step is available.
class TimedRewardValue : public TimedValue {
public:
    explicit TimedRewardValue(TimedRewardId id) : id_(id) {}

    TimedRewardId timedId() const override { return id_; }
    int getTimedValueLimit() const override { return 1; }
    bool isFullTimedValue() const override;

private:
    TimedRewardId id_;
};

} // namespace Keldo
