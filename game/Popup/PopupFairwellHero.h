#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

class RHero;

// Releases a hero for a new one. Until its own screen is built it shows a title and a close button.
class PopupFairwellHero : public Popup {
public:
    KELDO_POPUP_CLASS(PopupFairwellHero)
    PopupFairwellHero() = default;

    void setData(RHero* hero_);
    // The back key does nothing while it is on top.
    bool onBackPress() override { return false; }

    RHero* hero = nullptr;

protected:
    PopupFairwellHero(const PopupFairwellHero&) = default;
};

} // namespace Keldo
