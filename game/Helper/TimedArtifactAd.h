#pragma once
#include "Helper/TimedValue.h"
#include "ZorvFoundation/Utility/LazySingleton.h"

namespace Keldo {

// The artifact advert reward as a TimedValue: full while ArtifactAd has its step available.
class TimedArtifactAd : public TimedValue, public LazySingleton<TimedArtifactAd> {
public:
    TimedRewardId timedId() const override { return TimedRewardId::ArtifactAd; }
    int getTimedValueLimit() const override { return 1; }
    bool isFullTimedValue() const override;

private:
    friend class LazySingleton<TimedArtifactAd>;
    TimedArtifactAd() = default;
};

} // namespace Keldo
