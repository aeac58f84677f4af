#pragma once
#include <functional>
#include <vector>

#include "AssetData/EnumNames.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Keldo {

class VfxReward;

#define KELDO_VFX_REWARD_TYPE_LIST(X) \
    X(Coin, 0) X(Diamond, 1) X(HeroCard, 2) X(MagicCard, 3) X(BonusCard, 4) X(Skeleton, 5) X(Chest, 6) X(Trap, 7)
KELDO_DATA_ENUM(VfxRewardType, KELDO_VFX_REWARD_TYPE_LIST)

// The run's reward fly-ins: one effect object per kind in the scene (coins, diamonds, hero cards,
// magic cards, and the bonus card for every other kind). A reward switches its kind's effect on,
// hands it the id (the amount for coins and diamonds) and flies it; the callback runs when the
// reward has arrived. Coins and diamonds are credited in full when their effect starts.
//
// Rewards of one kind may overlap: while the kind's object is still showing an earlier reward,
// a copy of it carries the next one, so every started reward arrives and runs its callback
// once. Without an effect for the kind (or without this object in the scene) coins and
// diamonds are credited, the counters redrawn, and the callback runs at once.
class MetaShowVfxReward : public SingletonBehaviour<MetaShowVfxReward> {
public:
    KELDO_CLONEABLE(MetaShowVfxReward)
    MetaShowVfxReward() = default;

    Engine::Ref<VfxReward> vfxCoin, vfxDiamond, vfxHeroCard, vfxMagicCard, vfxBonusCard;

    static void showReward(VfxRewardType kind, int id, Engine::Vec3 from, Engine::Vec3 to,
                           std::function<void()> callback);

    // The effect that would carry the next reward of the kind: the kind's object when it is idle,
    // else an idle or new copy of it; null when the scene has none for the kind.
    VfxReward* takeEffect(VfxRewardType kind);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    MetaShowVfxReward(const MetaShowVfxReward&) = default;

private:
    Engine::Ref<VfxReward>& effectOf(VfxRewardType kind);
    struct Copy {
        VfxRewardType kind;
        Engine::Ref<VfxReward> effect;
    };
    std::vector<Copy> copies_;
};

} // namespace Keldo
