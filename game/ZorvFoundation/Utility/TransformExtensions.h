/*
 * Declares static helpers that hold no state of their own; each works on the transform passed in,
 * through that transform's own getters and setters.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Keldo {

// Setters that change one or two components of a transform's value and keep the others.
class TransformExtensions {
public:
    // Values are absolute, not offsets, so repeating a call with the same value changes nothing
    // further.
    static void setPositionX(Engine::Transform* transform, float value);
    static void setPositionY(Engine::Transform* transform, float value);
    static void setPositionZ(Engine::Transform* transform, float value);
    static void setPositionXY(Engine::Transform* transform, Engine::Vec2 vector2);
    static void setPosition2D(Engine::Transform* transform, Engine::Vec2 pos);

    // These go through localPosition, so the result on screen also depends on the parent.
    static void setLocalPositionX(Engine::Transform* transform, float value);
    static void setLocalPositionY(Engine::Transform* transform, float value);
    static void setLocalPositionZ(Engine::Transform* transform, float value);
    static void setLocalPositionXY(Engine::Transform* transform, float x, float y);

    // These act on localScale, so a parent's scale still applies on top.
    static void setScaleX(Engine::Transform* transform, float value);
    static void setScaleY(Engine::Transform* transform, float value);
    static void setScaleZ(Engine::Transform* transform, float value);

    // These take a RectTransform because anchoredPosition and sizeDelta are read from and written
    // to that type.
    static void setAnchorPositionX(Engine::RectTransform* transform, float value);
    static void setAnchorPositionY(Engine::RectTransform* transform, float value);
    static void setSizeDeltaX(Engine::RectTransform* transform, float value);
    static void setSizeDeltaY(Engine::RectTransform* transform, float value);

    // Destroys every child's object, from the last child down to the first.
    static void clearAllChildren(Engine::Transform* transform);
};

} // namespace Keldo
