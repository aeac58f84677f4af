#pragma once
#include "Game/Core/RMagicCard.h"
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Releases a magic card for a new one. Until its own screen is built it shows a title and a close
// button.
class PopupFairwellMagicCard : public Popup {
public:
    KELDO_POPUP_CLASS(PopupFairwellMagicCard)
    PopupFairwellMagicCard() = default;

    void setData(RMagicCard* newCardStarHolder_);
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

    RMagicCard* newCardStarHolder = nullptr;

protected:
    PopupFairwellMagicCard(const PopupFairwellMagicCard&) = default;
};

} // namespace Keldo
