#pragma once
#include "Helper/StoredResource.h"
#include "Helper/TimedRewardSchedule.h"
#include "Helper/TimedValue.h"

namespace Keldo {

// A dungeon's entry tickets: 1 on a first run, regenerated (outside this class) up to 3 by the
// schedule row kTimedId. Credits may go past 3; spending while at 3 or more first restarts the
// row's clock with no steps banked.
template <typename T, TimedRewardId kTimedId>
class DungeonTicketResource : public StoredResource<T>, public TimedValue {
public:
    static constexpr int kLimit = 3;

    TimedRewardId timedId() const override { return kTimedId; }
    int getTimedValueLimit() const override { return kLimit; }
    bool isFullTimedValue() const override { return this->instanceValue >= kLimit; }

    int getDefaultValue() const override { return 1; }
    void instanceUpdate(int amount, bool alsoSave) override {
        if (amount < 0 && isFullTimedValue()) TimedRewardSchedule::clearRemainingReward(kTimedId);
        StoredResource<T>::instanceUpdate(amount, alsoSave);
    }
};

} // namespace Keldo
