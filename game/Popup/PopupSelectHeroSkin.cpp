#include "Popup/PopupSelectHeroSkin.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void PopupSelectHeroSkin::setData(const HeroAsset* heroAsset_) {
    heroAsset = heroAsset_;
}

void registerPopupSelectHeroSkinLook() { PopupLook::thin<PopupSelectHeroSkin>("Select Hero Skin"); }

Popup* showPopupSelectHeroSkin(CanvasGlobal& canvas, const HeroAsset* heroAsset) {
    auto* popup = canvas.open<PopupSelectHeroSkin>();
    if (popup) popup->setData(heroAsset);
    return popup;
}

} // namespace Keldo
