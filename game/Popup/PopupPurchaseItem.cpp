#include "Popup/PopupPurchaseItem.h"

#include <utility>

#include "Helper/PackageRewards.h"
#include "ZorvFoundation/Ui/ButtonPrice.h"
#include "ZorvFoundation/Ui/ItemResource.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

using namespace Engine;

void PopupPurchaseItem::remapReferences(const CloneMap& map) {
    itemResourceContainer = map.map(itemResourceContainer);
    iconCurrencyContainer = map.map(iconCurrencyContainer);
    buttonPrice = map.map(buttonPrice);
    icon_ = map.map(icon_);
}

void PopupPurchaseItem::setData(PackageItem packageItem_, PackagePricing pricing_) {
    packageItem = std::move(packageItem_);
    pricing = std::move(pricing_);
    if (ItemResource* old = icon_.get()) destroy(old->gameObject());
    icon_ = {};
    if (ItemResource* prefab = AssetLoader::getPrefabItemResource(packageItem.rewardType)) {
        Transform* parent = itemResourceContainer ? itemResourceContainer.get() : transform();
        ItemResource* icon = GameObject::instantiate(*prefab->gameObject(), parent)->getComponent<ItemResource>();
        icon->setData(packageItem);
        if (packageItem.amount <= 1) icon->hideTextAmount();
        icon_ = Ref<ItemResource>(icon);
    } else {
        Log::once("reward-icon:" + AssetLoader::pathPrefabItemResource(packageItem.rewardType),
                  "PopupPurchaseItem: no reward icon at '" + AssetLoader::pathPrefabItemResource(packageItem.rewardType) + "'");
    }
    if (ButtonPrice* button = buttonPrice.get()) button->setupPrice(pricing);
}

void PopupPurchaseItem::onClickButtonPurchase() {
    // Only a paid purchase takes the tap: a refused one leaves the button for another try.
    if (!canGrant()) return;
    Ref<PopupPurchaseItem> self(this);
    const PackageItem item = packageItem;
    PackageRewards::checkToBuyWithPricingNonIap(pricing, [self, item] {
        PopupPurchaseItem* popup = self.get();
        if (popup && !popup->takeGrant()) return;
        PackageRewards::saveReward(item);
        if (popup) popup->close();
    });
}

} // namespace Keldo
