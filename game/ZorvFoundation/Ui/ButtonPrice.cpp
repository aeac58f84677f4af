/*
 * Shows a package's price on a button: setupPrice formats the number, writes it to the chosen
 * text, and replaces the currency icon with a fresh copy of that currency's item template. The
 * copies are kept in icons_ so that the next call can remove them.
 */
#include "ZorvFoundation/Ui/ButtonPrice.h"

#include "Helper/PackageRewards.h"
#include "Helper/TextFormat.h"
#include "ZorvFoundation/Ui/ItemResource.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/BehaviourExtensions.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace Keldo {

void ButtonPrice::remapReferences(const Engine::CloneMap& map) {
    ButtonText::remapReferences(map);
    iconCurrencyContainer = map.map(iconCurrencyContainer);
}

void ButtonPrice::setupPrice(const PackagePricing& pricing) {
    const std::string text = TextFormat::formatNumber(pricing.price);
    switch (textOrder) {
    case TextSlot::Primary: setText(text); break;
    case TextSlot::Secondary: BehaviourExtensions::setTextSecondary(this, text); break;
    case TextSlot::Tertiary: BehaviourExtensions::setTextTertiary(this, text); break;
    case TextSlot::Quaternary: break;
    }

    // Old icons go before the early returns below, so a currency without a template does not leave
    // the previous currency's icon beside the new price. An entry reads as empty if its icon was
    // already destroyed elsewhere.
    for (auto& icon : icons_)
        if (icon) Engine::destroy(icon.get());
    icons_.clear();
    if (!iconCurrencyContainer) return;
    const RewardType rewardType = PackageRewards::currencyToRewardType(pricing.priceCurrency);
    ItemResource* iconTemplate = AssetLoader::getPrefabItemResource(rewardType);
    if (!iconTemplate) {
        // The path is part of the key, so each missing icon is logged separately but not again on
        // every refresh.
        Engine::Log::once("price-icon:" + AssetLoader::pathPrefabItemResource(rewardType),
                          "ButtonPrice: no reward icon at '" + AssetLoader::pathPrefabItemResource(rewardType) + "'");
        return;
    }
    Engine::GameObject* copy = Engine::GameObject::instantiate(*iconTemplate->gameObject(), iconCurrencyContainer.get());
    icons_.emplace_back(copy);
    if (auto* icon = copy->getComponent<ItemResource>()) {
        icon->hideTextAmount();
        icon->setInteractable(false);
    }
    // The copy's own group may be missing; a group here makes sure no part of it takes the tap.
    auto* group = copy->getComponent<Engine::CanvasGroup>();
    if (!group) group = copy->addComponent<Engine::CanvasGroup>();
    group->setBlocksRaycasts(false);
}

} // namespace Keldo
