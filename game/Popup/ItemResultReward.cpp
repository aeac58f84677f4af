/*
 * Fills a reward cell and builds its icon on demand. setData keeps the icon while the reward type
 * stays the same, replaces it when the type changes, and restarts the pop each time.
 * registerItemResultRewardLook supplies the template whose iconHolder receives that icon.
 */
#include "Popup/ItemResultReward.h"

#include "Popup/PopupLook.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace Keldo {

using namespace Engine;

void ItemResultReward::setData(const PackageItem& reward_in) {
    reward_ = reward_in;
    ItemResource* icon = rewardIcon_.get();
    // A refill of another type takes that type's icon.
    if (icon && icon->packageItem.rewardType != reward_.rewardType) {
        destroy(icon->gameObject());
        icon = nullptr;
        // Cleared along with the local pointer, so rewardIcon() gives null rather than the
        // destroyed icon if the new type has no prefab.
        rewardIcon_ = {};
    }
    if (!icon) {
        const std::string path = AssetLoader::pathPrefabItemResource(reward_.rewardType);
        if (ItemResource* prefab = AssetLoader::getPrefabItemResource(reward_.rewardType)) {
            // Without an iconHolder the icon goes directly under the cell.
            GameObject* copy = GameObject::instantiate(*prefab->gameObject(), iconHolder ? iconHolder.get() : transform());
            icon = copy->getComponent<ItemResource>();
            rewardIcon_ = Ref<ItemResource>(icon);
        } else {
            Log::once("result-icon:" + path, "ItemResultReward: no reward icon at '" + path + "'");
        }
    }
    if (icon) {
        icon->setData(reward_);
        icon->setAmount(reward_.amount);
        icon->alwaysAlignCenter = true;
    }
    Transform* t = transform();
    // A refill in mid-pop must drop the running tween first, or two tweens would drive the same
    // scale.
    TweenManager::killTarget(t);
    t->setLocalScale({kPopScale, kPopScale, kPopScale});
    Tween::scale(t, 1.f, kPopDuration).setLink(gameObject());
}

void ItemResultReward::remapReferences(const CloneMap& map) {
    iconHolder = map.map(iconHolder);
    rewardIcon_ = map.map(rewardIcon_);
}

void registerItemResultRewardLook() {
    using namespace Keldo::PopupLook;
    // The id given to the panel and the name looked up in bind must match. The 160 holder centred
    // in the 200 frame leaves a margin of 20 on each side.
    UiCatalogue::add(ItemResultReward::kTemplate,
                     {.spec = [] {
                          return Ui::image({.id = "frame",
                                            .rect = UiRect::center({200, 200}),
                                            .color = kRewardCell,
                                            .raycastTarget = false,
                                            .children = {Ui::panel({.id = "iconHolder", .rect = UiRect::center({160, 160})})}});
                      },
                      .bind = [](UiBindings& ui) {
                          auto* cell = ui.root().addComponent<ItemResultReward>();
                          cell->iconHolder = ui.object("iconHolder").transform();
                      }});
}

} // namespace Keldo
