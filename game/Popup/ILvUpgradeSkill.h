#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class CanvasGroup;
class Text;
} // namespace Keldo::Engine

namespace Keldo {

struct HeroTalentAsset;

// A card of the talent choice: one hero talent. Tapping it marks it chosen, stops it taking
// touches and tells the live talent choice popup.
class ILvUpgradeSkill : public Engine::Component {
public:
    KELDO_CLONEABLE(ILvUpgradeSkill)
    ILvUpgradeSkill() = default;

    Engine::Ref<Engine::Text> textName, textEffect, textLevel;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    int level = 0;
    bool isSpellUpgradeAsset = false;
    const HeroTalentAsset* heroTalentAsset = nullptr;
    bool isClaimed = false;
    bool isAnimated = false;

    void setTalent(const HeroTalentAsset* talent);
    void stopTweens();
    void onClick();

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ILvUpgradeSkill(const ILvUpgradeSkill&) = default;
};

} // namespace Keldo
