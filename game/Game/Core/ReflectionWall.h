#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Keldo {

// A wall of a spell arena that projectiles reflect off, with the normal they reflect about.
class ReflectionWall : public Engine::Component {
public:
    KELDO_CLONEABLE(ReflectionWall)
    ReflectionWall() = default;

    Engine::Vec3 reflectionNormal{};

    float posX() const { return transform()->position().x; }
    float posY() const { return transform()->position().y; }

protected:
    ReflectionWall(const ReflectionWall&) = default;
};

// The arena's four walls. instance() is the last holder created, none once it is gone.
class ReflectionWallHolder : public Engine::Component {
public:
    KELDO_CLONEABLE(ReflectionWallHolder)
    ReflectionWallHolder() = default;

    Engine::Ref<ReflectionWall> top, bottom, left, right;

    static ReflectionWallHolder* instance() { return instance_.get(); }
    void onCreate() override { instance_ = this; }
    void remapReferences(const Engine::CloneMap& map) override {
        top = map.map(top);
        bottom = map.map(bottom);
        left = map.map(left);
        right = map.map(right);
    }

protected:
    ReflectionWallHolder(const ReflectionWallHolder&) = default;

private:
    inline static Engine::Ref<ReflectionWallHolder> instance_;
};

} // namespace Keldo
