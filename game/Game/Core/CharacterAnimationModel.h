#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Keldo {

enum class FacingSide : int32_t { Left = 0, Right = 1 };

// The base of a fighter's looks: facing side, the flip of its art and an animation speed. The
// base plays nothing and only stores the speed; the fights fill in the skeletal model.
class CharacterAnimationModel : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> flipXTransform;
    FacingSide initFaceDirection = FacingSide::Right;
    float timeScale = 1;

    FacingSide currentFaceDirection() const { return currentFaceDirection_; }

    virtual void playAnimIdle() {}
    virtual void playAnimMove() {}
    virtual void setTimeScale(float value) { timeScale = value; }
    virtual void playAnimAttack(std::function<void()> onComplete) {}

    void remapReferences(const Engine::CloneMap& map) override { flipXTransform = map.map(flipXTransform); }

protected:
    CharacterAnimationModel() = default;
    CharacterAnimationModel(const CharacterAnimationModel&) = default;

    FacingSide currentFaceDirection_ = FacingSide::Right;
};

} // namespace Keldo
