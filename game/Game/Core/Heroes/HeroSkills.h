#pragma once
#include "Game/Core/Heroes/HeroBattleToon.h"

namespace Keldo {

// The fourteen hero classes with their own skill, acting at the skill event of the skill
// animation (HeroChocota when the skill starts). Every number is a value of skill 0 of the
// hero's asset ("value i" below); counts are truncated. Explosions and skill bullets come from
// the projectile pooler under this hero's asset id and live the skill's duration; what they do
// on contact is their template kind's. Most skills do nothing once no enemy is left.

// Ranged. The front line (value 1 heroes with the largest x): an explosion on each, cleansed,
// healed by attack x value 0 and shielded for value 2 s.
class HeroAmira : public HeroRanged {
public:
    KELDO_CLONEABLE(HeroAmira)
    HeroAmira() = default;
    void onTriggerSpineEventSkill() override;

protected:
    HeroAmira(const HeroAmira&) = default;
};

// Melee. At the skill's start: dashes forward at 20 units a game second while the first skill
// animation plays, its explosion travelling with it, then stands 5 units behind where it
// started; shielded for value 1 s.
class HeroChocota : public HeroBattleToon {
public:
    KELDO_CLONEABLE(HeroChocota)
    HeroChocota() = default;
    static constexpr float kDashSpeed = 20.f;
    static constexpr float kEndOffset = 5.f;
    void useSkill(std::function<void()> onComplete) override;
    void onTriggerSpineEventSkill() override {}

protected:
    HeroChocota(const HeroChocota&) = default;
};

// Melee. An explosion on itself, heals value 0 of its max HP, and shields itself and value 2
// other heroes for value 1 s.
class HeroFaye : public HeroBattleToon {
public:
    KELDO_CLONEABLE(HeroFaye)
    HeroFaye() = default;
    void onTriggerSpineEventSkill() override;

protected:
    HeroFaye(const HeroFaye&) = default;
};

// Ranged. A skill bullet from its muzzle at the skill target.
class HeroFreka : public HeroRanged {
public:
    KELDO_CLONEABLE(HeroFreka)
    HeroFreka() = default;
    void onTriggerSpineEventSkill() override;

protected:
    HeroFreka(const HeroFreka&) = default;
};

// Ranged. Value 1 other heroes (itself when fewer exist): an explosion on each, healed by
// attack x value 0, attack raised by value 2 for value 3 s.
class HeroGrillbear : public HeroRanged {
public:
    KELDO_CLONEABLE(HeroGrillbear)
    HeroGrillbear() = default;
    void onTriggerSpineEventSkill() override;

protected:
    HeroGrillbear(const HeroGrillbear& other) : HeroRanged(other) {}

private:
    // Kept between casts so a cast draws without allocating; empty between casts.
    std::vector<HeroBattleToon*> chosen_;
};

// Ranged. An explosion on itself; one random fight hero (itself included) healed by attack x
// value 0 and shielded for value 1 s.
class HeroHelevan : public HeroRanged {
public:
    KELDO_CLONEABLE(HeroHelevan)
    HeroHelevan() = default;
    void onTriggerSpineEventSkill() override;

protected:
    HeroHelevan(const HeroHelevan&) = default;
};

// Melee. A skill bullet from its centre at the skill target.
class HeroJorvik : public HeroBattleToon {
public:
    KELDO_CLONEABLE(HeroJorvik)
    HeroJorvik() = default;
    void onTriggerSpineEventSkill() override;

protected:
    HeroJorvik(const HeroJorvik&) = default;
};

// Melee. The base skill, then, even with no enemy left, heals value 0 of its max HP and shields
// itself for value 1 s.
class HeroKingmane : public HeroBattleToon {
public:
    KELDO_CLONEABLE(HeroKingmane)
    HeroKingmane() = default;
    void onTriggerSpineEventSkill() override;

protected:
    HeroKingmane(const HeroKingmane&) = default;
};

// Ranged. An explosion on itself, then kDelay scaled seconds later one at the skill target
// (when an enemy is still left and the hero still fights).
class HeroLucia : public HeroRanged {
public:
    KELDO_CLONEABLE(HeroLucia)
    HeroLucia() = default;
    static constexpr float kDelay = 0.3f;
    void onTriggerSpineEventSkill() override;

protected:
    HeroLucia(const HeroLucia&) = default;
    void twoExplosions(float delay);
};

// Ranged. As HeroLucia, 0.45 s apart.
class HeroMeowpid : public HeroLucia {
public:
    KELDO_CLONEABLE(HeroMeowpid)
    HeroMeowpid() = default;
    static constexpr float kDelay = 0.45f;
    void onTriggerSpineEventSkill() override { twoExplosions(kDelay); }

protected:
    HeroMeowpid(const HeroMeowpid&) = default;
};

// Ranged. A skill bullet from its muzzle at the skill target, at 20 units a second.
class HeroRobin : public HeroRanged {
public:
    KELDO_CLONEABLE(HeroRobin)
    HeroRobin() = default;
    static constexpr float kBulletSpeed = 20.f;
    void onTriggerSpineEventSkill() override;

protected:
    HeroRobin(const HeroRobin&) = default;
};

// Melee. The base skill, then the leftmost enemy takes attack x value 0 as a critical hit (no
// buffs added) and is stunned for value 1 s.
class HeroShiori : public HeroBattleToon {
public:
    KELDO_CLONEABLE(HeroShiori)
    HeroShiori() = default;
    void onTriggerSpineEventSkill() override;

protected:
    HeroShiori(const HeroShiori&) = default;
};

// Melee. The base skill's explosion comes up on itself; then, even with no enemy left, heals
// value 0 of its max HP.
class HeroValen : public HeroBattleToon {
public:
    KELDO_CLONEABLE(HeroValen)
    HeroValen() = default;
    void onTriggerSpineEventSkill() override;
    Engine::Vec3 getSkillTargetPosition() const override;

protected:
    HeroValen(const HeroValen&) = default;
};

// Ranged. A skill bullet from its muzzle at the skill target.
class HeroZappy : public HeroRanged {
public:
    KELDO_CLONEABLE(HeroZappy)
    HeroZappy() = default;
    void onTriggerSpineEventSkill() override;

protected:
    HeroZappy(const HeroZappy&) = default;
};

} // namespace Keldo
