#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/InputEvent.h"

namespace Keldo::Engine {

class GameObject;

// What a pointer handler is told. Positions are design coordinates (origin bottom-left, y up).
struct PointerEventData {
    Vec2 position{};
    Vec2 delta{};          // movement since the previous pointer event
    Vec2 pressPosition{};
    Vec3 worldPosition{};  // where the ray met the object under the pointer, as its raycaster says
    GameObject* pointerCurrentRaycast = nullptr; // the object under the pointer
    GameObject* pointerPress = nullptr;          // the object that took the press
    GameObject* rawPointerPress = nullptr;       // the object hit by the press
    GameObject* pointerDrag = nullptr;           // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
};

// Handler interfaces, implemented by components. A press, drag or click goes to the first object
// from the one under the pointer up through its parents that has an active and enabled
// component with the interface, and to every such component on that object.
class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void onPointerDown(PointerEventData& e) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void onPointerUp(PointerEventData& e) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void onPointerClick(PointerEventData& e) = 0; };
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void onBeginDrag(PointerEventData& e) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void onDrag(PointerEventData& e) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void onEndDrag(PointerEventData& e) = 0; };

// Pointer call-ins of the object hit itself (no walk to the parents), for world objects with
// colliders: press on it; each frame while the pointer stays held after that press (the press
// frame included); release, wherever it happens; release over the same object it was pressed on.
class IPointerTarget {
public:
    virtual ~IPointerTarget() = default;
    virtual void onPointerPress(const PointerEventData& e) {}
    virtual void onPointerHold(const PointerEventData& e) {}
    virtual void onPointerRelease(const PointerEventData& e) {}
    virtual void onPointerReleaseAsClick(const PointerEventData& e) {}
};

struct PointerHit {
    GameObject* object = nullptr;
    Vec3 worldPosition{};
};

// Finds what lies under a screen point. The UI's raycaster comes first; the physics world adds
// one for colliders. The first raycaster (highest priority) that hits anything takes the pointer,
// so a UI element that is a raycast target hides the world behind it.
class IPointerRaycaster {
public:
    virtual ~IPointerRaycaster() = default;
    virtual int raycastPriority() const = 0;
    virtual bool raycast(Vec2 screenPoint, PointerHit& hit) = 0;
};

// Routes the frame's pointer events (Input::frameEvents) to handlers in the input phase: press,
// movement beyond kDragThreshold starts a drag (taking the press away from a pressed object that
// is not the drag's target, so a list scrolled from a button does not click it), release, and a
// click when released over the object that took the press. One pointer; the back key stays with
// Input. Made with its Input-phase system on first use and freed with the engine.
class PointerRouter {
public:
    static constexpr float kDragThreshold = 10.f;
    static constexpr int kUiPriority = 100;
    static constexpr int kWorldPriority = 0;

    // Safe with no engine (nothing happens).
    static void addRaycaster(IPointerRaycaster* raycaster);
    static void removeRaycaster(IPointerRaycaster* raycaster);

    static PointerHit raycast(Vec2 screenPoint);
    // The object that took the current press, or null when the pointer is up.
    static GameObject* pressedObject();
    static bool dragging();

    // Makes the router (and its system) for the running engine, if not made yet.
    static void ensure();

    // For handlers that forward events: the first object from `start` up that handles I.
    template <typename I> static GameObject* findHandler(GameObject* start);
};

} // namespace Keldo::Engine

#include "engine/scene/GameObject.h"

namespace Keldo::Engine {
template <typename I> GameObject* PointerRouter::findHandler(GameObject* start) {
    for (GameObject* g = start; g; g = g->parent())
        for (const auto& c : g->components())
            if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return g;
    return nullptr;
}
} // namespace Keldo::Engine
