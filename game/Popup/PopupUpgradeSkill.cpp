#include "Popup/PopupUpgradeSkill.h"

#include <utility>

namespace Keldo {

void PopupUpgradeSkill::setData(WeightedRandomizer<const HeroTalentAsset*> listRatedAsset_, bool enforceToBuy_, bool canHaveStuffs_) {
    listRatedAsset = std::move(listRatedAsset_);
    enforceToBuy = enforceToBuy_;
    canHaveStuffs = canHaveStuffs_;
}
} // namespace Keldo
