#pragma once
#include "AssetData/PackageItem.h"
#include "ZorvFoundation/Ui/ItemResource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Transform;
}

namespace Keldo {

// A result cell: one PackageItem on the reward icon of its type, made under iconHolder, with its
// amount centred; it pops from 1.5 to 1 over 0.5 s each time it is filled. It shows only. Without
// an icon template for the type only the item is kept (logged once).
class ItemResultReward : public Engine::Component {
public:
    KELDO_CLONEABLE(ItemResultReward)
    ItemResultReward() = default;

    static constexpr const char* kTemplate = "Ui/ItemResultReward";
    static constexpr float kPopScale = 1.5f;
    static constexpr float kPopDuration = 0.5f;

    Engine::Ref<Engine::Transform> iconHolder;

    void setData(const PackageItem& reward_);

    const PackageItem& reward() const { return reward_; }
    ItemResource* rewardIcon() const { return rewardIcon_.get(); }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemResultReward(const ItemResultReward&) = default;

private:
    PackageItem reward_;
    Engine::Ref<ItemResource> rewardIcon_;
};

// Registers the cell's template under kTemplate.
void registerItemResultRewardLook();

} // namespace Keldo
