#pragma once
#include <functional>

#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

struct BonusCardAsset;

// Discards or replaces a held bonus card; the action runs once it has closed. Until its own screen is
// built it shows a title and a close button.
class PopupOrganizeItems : public Popup {
public:
    KELDO_POPUP_CLASS(PopupOrganizeItems)
    PopupOrganizeItems() = default;

    void setData(const BonusCardAsset* bonusCardReplace_, std::function<void()> action_);
    void onPopupAction(PopupAction step) override;

    const BonusCardAsset* bonusCardReplace = nullptr;
    std::function<void()> action{};

protected:
    PopupOrganizeItems(const PopupOrganizeItems&) = default;
};

} // namespace Keldo
