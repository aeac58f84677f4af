#pragma once
#include <functional>

#include "AssetData/EnumNames.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Math.h"

namespace Keldo {

#define KELDO_VFX_REWARD_TYPE_LIST(X) \
    X(Coin, 0) X(Diamond, 1) X(HeroCard, 2) X(MagicCard, 3) X(BonusCard, 4) X(Skeleton, 5) X(Chest, 6) X(Trap, 7)
KELDO_DATA_ENUM(VfxRewardType, KELDO_VFX_REWARD_TYPE_LIST)

// The run's reward flights. Coins and diamonds (the id is the amount) are credited to the run's
// player in full when the flight starts; the callback runs when the icons have landed,
// `flightDuration` seconds of engine time later (at once when no flight object is in the scene).
class MetaShowVfxReward : public SingletonBehaviour<MetaShowVfxReward> {
public:
    KELDO_CLONEABLE(MetaShowVfxReward)
    MetaShowVfxReward() = default;

    float flightDuration = 1.2f;

    static void showReward(VfxRewardType kind, int id, Engine::Vec3 from, Engine::Vec3 to,
                           std::function<void()> callback);

protected:
    MetaShowVfxReward(const MetaShowVfxReward&) = default;
};

} // namespace Keldo
