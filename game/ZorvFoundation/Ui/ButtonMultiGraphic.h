#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Keldo {

// A button that tints further graphics with its visual state: with the button's own colour
// block (syncColorTint) or with m_ExtraColorBlock. Fades ignore the time scale and include alpha.
class ButtonMultiGraphic : public Engine::Button {
public:
    KELDO_CLONEABLE(ButtonMultiGraphic)
    ButtonMultiGraphic() = default;

    std::vector<Engine::Ref<Engine::Graphic>> listExtraGraphic;
    bool syncColorTint = true;
    Engine::ColorBlock m_ExtraColorBlock = Engine::ColorBlock::defaultColorBlock();

    void setActive(bool isActive);
    void setColorTintNormal(Engine::Color color);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ButtonMultiGraphic(const ButtonMultiGraphic&) = default;
    void doStateTransition(Engine::SelectionState state, bool instant) override;
    void instantClearState() override;
};

// Fades every live graphic of the list to `color` over `duration` of unscaled time.
void crossFadeGraphics(const std::vector<Engine::Ref<Engine::Graphic>>& graphics, Engine::Color color, float duration);

} // namespace Keldo
