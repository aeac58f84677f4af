#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

struct HeroAsset;
class ILvReplacingFormationHero;

// Puts a hero into the formation in place of another. Until its own screen is built it shows a title
// and a close button.
class PopupReplacingFormationHero : public PopupSingleton<PopupReplacingFormationHero> {
public:
    KELDO_POPUP_CLASS(PopupReplacingFormationHero)
    PopupReplacingFormationHero() = default;

    void setData(const HeroAsset* inputHero_);

    const HeroAsset* inputHero = nullptr;
    // A formation cell was chosen; the replacement itself is not made yet.
    void onCellChosen(ILvReplacingFormationHero*) {}

protected:
    PopupReplacingFormationHero(const PopupReplacingFormationHero&) = default;
};

class CanvasGlobal;
void showPopupReplacingFormationHero(CanvasGlobal& canvas, const HeroAsset* heroAsset);

} // namespace Keldo
