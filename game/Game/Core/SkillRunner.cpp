/*
 * Holds the fighter by reference, so callers must test fighter() for null at each use.
 */
#include "Game/Core/SkillRunner.h"

#include "Game/Core/Heroes/HeroBattleToon.h"

namespace Keldo {

SkillRunner::SkillRunner(HeroBattleToon* fighter, const HeroSkillAsset* skill)
    : fighter_(Engine::Ref<HeroBattleToon>(fighter)), skill_(skill) {}

HeroBattleToon* SkillRunner::fighter() const { return fighter_.get(); }

} // namespace Keldo
