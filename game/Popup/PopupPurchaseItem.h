#pragma once
#include "AssetData/PackageItem.h"
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Buys one item. Until its own screen is built it shows a title and a close button.
class PopupPurchaseItem : public Popup {
public:
    KELDO_POPUP_CLASS(PopupPurchaseItem)
    PopupPurchaseItem() = default;

    void setData(PackageItem packageItem_, PackagePricing pricing_);

    PackageItem packageItem{};
    PackagePricing pricing{};

protected:
    PopupPurchaseItem(const PopupPurchaseItem&) = default;
};

} // namespace Keldo
