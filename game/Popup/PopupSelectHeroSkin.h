#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

struct HeroAsset;

// Chooses a hero skin. Until its own screen is built it shows a title and a close button.
class PopupSelectHeroSkin : public PopupSingleton<PopupSelectHeroSkin> {
public:
    KELDO_POPUP_CLASS(PopupSelectHeroSkin)
    PopupSelectHeroSkin() = default;

    void setData(const HeroAsset* heroAsset_);

    const HeroAsset* heroAsset = nullptr;

protected:
    PopupSelectHeroSkin(const PopupSelectHeroSkin&) = default;
};

class CanvasGlobal;
Popup* showPopupSelectHeroSkin(CanvasGlobal& canvas, const HeroAsset* heroAsset);

} // namespace Keldo
