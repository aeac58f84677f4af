/*
 * Extends the button's state changes to a list of extra graphics: each override lets the base
 * button act first and then passes the list to crossFadeGraphics.
 */
#include "ZorvFoundation/Ui/ButtonMultiGraphic.h"

#include "engine/scene/GameObject.h"

namespace Keldo {

void crossFadeGraphics(const std::vector<Engine::Ref<Engine::Graphic>>& graphics, Engine::Color color, float duration) {
    for (const auto& graphic : graphics)
        if (graphic) graphic->crossFadeColor(color, duration, Engine::TimeMode::Unscaled, true);
}

void ButtonMultiGraphic::remapReferences(const Engine::CloneMap& map) {
    Engine::Button::remapReferences(map);
    // Without this a cloned button would go on tinting the graphics of its source.
    for (auto& graphic : listExtraGraphic) graphic = map.map(graphic);
}

void ButtonMultiGraphic::doStateTransition(Engine::SelectionState state, bool instant) {
    Engine::Button::doStateTransition(state, instant);
    const Engine::ColorBlock& block = syncColorTint ? colors() : m_ExtraColorBlock;
    // An instant change becomes a fade of zero length, so both cases take the same path.
    crossFadeGraphics(listExtraGraphic, block.colorFor(state), instant ? 0.f : block.fadeDuration);
}

void ButtonMultiGraphic::instantClearState() {
    Engine::Button::instantClearState();
    crossFadeGraphics(listExtraGraphic, Engine::Color::white(), 0.f);
}

void ButtonMultiGraphic::setActive(bool isActive) { gameObject()->setActive(isActive); }

void ButtonMultiGraphic::setColorTintNormal(Engine::Color color) {
    // Edits a copy of the whole block, so the colours of the other states stay as they were.
    Engine::ColorBlock block = colors();
    block.normalColor = color;
    setColors(block);
}

} // namespace Keldo
