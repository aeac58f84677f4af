#pragma once
#include <memory>
#include <vector>

#include "Game/Core/Heroes/SkillExplosion.h"

namespace Keldo {

class RHero;

// The skill kinds: each is the explosion of a hero's template and adds one side effect to every
// hit (values are skill 0's of the owning hero; "dealt" is the damage the target took).

// Knocks the target back.
class SkillChocota : public SkillExplosion {
public:
    KELDO_CLONEABLE(SkillChocota)
    SkillChocota() = default;
    void onHitTarget(Character* target, const DamageCalc& damageData) override;

protected:
    SkillChocota(const SkillChocota&) = default;
};

// Pulses: the sensor opens for 0.05 s every damageInterval seconds once the delay is over, so
// fighters standing inside are hit at every pulse.
class SkillDmgInterval : public SkillExplosion {
public:
    KELDO_CLONEABLE(SkillDmgInterval)
    SkillDmgInterval() = default;
    float damageInterval = 0.5f;
    void updateCollisionWindow() override;

protected:
    SkillDmgInterval(const SkillDmgInterval&) = default;
};

// The owner heals by value 1 x dealt.
class SkillJorvik : public SkillExplosion {
public:
    KELDO_CLONEABLE(SkillJorvik)
    SkillJorvik() = default;
    void onHitTarget(Character* target, const DamageCalc& damageData) override;

protected:
    SkillJorvik(const SkillJorvik&) = default;
};

// (value 3, truncated) random fight heroes heal by value 2 x dealt and glow with Health for 1 s.
class SkillKaizen : public SkillExplosion {
public:
    KELDO_CLONEABLE(SkillKaizen)
    SkillKaizen() = default;
    void onHitTarget(Character* target, const DamageCalc& damageData) override;

protected:
    SkillKaizen(const SkillKaizen&) = default;
};

// When placed, (value 2, truncated) random fight heroes get AtkBuff of value 1 for value 3 s;
// each hit knocks the target back.
class SkillMirko : public SkillExplosion {
public:
    KELDO_CLONEABLE(SkillMirko)
    SkillMirko() = default;
    void setData(Character* owner, Engine::Vec3 target) override;
    void onHitTarget(Character* target, const DamageCalc& damageData) override;

protected:
    SkillMirko(const SkillMirko&) = default;
};

// A pulsing area whose owner heals by value 2 x dealt at every hit.
class SkillOceanus : public SkillDmgInterval {
public:
    KELDO_CLONEABLE(SkillOceanus)
    SkillOceanus() = default;
    void onHitTarget(Character* target, const DamageCalc& damageData) override;

protected:
    SkillOceanus(const SkillOceanus&) = default;
};

// Every other living fight hero is cleansed of its effects when it carries a bad one, gets the
// owner's explosion 2 (1.5 s) at its centre and heals by value 2 x dealt.
class SkillZappy : public SkillExplosion {
public:
    KELDO_CLONEABLE(SkillZappy)
    SkillZappy() = default;
    void onHitTarget(Character* target, const DamageCalc& damageData) override;

protected:
    SkillZappy(const SkillZappy& other) : SkillExplosion(other) {}

private:
    // Kept between hits so a hit copies the fight's list without allocating; empty between hits.
    std::vector<std::shared_ptr<RHero>> heroesDuringHit_;
};

} // namespace Keldo
