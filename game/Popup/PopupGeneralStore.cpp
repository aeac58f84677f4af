#include "Popup/PopupGeneralStore.h"

#include <utility>

namespace Keldo {

void PopupGeneralStore::setData(std::vector<const BonusCardAsset*> listBonusCardAsset_) {
    listBonusCardAsset = std::move(listBonusCardAsset_);
}
} // namespace Keldo
