#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace Keldo::Engine {

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

const Transform::World& Transform::world() const {
    if (!worldDirty_) return world_;
    if (const Transform* p = parent()) {
        const World& pw = p->world();
        world_.position = pw.position + pw.rotation.rotate(Vec3::scale(pw.scale, localPosition_));
        world_.rotation = pw.rotation * localRotation_;
        world_.scale = Vec3::scale(pw.scale, localScale_);
    } else {
        world_ = {localPosition_, localRotation_, localScale_};
    }
    worldDirty_ = false;
    ++worldVersion_;
    return world_;
}

void Transform::markWorldDirty() {
    if (worldDirty_) return;
    worldDirty_ = true;
    if (GameObject* g = gameObject())
        for (const auto& child : g->children())
            if (Transform* t = child->transform()) t->markWorldDirty();
}

void Transform::setLocalPosition(Vec3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    markWorldDirty();
    markDrawChanged();
}

void Transform::setLocalRotation(Quat q) {
    if (q == localRotation_) return;
    localRotation_ = q;
    markWorldDirty();
    markDrawChanged();
}

void Transform::setLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    markWorldDirty();
    markDrawChanged();
}

Vec3 Transform::position() const { return world().position; }

Quat Transform::rotation() const { return world().rotation; }

Vec3 Transform::lossyScale() const { return world().scale; }

void Transform::setPosition(Vec3 world) {
    Transform* p = parent();
    setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

void Transform::setRotation(Quat world) {
    Transform* p = parent();
    setLocalRotation(p ? p->rotation().inverse() * world : world);
}

Vec3 Transform::transformPoint(Vec3 local) const {
    const World& w = world();
    return w.position + w.rotation.rotate(Vec3::scale(w.scale, local));
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const World& w = this->world();
    Vec3 v = w.rotation.inverse().rotate(world - w.position);
    Vec3 s = w.scale;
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
