#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

struct HeroAsset;

// A hero of the roster. Until its own screen is built it shows a title and a close button.
class PopupHeroInfo : public PopupSingleton<PopupHeroInfo> {
public:
    KELDO_POPUP_CLASS(PopupHeroInfo)
    PopupHeroInfo() = default;

    void setData(const HeroAsset* heroAsset_);

    const HeroAsset* heroAsset = nullptr;

protected:
    PopupHeroInfo(const PopupHeroInfo&) = default;
};

class CanvasGlobal;
Popup* showPopupHeroInfo(CanvasGlobal& canvas, const HeroAsset* heroAsset);

} // namespace Keldo
