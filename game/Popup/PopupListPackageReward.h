#pragma once
#include <string>
#include <vector>

#include "AssetData/PackageItem.h"
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The reward list. Until its own screen is built it shows a title and a close button.
class PopupListPackageReward : public Popup {
public:
    KELDO_POPUP_CLASS(PopupListPackageReward)
    PopupListPackageReward() = default;

    void setData(std::vector<PackageItem> listReward_, std::string description_, bool alsoSaveReward_);

    std::vector<PackageItem> listReward{};
    std::string description{};
    bool alsoSaveReward = false;

protected:
    PopupListPackageReward(const PopupListPackageReward&) = default;
};

} // namespace Keldo
