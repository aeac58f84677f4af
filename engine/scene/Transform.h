#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {

// Position, rotation and scale relative to the parent object. World values are computed
// through the parent chain on demand and kept until this transform or one above it changes
// (or the object moves to another parent), so reading them costs the same at any depth.
class Transform : public Component {
public:
    Transform() = default;
    KELDO_CLONEABLE(Transform)

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    virtual void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalScale(Vec3 s);
    void setLocalEulerZ(float degrees) { setLocalRotation(Quat::fromZ(degrees)); }

    Vec3 position() const { return world().position; }
    Quat rotation() const { return world().rotation; }
    Vec3 lossyScale() const { return world().scale; }
    // rotation().zAngle(), kept with the world values (the drawing passes ask it of every sprite).
    float worldZAngle() const {
        const World& w = world();
        if (!zAngleKnown_) {
            zAngle_ = w.rotation.zAngle();
            zAngleKnown_ = true;
        }
        return zAngle_;
    }
    void setPosition(Vec3 world);
    void setRotation(Quat world);

    // The point goes on in its three coordinates: read back whole from the halves it was passed
    // in, it stalled the UI's corners (four a node a frame).
    Vec3 transformPoint(Vec3 local) const { return transformPoint(local.x, local.y, local.z); }
    Vec3 transformPoint(float x, float y, float z) const {
        const World& w = world();
        const Vec3 r = w.rotation.rotate(w.scale.x * x, w.scale.y * y, w.scale.z * z);
        return {w.position.x + r.x, w.position.y + r.y, w.position.z + r.z};
    }
    Vec3 inverseTransformPoint(Vec3 world) const { return inverseTransformPoint(world.x, world.y, world.z); }
    Vec3 inverseTransformPoint(float x, float y, float z) const {
        const World& w = this->world();
        const Vec3 v = w.rotation.inverse().rotate(x - w.position.x, y - w.position.y, z - w.position.z);
        const Vec3 s = w.scale;
        if (s.x == 1 && s.y == 1 && s.z == 1) return v; // a division by one changes nothing: most canvases
        return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
    }

    inline Transform* parent() const;
    inline Transform* child(int index) const;
    inline int childCount() const;
    void setParent(Transform* parent, bool worldPositionStays = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();
    Transform* find(const std::string& childName) const; // direct children; "a/b" walks down

    bool isRectTransform() const { return isRect_; }
    // Changes whenever the world values are recomputed (after this or an ancestor moved): a
    // value derived from them and stored with the version is current while it is the same.
    uint32_t worldVersion() const {
        world();
        return worldVersion_;
    }

protected:
    // A copy has its own place in its own tree: nothing of the original's world values.
    Transform(const Transform& o)
        : Component(o), isRect_(o.isRect_), localPosition_(o.localPosition_), localRotation_(o.localRotation_),
          localScale_(o.localScale_) {}
    // The object was put under another parent (or none).
    virtual void parentChanged() { markWorldDirty(); }
    bool isRect_ = false;

private:
    friend class GameObject;
    struct World {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1, 1, 1};
    };
    const World& world() const { return worldDirty_ ? recomputeWorld() : world_; }
    const World& recomputeWorld() const;
    // Dirty marks reach the whole subtree, so a clean transform has clean ancestors; marking
    // stops at a transform that is dirty already.
    void markWorldDirty();

    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    mutable World world_;
    mutable bool worldDirty_ = true;
    mutable bool zAngleKnown_ = false;
    mutable float zAngle_ = 0;
    mutable uint32_t worldVersion_ = 0;
};

} // namespace Keldo::Engine

#include "engine/scene/GameObject.h"

namespace Keldo::Engine {

inline Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

inline Transform* Transform::child(int index) const {
    GameObject* c = gameObject()->child(index);
    return c ? c->transform() : nullptr;
}

inline int Transform::childCount() const { return gameObject()->childCount(); }

} // namespace Keldo::Engine
