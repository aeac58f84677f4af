#include "Popup/PopupListPackageReward.h"

#include <utility>

namespace Keldo {

void PopupListPackageReward::setData(std::vector<PackageItem> listReward_, std::string description_, bool alsoSaveReward_) {
    listReward = std::move(listReward_);
    description = std::move(description_);
    alsoSaveReward = alsoSaveReward_;
}
} // namespace Keldo
