#include "Popup/PopupBonusCard.h"

namespace Keldo {

void PopupBonusCard::setData(const BonusCardAsset* bonusCardAsset_) {
    bonusCardAsset = bonusCardAsset_;
}
} // namespace Keldo
