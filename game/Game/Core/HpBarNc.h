#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

namespace Engine {
class SpriteRenderer;
}

// A bar drawn by a sliced sprite outside the canvas: the fill's width is the value (clamped to
// 0..1) times `maxWidth`, its height unchanged.
class HpBarNc : public Engine::Component {
public:
    KELDO_CLONEABLE(HpBarNc)
    HpBarNc() = default;

    Engine::Ref<Engine::SpriteRenderer> barFill;
    float maxWidth = 1;

    void setValue(float value);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    HpBarNc(const HpBarNc&) = default;
};

// The same with two fills, the energy one drawn at the gold fill's height.
class HpBarNcUpdate : public Engine::Component {
public:
    KELDO_CLONEABLE(HpBarNcUpdate)
    HpBarNcUpdate() = default;

    Engine::Ref<Engine::SpriteRenderer> barFillGold;
    Engine::Ref<Engine::SpriteRenderer> barFilEnergy;
    float maxWidth = 1;

    void setValue(float valueGoldRequire, float valueEnergyRequire);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    HpBarNcUpdate(const HpBarNcUpdate&) = default;
};

} // namespace Keldo
