#pragma once
#include "AssetData/PackageItem.h"
#include "ZorvFoundation/Ui/ItemResource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class Image;
class Text;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {



// The reward cell of every reward screen: one PackageItem shown with the reward icon of its
// type, made under iconHolder. It shows only; whoever opens the screen credits the reward.
class ILvPackageReward : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvPackageReward)
    ILvPackageReward() = default;

    static constexpr const char* kTemplate = "Ui/ILvPackageReward";
    static constexpr float kPopScale = 1.4f;
    static constexpr float kPopDuration = 0.4f;

    Engine::Ref<Engine::Image> frame;
    Engine::Ref<Engine::Transform> iconHolder;
    Engine::Ref<Engine::Text> textName; // optional: the reward's display word

    // Keeps the item and shows it on the icon of its type (an icon of another type is replaced),
    // then pops the cell from 1.4 to 1 over 0.4 s. Without an icon template for the type only
    // the item is kept (logged once).
    void setData(const PackageItem& item);
    // Shows twice the item's amount, however often it is called; the item is left as it is.
    void onClaimOnceMore();

    const PackageItem& packageReward() const { return packageReward_; }
    ItemResource* rewardIcon() const { return rewardIcon_.get(); }

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvPackageReward(const ILvPackageReward&) = default;

private:
    void playAppear();

    PackageItem packageReward_;
    Engine::Ref<ItemResource> rewardIcon_;
};

// A reward cell that can also mark its reward as claimed.
class ILvPackageRewardWithMarker : public ILvPackageReward {
public:
    KELDO_CLONEABLE(ILvPackageRewardWithMarker)
    ILvPackageRewardWithMarker() = default;

    Engine::Ref<Engine::GameObject> markerClaimed;

    void setActivateMarkerClaimed(bool isClaimed);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvPackageRewardWithMarker(const ILvPackageRewardWithMarker&) = default;
};

} // namespace Keldo
