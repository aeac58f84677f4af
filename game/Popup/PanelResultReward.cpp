/*
 * Reveals reward icons one by one and can later raise their amounts, using timed sequences. reveal
 * records each item in shown_ and its icon in listItemReward, and doubleUp matches a second list
 * against both by index.
 */
#include "Popup/PanelResultReward.h"

#include "ZorvFoundation/Ui/ItemResource.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Keldo {

using namespace Engine;

void PanelResultReward::showReward(std::vector<PackageItem> list) { startSequence(reveal(std::move(list))); }

void PanelResultReward::showDoubleReward(std::vector<PackageItem> listAdditionalReward) {
    startSequence(doubleUp(std::move(listAdditionalReward)));
}

Sequence PanelResultReward::reveal(std::vector<PackageItem> list) {
    co_await waitSeconds(kRevealStep);
    for (size_t i = 0; i < list.size(); ++i) {
        Transform* layout = layoutItemReward.get();
        ItemResource* prefab = AssetLoader::getPrefabItemResource(list[i].rewardType);
        ItemResource* icon = nullptr;
        if (layout && prefab) icon = GameObject::instantiate(*prefab->gameObject(), layout)->getComponent<ItemResource>();
        if (icon) icon->setData(list[i]);
        // Both lists grow together, even when no icon could be made, so that index i means the
        // same reward in each.
        shown_.push_back(list[i]);
        listItemReward.emplace_back(icon);
        // Places the new icon now instead of leaving it for a later layout pass.
        if (auto* rect = dynamic_cast<RectTransform*>(layout)) layoutNow(rect);
        co_await waitSeconds(kRevealStep);
    }
}

Sequence PanelResultReward::doubleUp(std::vector<PackageItem> list) {
    for (size_t i = 0; i < listItemReward.size() && i < list.size(); ++i) {
        // An item of another type is skipped without a wait. Otherwise amounts add up: 50 shown
        // plus 50 more reads 100.
        if (list[i].rewardType != shown_[i].rewardType) continue;
        if (ItemResource* icon = listItemReward[i].get()) icon->setAmount(shown_[i].amount + list[i].amount);
        co_await waitSeconds(kDoubleStep);
    }
}

void PanelResultReward::remapReferences(const CloneMap& map) {
    layoutItemReward = map.map(layoutItemReward);
    for (auto& icon : listItemReward) icon = map.map(icon);
}

} // namespace Keldo
