#pragma once
#include "engine/core/Object.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/Component.h"

namespace Keldo {

class HeroSpinePreview;

// A hero model the player can tap: a press and release on its collider plays an attack.
class IngameHeroModel : public Engine::Component, public Engine::IPointerTarget {
public:
    KELDO_CLONEABLE(IngameHeroModel)
    IngameHeroModel() = default;

    Engine::Ref<HeroSpinePreview> heroSpine;

    void loadModel(int) {}
    void onPointerReleaseAsClick(const Engine::PointerEventData& e) override;

protected:
    IngameHeroModel(const IngameHeroModel&) = default;
};

} // namespace Keldo
