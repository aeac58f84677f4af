#pragma once
#include <cmath>
#include <functional>

#include "Game/Core/FacingOrder.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Keldo {

// The base of a fighter's looks: facing side, the flip of its art and an animation speed. The
// base plays nothing and only stores the speed. The art is flipped, never turned: only the x
// scale of `flipXTransform` (the model's own transform when unset) changes, to 1 when the side
// is the art's own (`initFaceDirection`), else to -1.
class CharacterAnimationModel : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> flipXTransform;
    FacingSide initFaceDirection = FacingSide::Right;
    float timeScale = 1;

    FacingSide currentFaceDirection() const { return currentFaceDirection_; }

    virtual void playAnimIdle() {}
    virtual void playAnimMove() {}
    virtual void setTimeScale(float value) { timeScale = value; }
    virtual void playAnimAttack(std::function<void()>) {}

    void faceRight() { face(FacingSide::Right); }
    void faceLeft() { face(FacingSide::Left); }
    // Faces the given world x from the model's position (right when level).
    void faceToward(float targetX) {
        if (targetX < gameObject()->transform()->position().x) faceLeft();
        else faceRight();
    }
    // Back to the art's own side, unflipped, playing idle: a fighter taken from its pool starts here.
    void resetSpawningState() {
        currentFaceDirection_ = initFaceDirection;
        setScaleX(1.f);
        playAnimIdle();
    }

    void remapReferences(const Engine::CloneMap& map) override { flipXTransform = map.map(flipXTransform); }

protected:
    CharacterAnimationModel() = default;
    CharacterAnimationModel(const CharacterAnimationModel&) = default;

    FacingSide currentFaceDirection_ = FacingSide::Right;

private:
    void face(FacingSide side) {
        currentFaceDirection_ = side;
        setScaleX(side == initFaceDirection ? 1.f : -1.f);
    }
    void setScaleX(float x) {
        Engine::Transform* t = flipXTransform ? flipXTransform.get() : gameObject()->transform();
        Engine::Vec3 s = t->localScale();
        s.x = x * std::abs(s.x);
        t->setLocalScale(s);
    }
};

} // namespace Keldo
