#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

class RHero;

// A hero of the run. Until its own screen is built it shows a title and a close button.
class PopupHeroInfoInGame : public Popup {
public:
    KELDO_POPUP_CLASS(PopupHeroInfoInGame)
    PopupHeroInfoInGame() = default;

    void setData(RHero* hero_);

    RHero* hero = nullptr;

protected:
    PopupHeroInfoInGame(const PopupHeroInfoInGame&) = default;
};

} // namespace Keldo
