#pragma once
#include "engine/input/PointerRouter.h"
#include <string>
#include <vector>

#include "Game/Core/FacingOrder.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {
class SkeletonAnimation;
}

namespace Keldo {


// The skeletal preview of one hero: plays its named animations on track 0, turns it by
// mirroring `flipXTransform`, and shows the UI skeleton or the world one. An animation name
// the skeleton lacks plays nothing (logged).
class HeroSpinePreview : public Engine::Component, public Engine::IPointerTarget {
public:
    KELDO_CLONEABLE(HeroSpinePreview)
    HeroSpinePreview() = default;

    std::string animIdle = "idle", animWalk = "walk", knockback = "knockback", win = "win", die = "die",
                tornado = "tornado";
    std::vector<std::string> listAnimAttack{"attack"};
    bool isSpineGraphic = false;
    Engine::Ref<Engine::SkeletonAnimation> skeletonGraphic; // may be absent
    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    Engine::Ref<Engine::Transform> flipXTransform;
    Engine::Ref<Engine::Transform> scaler;
    FacingSide initFaceDirection = FacingSide::Right;

    void showAnimIdle();
    void showAnimWalk();
    void showAnimAttack();
    void showAnimDie();
    void showAnimTornado();
    void showAnimWin();
    void showAnimKnocBack();
    // A tap on the figure (on the collider of its object) plays an attack.
    void onPointerReleaseAsClick(const Engine::PointerEventData& e) override;
    void resetSpawningState();
    // Values other than Left and Right change nothing.
    void flipFace(FacingSide side);
    void faceLeft() { flipFace(FacingSide::Left); }
    void faceRight() { flipFace(FacingSide::Right); }
    void trackFaceDirection(Engine::Vec3 position);
    HeroSpinePreview* setIsSpineGraphic(bool value);
    void setLastPos(Engine::Vec3 p) { lastPos_ = p; }
    Engine::Vec3 lastPos() const { return lastPos_; }
    FacingSide currentFaceDirection() const { return currentFaceDirection_; }
    Engine::SkeletonAnimation* animationState() const;
    // The animation now playing on track 0; empty when none.
    std::string currentAnimation() const;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    HeroSpinePreview(const HeroSpinePreview&) = default;

private:
    void play(Engine::SkeletonAnimation* on, const std::string& name, bool loop, bool queueIdle);

    FacingSide currentFaceDirection_ = FacingSide::Right;
    Engine::Vec3 lastPos_{};
};

} // namespace Keldo
