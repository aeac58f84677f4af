/*
 * Shows one bonus card asset in optional widgets and hides the whole object when given null.
 */
#include "Popup/IlvBonusCard.h"

#include "AssetData/BonusCardAsset.h"
#include "Helper/BonusCardRules.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Keldo {

void IlvBonusCard::setData(const BonusCardAsset* asset) {
    asset_ = asset;
    // Runs before the null return, so a reused cell with no asset disappears instead of still
    // showing the last card's texts.
    gameObject()->setActive(asset != nullptr);
    if (!asset) return;
    if (Engine::Image* i = icon.get()) i->setSprite(asset->cardIcon);
    if (Engine::Text* t = textName.get()) t->setText(asset->cardName);
    if (Engine::Text* t = textDescription.get()) t->setText(BonusCardRules::getDescription(*asset));
}

void IlvBonusCard::remapReferences(const Engine::CloneMap& map) {
    Engine::Component::remapReferences(map);
    icon = map.map(icon);
    textName = map.map(textName);
    textDescription = map.map(textDescription);
}

} // namespace Keldo
