#pragma once
#include "Game/Accessories/HeroSpinePreview.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"

namespace Keldo {

// Turns a walking figure of the world page towards where it goes: every 0.1 s, a move of more
// than DETECTING_DISTANCE along x since the last check mirrors its view (its first child) to face
// that way. Slower drift never turns it.
class SideDirectionTracker : public Engine::Component {
public:
    KELDO_CLONEABLE(SideDirectionTracker)
    SideDirectionTracker() = default;

    static constexpr float DETECTING_DISTANCE = 1.f;
    static constexpr float kCheckInterval = 0.1f;

    FacingSide defaultFacing = FacingSide::Right;

    void setTarget(Engine::Transform* target);
    FacingSide currentFacing() const { return currentFacing_; }

    void onCreate() override;
    void onEnable() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    SideDirectionTracker(const SideDirectionTracker&) = default;

private:
    Engine::Sequence track();
    void face(FacingSide side);

    FacingSide currentFacing_ = FacingSide::Right;
    Engine::Ref<Engine::Transform> view_;
    Engine::Ref<Engine::Transform> tracked_;
    float lastX_ = 0.f;
};

// The world page's preview character: idle, or running at a given speed, looped on track 0.
class CharacterPreviewSpine : public Engine::Component {
public:
    KELDO_CLONEABLE(CharacterPreviewSpine)
    CharacterPreviewSpine() = default;

    std::string animIdle = "idle", animRun = "run";
    Engine::Ref<Engine::SkeletonAnimation> skeleton;

    void showIdleAnimation();
    void showRunAnimation(float speedScale);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    CharacterPreviewSpine(const CharacterPreviewSpine&) = default;
};

} // namespace Keldo
