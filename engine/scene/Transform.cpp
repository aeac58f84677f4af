#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace Keldo::Engine {

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vec3::scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::setPosition(Vec3 world) {
    Transform* p = parent();
    setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

void Transform::setRotation(Quat world) {
    Transform* p = parent();
    localRotation_ = p ? p->rotation().inverse() * world : world;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    return position() + rotation().rotate(Vec3::scale(lossyScale(), local));
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 v = rotation().inverse().rotate(world - position());
    Vec3 s = lossyScale();
    return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}

Transform* Transform::child(int index) const {
    GameObject* c = gameObject()->child(index);
    return c ? c->transform() : nullptr;
}

int Transform::childCount() const { return gameObject()->childCount(); }

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    gameObject()->setParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::siblingIndex() const { return gameObject()->siblingIndex(); }
void Transform::setSiblingIndex(int index) { gameObject()->setSiblingIndex(index); }
void Transform::setAsLastSibling() { gameObject()->setSiblingIndex(1 << 30); }
void Transform::setAsFirstSibling() { gameObject()->setSiblingIndex(0); }

Transform* Transform::find(const std::string& childName) const {
    GameObject* g = gameObject()->findChild(childName);
    return g ? g->transform() : nullptr;
}

} // namespace Keldo::Engine
