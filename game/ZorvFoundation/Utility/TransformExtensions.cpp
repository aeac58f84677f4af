/*
 * Changes single components of a transform by reading the whole value, replacing the component in
 * a local copy and writing the whole value back through the setter. Position, local position,
 * local scale, anchored position and size delta follow this same pattern, while clearAllChildren
 * destroys the children's objects. The transform pointer is used without a check, so it must not
 * be null.
 */
#include "ZorvFoundation/Utility/TransformExtensions.h"

#include "engine/scene/GameObject.h"

namespace Keldo {

using Engine::RectTransform;
using Engine::Transform;
using Engine::Vec2;
using Engine::Vec3;

// A position of (2, 5, 7) with a value of 9 becomes (9, 5, 7).
void TransformExtensions::setPositionX(Transform* transform, float value) {
    Vec3 p = transform->position();
    p.x = value;
    transform->setPosition(p);
}

void TransformExtensions::setPositionY(Transform* transform, float value) {
    Vec3 p = transform->position();
    p.y = value;
    transform->setPosition(p);
}

void TransformExtensions::setPositionZ(Transform* transform, float value) {
    Vec3 p = transform->position();
    p.z = value;
    transform->setPosition(p);
}

// Both components go through a single write: (2, 5, 7) with (1, 4) becomes (1, 4, 7).
void TransformExtensions::setPositionXY(Transform* transform, Vec2 vector2) {
    Vec3 p = transform->position();
    p.x = vector2.x;
    p.y = vector2.y;
    transform->setPosition(p);
}

// The same operation as setPositionXY under another name, so z is kept here too.
void TransformExtensions::setPosition2D(Transform* transform, Vec2 pos) { setPositionXY(transform, pos); }

void TransformExtensions::setLocalPositionX(Transform* transform, float value) {
    Vec3 p = transform->localPosition();
    p.x = value;
    transform->setLocalPosition(p);
}

void TransformExtensions::setLocalPositionY(Transform* transform, float value) {
    Vec3 p = transform->localPosition();
    p.y = value;
    transform->setLocalPosition(p);
}

void TransformExtensions::setLocalPositionZ(Transform* transform, float value) {
    Vec3 p = transform->localPosition();
    p.z = value;
    transform->setLocalPosition(p);
}

void TransformExtensions::setLocalPositionXY(Transform* transform, float x, float y) {
    Vec3 p = transform->localPosition();
    p.x = x;
    p.y = y;
    transform->setLocalPosition(p);
}

// The value replaces the factor rather than multiplying it: a scale of 2 with a value of 3 becomes
// 3, not 6.
void TransformExtensions::setScaleX(Transform* transform, float value) {
    Vec3 s = transform->localScale();
    s.x = value;
    transform->setLocalScale(s);
}

void TransformExtensions::setScaleY(Transform* transform, float value) {
    Vec3 s = transform->localScale();
    s.y = value;
    transform->setLocalScale(s);
}

void TransformExtensions::setScaleZ(Transform* transform, float value) {
    Vec3 s = transform->localScale();
    s.z = value;
    transform->setLocalScale(s);
}

// The anchored position is a Vec2, so y is the one component to carry over.
void TransformExtensions::setAnchorPositionX(RectTransform* transform, float value) {
    Vec2 p = transform->anchoredPosition();
    p.x = value;
    transform->setAnchoredPosition(p);
}

void TransformExtensions::setAnchorPositionY(RectTransform* transform, float value) {
    Vec2 p = transform->anchoredPosition();
    p.y = value;
    transform->setAnchoredPosition(p);
}

void TransformExtensions::setSizeDeltaX(RectTransform* transform, float value) {
    Vec2 s = transform->sizeDelta();
    s.x = value;
    transform->setSizeDelta(s);
}

void TransformExtensions::setSizeDeltaY(RectTransform* transform, float value) {
    Vec2 s = transform->sizeDelta();
    s.y = value;
    transform->setSizeDelta(s);
}

void TransformExtensions::clearAllChildren(Transform* transform) {
    // Counting down keeps the remaining indexes valid whether or not a destroyed child leaves the
    // list at once. With no children the loop starts at -1 and does nothing.
    for (int i = transform->childCount() - 1; i >= 0; --i) Engine::destroy(transform->child(i)->gameObject());
}

} // namespace Keldo
