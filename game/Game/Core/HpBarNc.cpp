/*
 * Shows values as bar lengths by resizing sprite fills. A value of 0.25 with maxWidth 2 gives a
 * width of 0.5, and values outside 0..1 stop at an empty or full bar.
 */
#include "Game/Core/HpBarNc.h"

#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"

namespace Keldo {

void HpBarNc::remapReferences(const Engine::CloneMap& map) { barFill = map.map(barFill); }

void HpBarNc::setValue(float value) {
    Engine::SpriteRenderer* fill = barFill.get();
    if (!fill) return;
    fill->setSize({Engine::Mathf::clamp01(value) * maxWidth, fill->size().y});
}

void HpBarNcUpdate::remapReferences(const Engine::CloneMap& map) {
    barFillGold = map.map(barFillGold);
    barFilEnergy = map.map(barFilEnergy);
}

void HpBarNcUpdate::setValue(float valueGoldRequire, float valueEnergyRequire) {
    Engine::SpriteRenderer* gold = barFillGold.get();
    // The energy fill falls back to its own height when there is no gold fill to copy from.
    if (Engine::SpriteRenderer* energy = barFilEnergy.get())
        energy->setSize({Engine::Mathf::clamp01(valueEnergyRequire) * maxWidth, gold ? gold->size().y : energy->size().y});
    if (gold) gold->setSize({Engine::Mathf::clamp01(valueGoldRequire) * maxWidth, gold->size().y});
}

} // namespace Keldo
