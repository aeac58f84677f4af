/*
 * Looks up bonus card prices in a fixed table and effect values in the asset registry, and carries
 * world points from one camera to another through screen space.
 */
#include "Helper/BonusCardRules.h"

#include "AssetData/PersistenceAsset.h"
#include "engine/render/Camera.h"

namespace Keldo {

int BonusCardRules::getPrice(BonusCardId cardId) {
    static constexpr int kPrices[] = {50, 100, 150, 200, 250, 300, 400, 600, 500, 100, 150};
    const int id = int(cardId);
    // Ids start at 1 and the table at 0, so id 8 reads kPrices[7], which is 600; ids outside the
    // table leave before an index is formed.
    if (id < 1 || id > int(std::size(kPrices))) return 0;
    return kPrices[id - 1];
}

std::string BonusCardRules::getDescription(const BonusCardAsset& asset) {
    return asset.valueFormation.getFormattedContent();
}

float BonusCardRules::getFirstValueBuff(BonusCardId cardId) {
    for (const BonusCardAsset& card : PersistenceAsset::instance().listBonusCardAsset)
        if (card.cardId == cardId) return card.valueFormation.firstValue();
    return 0.f;
}

Engine::Vec3 BonusCardRules::swapPos(Engine::Vec3 position, const Engine::Camera* canvasCamera) {
    const Engine::Camera* worldCamera = Engine::Camera::main();
    if (!worldCamera || !canvasCamera) return position;
    return canvasCamera->screenToWorld(worldCamera->worldToScreen(position));
}

} // namespace Keldo
