#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// The tower climbing tile. Until its own screen is built it shows a title and a close button.
class PopupTowerClimbing : public Popup {
public:
    KELDO_POPUP_CLASS(PopupTowerClimbing)
    PopupTowerClimbing() = default;

    void setData();
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

protected:
    PopupTowerClimbing(const PopupTowerClimbing&) = default;
};

} // namespace Keldo
