#pragma once
#include "engine/core/Object.h"

namespace Keldo {

class HeroBattleToon;
struct HeroSkillAsset;

// Runs a hero's skill as the action of a timed effect; the fighter and the skill are only kept,
// the fighter as a Ref: it goes with its battle scene, and then reads as absent.
class SkillRunner {
public:
    SkillRunner(HeroBattleToon* fighter, const HeroSkillAsset* skill);
    virtual ~SkillRunner() = default;

    virtual void runSkill() {}

    HeroBattleToon* fighter() const;
    const HeroSkillAsset* skill() const { return skill_; }

private:
    Engine::Ref<HeroBattleToon> fighter_;
    const HeroSkillAsset* skill_;
};

} // namespace Keldo
