#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

struct BonusCardAsset;

// Uses or discards a bonus card. Until its own screen is built it shows a title and a close button.
class PopupBonusCard : public Popup {
public:
    KELDO_POPUP_CLASS(PopupBonusCard)
    PopupBonusCard() = default;

    void setData(const BonusCardAsset* bonusCardAsset_);

    const BonusCardAsset* bonusCardAsset = nullptr;

protected:
    PopupBonusCard(const PopupBonusCard&) = default;
};

} // namespace Keldo
