/*
 * Writes the session's time scale and keeps the speed button's visibility in step with ownership,
 * looked up on enable and taken from the purchase event afterwards.
 */
#include "Game/Accessories/MetaGameSpeed.h"

#include "Helper/BattleSession.h"
#include "Helper/PackageRewards.h"
#include "Helper/StorePurchases.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

void MetaGameSpeed::setGameSpeed(float speed) { BattleSession::setTimeScale(speed); }

// Either record is enough: a purchase count above zero, or the package's product bought as a
// one-time product. Without a package asset the second test gives false.
bool MetaGameSpeed::ownsGameSpeed() {
    if (StorePurchases::getPurchasedCount(PackageType::GameSpeed) > 0) return true;
    const ProductPackageAsset* product = PackageRewards::getPackageAsset(PackageType::GameSpeed);
    return product && StorePurchases::isOneTimeProductPurchased(product->pid());
}

void MetaGameSpeed::onEnable() {
    EventBus::AddListener<PurchaseSuccessEvent>(this);
    if (Engine::GameObject* button = gameSpeed.get()) button->setActive(ownsGameSpeed());
}

void MetaGameSpeed::onDisable() { EventBus::RemoveListener<PurchaseSuccessEvent>(this); }

void MetaGameSpeed::OnEvent(PurchaseSuccessEvent record) {
    if (record.packageType != PackageType::GameSpeed) return;
    if (Engine::GameObject* button = gameSpeed.get()) button->setActive(true);
}

} // namespace Keldo
