#pragma once
#include <vector>

#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

class ILvHealth;

// The healer: two options, 30 % and 100 % of every hero's maximum HP, priced by the reached
// round. The chosen heal and its price apply when the popup has closed; a heal the coins no
// longer cover then does nothing. Closed without a choice it heals and charges nothing.
class PopupHealth : public Popup {
public:
    KELDO_POPUP_CLASS(PopupHealth)
    PopupHealth() = default;

    std::vector<Engine::Ref<ILvHealth>> listIlvHealth;
    Engine::Ref<Engine::Text> textHeroes; // one row per hero with its HP
    std::vector<float> healFractions{0.3f, 1.0f};

    void setData();
    void onClickButtonSelectHp(int index);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupHealth(const PopupHealth&) = default;

private:
};

class CanvasGlobal;
Popup* showPopupHealth(CanvasGlobal& canvas);

} // namespace Keldo
