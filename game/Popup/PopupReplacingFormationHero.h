#pragma once
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo {

struct HeroAsset;
class ILvReplacingFormationHero;

// Shows the formation's heroes for a new hero to take the place of one. The replacement itself
// is not made yet: choosing a cell changes nothing.
class PopupReplacingFormationHero : public PopupSingleton<PopupReplacingFormationHero> {
public:
    KELDO_POPUP_CLASS(PopupReplacingFormationHero)
    PopupReplacingFormationHero() = default;

    std::vector<Engine::Ref<ILvReplacingFormationHero>> listCell;
    const HeroAsset* inputHero = nullptr;

    void setData(const HeroAsset* inputHero_);
    void onCellChosen(ILvReplacingFormationHero*) {}
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupReplacingFormationHero(const PopupReplacingFormationHero&) = default;
};

class CanvasGlobal;
void showPopupReplacingFormationHero(CanvasGlobal& canvas, const HeroAsset* heroAsset);

} // namespace Keldo
