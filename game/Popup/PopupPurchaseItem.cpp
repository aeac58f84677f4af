#include "Popup/PopupPurchaseItem.h"

#include <utility>

namespace Keldo {

void PopupPurchaseItem::setData(PackageItem packageItem_, PackagePricing pricing_) {
    packageItem = std::move(packageItem_);
    pricing = std::move(pricing_);
}
} // namespace Keldo
