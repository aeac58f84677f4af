#pragma once

namespace Keldo::Engine {

class Collider2D;

// Contact call-ins, implemented by components on a collider's object. They run after the
// physics step that found the change, never inside it, so they may create, destroy, move or
// switch anything. They reach every component of the object that is active in the hierarchy
// and not destroyed, whether or not the component is enabled. Triggers report the trigger
// pair, solid colliders the collision pair. When a collider is switched off or destroyed, the
// exits are reported at once to those it touched (and to its own object when only the collider
// was disabled); `other` is null only when the other collider has already been freed.
class IContactHandler2D {
public:
    virtual ~IContactHandler2D() = default;
    virtual void onTriggerEnter2D(Collider2D* other) {}
    virtual void onTriggerExit2D(Collider2D* other) {}
    virtual void onCollisionEnter2D(Collider2D* other) {}
    virtual void onCollisionExit2D(Collider2D* other) {}
};

} // namespace Keldo::Engine
