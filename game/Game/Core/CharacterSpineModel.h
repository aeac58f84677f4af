#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Game/Core/CharacterAnimationModel.h"
#include "Helper/SpineAnimator.h"
#include "engine/core/Math.h"
#include "engine/core/NotCopied.h"

namespace Keldo {

namespace Engine {
class SkeletonAnimation;
}

// The skeletal model of a fighter, over the skeleton on the same object (or below it). Every
// play call plays on track 0 through `playAnimation`, at the clip's own speed times the
// model's; starting one drops the completion of the one it replaces. A clip the skeleton lacks
// is logged once and completes at once, so no fighter waits on it. Names are set in the template.
class CharacterSpineModel : public CharacterAnimationModel {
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

    ScaledSpineAnimation animIdle{"idle"};
    ScaledSpineAnimation animMove{"run"};
    ScaledSpineAnimation animAttack{"attack"};
    ScaledSpineAnimation animAttack2{"attack2"};
    ScaledSpineAnimation animHitting{"hit"};
    ScaledSpineAnimation animDie{"die"};
    ScaledSpineAnimation animStun{"stun"};
    ScaledSpineAnimation animKnockback{"knockback"};
    ScaledSpineAnimation animWin{"win"};
    ScaledSpineAnimation animPreview{"preview"};
    std::vector<ScaledSpineAnimation> listAnimSkill{{"skill"}};

    Engine::SkeletonAnimation* skeleton() const;
    // The animation last started through playAnimation.
    const ScaledSpineAnimation& currentSpineAnimation() const { return current_; }

    // Plays `animation` on track 0. Its completion (each loop end when looping) calls
    // `onComplete`; without one, a one-shot with `idleAfter` goes back to idle.
    void playAnimation(const ScaledSpineAnimation& animation, std::function<void()> onComplete, bool loop,
                       bool idleAfter);
    void playAnimIdle() override;
    void playAnimMove() override;
    void playAnimAttack(std::function<void()> onComplete) override;
    void playAnimAttack2(std::function<void()> onComplete);
    void playAnimHitting(std::function<void()> onComplete = {});
    void playAnimStun(std::function<void()> onComplete = {});
    void playAnimKnockBack(std::function<void()> onComplete = {});
    // Rests on its last frame.
    void playAnimDie(std::function<void()> onComplete);
    void playAnimWin();
    void playAnimPreview();
    void playAnimSkill(int index, std::function<void()> onComplete);
    bool isAnimatingSkill() const;
    // Track 0 plays this animation now.
    bool isCurrent(const ScaledSpineAnimation& animation) const;
    std::string currentAnimation() const;
    // Stored, and the skeleton's overall speed (0 stands it still).
    void setTimeScale(float scale) override;
    float timeScale() const;
    // The enemies' hit tint, on the skeleton's multiplying colour.
    void setHitting(bool isHitting);
    // The heroes' hit tint, on the skeleton's added colour.
    void setHittingHero(bool isHitting);

protected:
    CharacterSpineModel(const CharacterSpineModel&) = default;

private:
    void completePlay(uint32_t play, bool loop, bool idleAfter);

    // The completion of the latest play; a copy of the model starts with none.
    struct Completion {
        std::function<void()> action;
        uint32_t play = 0;
    };
    ScaledSpineAnimation current_;
    Engine::NotCopied<Completion> completion_;
    // The skeleton found last and the tree it was found in: asked several times a frame, the
    // search runs again only when the tree moved on or the skeleton went. A copy finds its own.
    struct FoundSkeleton {
        Engine::Ref<Engine::SkeletonAnimation> skeleton;
        uint64_t at = 0;
    };
    mutable Engine::NotCopied<FoundSkeleton> found_;
};

} // namespace Keldo
