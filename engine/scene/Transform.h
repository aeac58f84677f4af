#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {

// Position, rotation and scale relative to the parent object. World values are computed
// through the parent chain on demand.
class Transform : public Component {
public:
    Transform() = default;
    KELDO_CLONEABLE(Transform)

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    virtual void setLocalPosition(Vec3 p) { localPosition_ = p; }
    void setLocalRotation(Quat q) { localRotation_ = q; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    void setLocalEulerZ(float degrees) { localRotation_ = Quat::fromZ(degrees); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void setPosition(Vec3 world);
    void setRotation(Quat world);

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    Transform* parent() const;
    Transform* child(int index) const;
    int childCount() const;
    void setParent(Transform* parent, bool worldPositionStays = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();
    Transform* find(const std::string& childName) const; // direct children; "a/b" walks down

protected:
    Transform(const Transform&) = default;

private:
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
};

} // namespace Keldo::Engine
