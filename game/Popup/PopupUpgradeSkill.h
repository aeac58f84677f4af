#pragma once
#include "ZorvFoundation/Utility/WeightedRandomizer.h"
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

struct HeroTalentAsset;

// Chooses a hero talent. Until its own screen is built it shows a title and a close button.
class PopupUpgradeSkill : public Popup {
public:
    KELDO_POPUP_CLASS(PopupUpgradeSkill)
    PopupUpgradeSkill() = default;

    void setData(WeightedRandomizer<const HeroTalentAsset*> listRatedAsset_, bool enforceToBuy_, bool canHaveStuffs_);
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

    WeightedRandomizer<const HeroTalentAsset*> listRatedAsset{};
    bool enforceToBuy = false;
    bool canHaveStuffs = false;

protected:
    PopupUpgradeSkill(const PopupUpgradeSkill&) = default;
};

} // namespace Keldo
