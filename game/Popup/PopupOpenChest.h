#pragma once
#include "AssetData/EconomyEnums.h"
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Opens chests. Until its own screen is built it shows a title and a close button.
class PopupOpenChest : public Popup {
public:
    KELDO_POPUP_CLASS(PopupOpenChest)
    PopupOpenChest() = default;

    void setData(PackageType packageType_, int count_);
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

    PackageType packageType = PackageType::None;
    int count = 0;

protected:
    PopupOpenChest(const PopupOpenChest&) = default;
};

} // namespace Keldo
