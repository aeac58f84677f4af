#pragma once
#include "engine/ui/Text.h"
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Keldo {

// A button with a label that code sets. The label and the extra graphics follow the button's
// visual state, with the button's own colour block (syncColorTint) or with m_TextColorBlock;
// without a label nothing but the button's own target is tinted.
class ButtonText : public Engine::Button {
public:
    KELDO_CLONEABLE(ButtonText)
    ButtonText() = default;

    Engine::Ref<Engine::Text> m_Text;
    std::vector<Engine::Ref<Engine::Graphic>> listExtraGraphic;
    bool syncColorTint = true;
    Engine::ColorBlock m_TextColorBlock = Engine::ColorBlock::defaultColorBlock();

    Engine::Text* uiText() const { return m_Text.get(); }
    // Nothing without a label.
    void setText(const std::string& text);
    // No duplicate check; a null graphic is not added.
    void addToListExtraGraphic(Engine::Graphic* graphic);
    void setActive(bool isActive);
    void setColorTintNormal(Engine::Color color);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ButtonText(const ButtonText&) = default;
    void doStateTransition(Engine::SelectionState state, bool instant) override;
    void instantClearState() override;

private:
    std::vector<Engine::Ref<Engine::Graphic>> tinted() const;
};

} // namespace Keldo
