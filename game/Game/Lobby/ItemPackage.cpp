/*
 * Builds a shop cell from the product package of its type. onStart runs initData and then
 * updateUi; initData does its work once, so it may also be called earlier, while the price can be
 * refreshed any number of times without rebuilding icons. Icons, containers and amount texts are
 * matched to the package's items by position.
 */
#include "Game/Lobby/ItemPackage.h"

#include "Helper/PackageRewards.h"
#include "Helper/StorePurchases.h"
#include "Helper/TextFormat.h"
#include "ZorvFoundation/Ui/ItemResource.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

using Engine::Log;
using Engine::str;

void ItemPackage::onStart() {
    initData();
    updateUi();
}

void ItemPackage::updateUi() { updatePrice(); }

void ItemPackage::initData() {
    if (isInitialized) return;
    // Set before the lookup, so a missing package is logged once and not tried again; packageAsset
    // then stays null.
    isInitialized = true;
    packageAsset = PackageRewards::getPackageAsset(packageType);
    if (!packageAsset) {
        Log::error(str("ItemPackage ", name(), ": no product package of type ", enumName(packageType)));
        return;
    }
    const std::vector<PackageItem>& items = packageAsset->listPackage;
    for (size_t i = 0; i < items.size(); ++i) {
        const PackageItem& item = items[i];
        if (useItemResource) {
            // With 3 items and 2 containers, item 2 gets an error in the log and no icon, but its
            // amount text is still filled.
            Engine::Transform* container = i < listIconContainer.size() ? listIconContainer[i].get() : nullptr;
            ItemResource* icon = AssetLoader::getPrefabItemResource(item.rewardType);
            if (!container) {
                Log::error(str("ItemPackage ", name(), ": no icon container for item ", i));
            } else if (icon) {
                Engine::GameObject* made = Engine::GameObject::instantiate(*icon->gameObject(), container);
                ItemResource* resource = made->getComponent<ItemResource>();
                resource->setData(item);
                listItemResource.emplace_back(resource);
            }
        }
        // Items beyond the text list, or with an empty entry, show no amount here. Where a text is
        // filled, the icon's own amount is hidden so that it does not appear twice.
        if (i < listTextAmount.size() && listTextAmount[i]) {
            setText(listTextAmount[i], TextFormat::formatNumber(item.amount, amountPrefix, kAmountSuffix));
            if (i < listItemResource.size())
                if (ItemResource* icon = listItemResource[i].get()) icon->hideTextAmount();
        }
    }
}

void ItemPackage::updatePrice() { setText(textPrice, StorePurchases::getFormattedLocalizedPrice(packageType)); }

const std::string& ItemPackage::pid() const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::string none;
    return packageAsset ? packageAsset->pid() : none;
}

void ItemPackage::setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}

void ItemPackage::remapReferences(const Engine::CloneMap& map) {
    for (auto& container : listIconContainer) container = map.map(container);
    for (auto& text : listTextAmount) text = map.map(text);
    textPrice = map.map(textPrice);
    // The copied list refers to the source's icons. Emptying it and clearing the flag makes the
    // clone's own initData build a set of its own.
    listItemResource.clear();
    isInitialized = false;
    packageAsset = nullptr;
}

} // namespace Keldo
