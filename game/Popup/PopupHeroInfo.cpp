#include "Popup/PopupHeroInfo.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void PopupHeroInfo::setData(const HeroAsset* heroAsset_) {
    heroAsset = heroAsset_;
}

void registerPopupHeroInfoLook() { PopupLook::thin<PopupHeroInfo>("Hero Info"); }

Popup* showPopupHeroInfo(CanvasGlobal& canvas, const HeroAsset* heroAsset) {
    auto* popup = canvas.open<PopupHeroInfo>();
    if (popup) popup->setData(heroAsset);
    return popup;
}

} // namespace Keldo
