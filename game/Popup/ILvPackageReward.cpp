/*
 * Shows a reward through an ItemResource icon that is reused while the reward type stays the same.
 * setData stores the item, replaces or creates the icon if needed, hands it the item and plays the
 * pop; onClaimOnceMore changes the icon's amount and replays the pop. The marker variant adds an
 * object that is switched on or off.
 */
#include "Popup/ILvPackageReward.h"

#include <string>

#include "Helper/PackageRewards.h"
#include "ZorvFoundation/Ui/ItemResource.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

void ILvPackageReward::remapReferences(const CloneMap& map) {
    frame = map.map(frame);
    iconHolder = map.map(iconHolder);
    textName = map.map(textName);
    rewardIcon_ = map.map(rewardIcon_);
}

void ILvPackageReward::setData(const PackageItem& item) {
    packageReward_ = item;
    ItemResource* icon = rewardIcon_.get();
    // The type is compared with the item held by the icon, because packageReward_ has already been
    // overwritten with the new one.
    if (icon && icon->packageItem.rewardType != item.rewardType) {
        destroy(icon->gameObject());
        // Cleared so that the block below builds an icon of the new type.
        icon = nullptr;
        rewardIcon_ = {};
    }
    if (!icon) {
        ItemResource* prefab = AssetLoader::getPrefabItemResource(item.rewardType);
        if (!prefab) {
            Log::once("reward-icon:" + AssetLoader::pathPrefabItemResource(item.rewardType),
                      "ILvPackageReward: no reward icon at '" + AssetLoader::pathPrefabItemResource(item.rewardType) + "'");
        } else {
            // The prefab is copied, never filled itself; the copy goes under iconHolder, or under
            // the cell when no holder is set.
            GameObject* copy = GameObject::instantiate(*prefab->gameObject(), iconHolder ? iconHolder.get() : transform());
            icon = copy->getComponent<ItemResource>();
            rewardIcon_ = Ref<ItemResource>(icon);
        }
    }
    if (icon) icon->setData(item);
    if (Text* name = textName.get()) name->setText(PackageRewards::getStringPackageRewardType(item.rewardType));
    playAppear();
}

void ILvPackageReward::onClaimOnceMore() {
    // Doubles the stored amount, not the displayed one: 50 shows 100, and a second call shows 100
    // again.
    if (ItemResource* icon = rewardIcon_.get()) icon->setAmount(2 * packageReward_.amount);
    playAppear();
}

void ILvPackageReward::playAppear() {
    Transform* t = transform();
    // Any tween still running on this transform is stopped first, or two would drive the scale at
    // once when the pop is replayed within its 0.4 s.
    TweenManager::killTarget(t);
    t->setLocalScale({kPopScale, kPopScale, kPopScale});
    Tween::scale(t, 1.f, kPopDuration).setLink(gameObject());
}

void ILvPackageRewardWithMarker::remapReferences(const CloneMap& map) {
    // The base class remaps its own references, including the private icon, which this class
    // cannot reach.
    ILvPackageReward::remapReferences(map);
    markerClaimed = map.map(markerClaimed);
}

void ILvPackageRewardWithMarker::setActivateMarkerClaimed(bool isClaimed) {
    if (GameObject* marker = markerClaimed.get()) marker->setActive(isClaimed);
}

} // namespace Keldo
