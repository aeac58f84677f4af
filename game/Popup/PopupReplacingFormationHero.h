#pragma once
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Image;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

struct HeroAsset;
class ILvReplacingFormationHero;

// Shows the formation's slots for a new hero to take one: the chosen slot's hero steps out (or
// the empty slot is filled), a hero already in the formation swaps places, and the popup closes.
class PopupReplacingFormationHero : public PopupSingleton<PopupReplacingFormationHero> {
public:
    KELDO_POPUP_CLASS(PopupReplacingFormationHero)
    PopupReplacingFormationHero() = default;
    static constexpr const char* kNotOwnedToast = "Get this hero first";

    std::vector<Engine::Ref<ILvReplacingFormationHero>> listCell;
    std::vector<Engine::Ref<Engine::Text>> listTextName; // one per cell: its hero's name, or "Empty"
    Engine::Ref<Engine::Image> iconInputHero;
    Engine::Ref<Engine::Text> textInputHero;
    const HeroAsset* inputHero = nullptr;

    void setData(const HeroAsset* inputHero_);
    void onCellChosen(ILvReplacingFormationHero* cell);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupReplacingFormationHero(const PopupReplacingFormationHero&) = default;
};

class CanvasGlobal;
void showPopupReplacingFormationHero(CanvasGlobal& canvas, const HeroAsset* heroAsset);

} // namespace Keldo
