/*
 * Computes world position, rotation and scale lazily from local values and the parent chain. The
 * local setters ignore an equal value; otherwise they store it, mark the subtree dirty and report
 * a draw change. The next world read then runs recomputeWorld, which asks the parent for its world
 * values first. The world setters convert into parent space and go through the local ones.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace Keldo::Engine {

const Transform::World& Transform::recomputeWorld() const {
    if (const Transform* p = parent()) {
        const World& pw = p->world();
        // Scale comes first, then rotation, then the offset: under an unrotated parent at (10,0,0)
        // with scale 2, local (1,0,0) lands at (12,0,0).
        world_.position = pw.position + pw.rotation.rotate(Vec3::scale(pw.scale, localPosition_));
        world_.rotation = pw.rotation * localRotation_;
        world_.scale = Vec3::scale(pw.scale, localScale_);
    } else {
        world_ = {localPosition_, localRotation_, localScale_};
    }
    worldDirty_ = false;
    zAngleKnown_ = false;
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

void Transform::setPosition(Vec3 world) {
    Transform* p = parent();
    setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

void Transform::setRotation(Quat world) {
    Transform* p = parent();
    // World is parent times local, so local is the parent's inverse times world; quaternion
    // products do not commute, so the order matters.
    setLocalRotation(p ? p->rotation().inverse() * world : world);
}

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
