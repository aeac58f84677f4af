#pragma once
#include "Game/Core/RMagicCard.h"
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// A magic card of the run. Until its own screen is built it shows a title and a close button.
class PopupMagicCardInfo : public Popup {
public:
    KELDO_POPUP_CLASS(PopupMagicCardInfo)
    PopupMagicCardInfo() = default;

    void setData(RMagicCard* cardStarHolder_);
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

    RMagicCard* cardStarHolder = nullptr;

protected:
    PopupMagicCardInfo(const PopupMagicCardInfo&) = default;
};

} // namespace Keldo
