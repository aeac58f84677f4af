#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Keldo {

namespace Engine {
class SkeletonAnimation;
}

enum class FaceDirection { Left, Right };

// The animation model of a fighter, over the skeleton on the same object. Every play call plays
// on track 0; a one-shot's `done` runs once when it completes. A clip the skeleton lacks is
// logged once and completes at once, so no fighter waits on it. Names are set in the template.
class CharacterSpineModel : public Engine::Component {
public:
    KELDO_CLONEABLE(CharacterSpineModel)
    CharacterSpineModel() = default;

    // Event names the battle reacts to.
    static constexpr const char* kEventAttackHit = "hit";
    static constexpr const char* kEventSkill = "skill";
    static constexpr const char* kEventSkillHit = "skill_hit";

    // Hit tints: enemies multiply their colour (white is none), heroes add to it (black is none).
    static constexpr Engine::Color colorNormal{1, 1, 1, 1};
    static constexpr Engine::Color colorHeroNormal{0, 0, 0, 1};
    static constexpr Engine::Color colorHit{1, 64.f / 255.f, 64.f / 255.f, 1};
    static constexpr Engine::Color colorHeroHit{125.f / 255.f, 125.f / 255.f, 125.f / 255.f, 1};

    std::string animIdle = "idle";
    std::string animMove = "run";
    std::string animAttack = "attack";
    std::string animHit = "hit";
    std::string animDie = "die";
    std::string animKnockBack = "knockback";
    std::vector<std::string> listAnimSkill{"skill"};
    FaceDirection currentFaceDirection = FaceDirection::Right;

    Engine::SkeletonAnimation* skeleton() const;
    void playAnimIdle();
    void playAnimMove();
    void playAnimHit();
    void playAnimAttack(std::function<void()> done);
    void playAnimSkill(int index, std::function<void()> done);
    // Idle follows when it ends.
    void playAnimKnockBack(std::function<void()> done);
    // Rests on its last frame.
    void playAnimDie(std::function<void()> done);
    bool isAnimatingSkill() const;
    bool isCurrent(const std::string& name) const;
    std::string currentAnimation() const;
    void setTimeScale(float scale);
    float timeScale() const;
    // The enemies' hit tint, on the skeleton's multiplying colour.
    void setHitting(bool isHitting);
    // The heroes' hit tint, on the skeleton's added colour.
    void setHittingHero(bool isHitting);
    // Faces the given world x from the object's position.
    void face(float targetX);

protected:
    CharacterSpineModel(const CharacterSpineModel&) = default;

private:
    void play(const std::string& name, bool loop, std::function<void()> done);
};

} // namespace Keldo
