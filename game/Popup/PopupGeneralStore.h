#pragma once
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

struct BonusCardAsset;

// The general store of bonus cards. Until its own screen is built it shows a title and a close button.
class PopupGeneralStore : public Popup {
public:
    KELDO_POPUP_CLASS(PopupGeneralStore)
    PopupGeneralStore() = default;

    void setData(std::vector<const BonusCardAsset*> listBonusCardAsset_);

    std::vector<const BonusCardAsset*> listBonusCardAsset{};

protected:
    PopupGeneralStore(const PopupGeneralStore&) = default;
};

} // namespace Keldo
