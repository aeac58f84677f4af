#pragma once

namespace Keldo {

class HeroBattleToon;
struct HeroSkillAsset;

// Runs a hero's skill as the action of a timed effect; the fighter and the skill are only kept.
class SkillRunner {
public:
    SkillRunner(HeroBattleToon* fighter, const HeroSkillAsset* skill) : fighter_(fighter), skill_(skill) {}
    virtual ~SkillRunner() = default;

    virtual void runSkill() {}

    HeroBattleToon* fighter() const { return fighter_; }
    const HeroSkillAsset* skill() const { return skill_; }

private:
    HeroBattleToon* fighter_;
    const HeroSkillAsset* skill_;
};

} // namespace Keldo
