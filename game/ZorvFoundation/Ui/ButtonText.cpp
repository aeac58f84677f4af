/*
 * Keeps a button's label and extra graphics in step with its visual state. Both state overrides
 * call the base button first, then gather the label and the extras through tinted() and fade them
 * together with crossFadeGraphics, which is shared with ButtonMultiGraphic.
 */
#include "ZorvFoundation/Ui/ButtonText.h"

#include "engine/core/Log.h"

#include "ZorvFoundation/Ui/ButtonMultiGraphic.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Keldo {

void ButtonText::remapReferences(const Engine::CloneMap& map) {
    Engine::Button::remapReferences(map);
    m_Text = map.map(m_Text);
    for (auto& graphic : listExtraGraphic) graphic = map.map(graphic);
}

// Builds a new list on each call, label first, so changes to m_Text or listExtraGraphic show at
// the next state change. Both callers check the label beforehand.
std::vector<Engine::Ref<Engine::Graphic>> ButtonText::tinted() const {
    std::vector<Engine::Ref<Engine::Graphic>> all{Engine::Ref<Engine::Graphic>(m_Text.get())};
    all.insert(all.end(), listExtraGraphic.begin(), listExtraGraphic.end());
    return all;
}

void ButtonText::doStateTransition(Engine::SelectionState state, bool instant) {
    Engine::Button::doStateTransition(state, instant);
    if (!m_Text) return;
    const Engine::ColorBlock& block = syncColorTint ? colors() : m_TextColorBlock;
    // Uses the fade time of whichever block was chosen, or zero for an instant change.
    crossFadeGraphics(tinted(), block.colorFor(state), instant ? 0.f : block.fadeDuration);
}

void ButtonText::instantClearState() {
    Engine::Button::instantClearState();
    if (m_Text) crossFadeGraphics(tinted(), Engine::Color::white(), 0.f);
}

void ButtonText::setText(const std::string& text) {
    if (m_Text) {
        m_Text->setText(text);
        return;
    }
    // Names the button and the lost text, so the object lacking its label can be found in the
    // scene.
    Engine::Log::error("the button '" + gameObject()->name() + "' has no label to show \"" + text + "\"");
}

void ButtonText::addToListExtraGraphic(Engine::Graphic* graphic) {
    if (graphic) listExtraGraphic.emplace_back(graphic);
}

void ButtonText::setActive(bool isActive) { gameObject()->setActive(isActive); }

void ButtonText::setColorTintNormal(Engine::Color color) {
    Engine::ColorBlock block = colors();
    block.normalColor = color;
    setColors(block);
}

} // namespace Keldo
