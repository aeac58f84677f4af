#include "Popup/PopupReplacingFormationHero.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void PopupReplacingFormationHero::setData(const HeroAsset* inputHero_) {
    inputHero = inputHero_;
}

void registerPopupReplacingFormationHeroLook() { PopupLook::thin<PopupReplacingFormationHero>("Replacing Formation Hero"); }

void showPopupReplacingFormationHero(CanvasGlobal& canvas, const HeroAsset* heroAsset) {
    auto* popup = canvas.open<PopupReplacingFormationHero>();
    if (popup) popup->setData(heroAsset);
}

} // namespace Keldo
