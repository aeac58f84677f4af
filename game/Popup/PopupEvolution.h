#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

class RHero;

// A hero evolves. Until its own screen is built it shows a title and a close button.
class PopupEvolution : public Popup {
public:
    KELDO_POPUP_CLASS(PopupEvolution)
    PopupEvolution() = default;

    void setData(RHero* hero_);

    RHero* hero = nullptr;

protected:
    PopupEvolution(const PopupEvolution&) = default;
};

} // namespace Keldo
