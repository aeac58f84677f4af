/*
 * Turns the frame's raw pointer events into press, hold, drag, release and click calls on
 * components. An Input-phase system replays the events in order: each one updates the shared
 * RouterState, a raycast finds the object hit by a press or release, and the handlers on it or its
 * parents are called. A press fixes the targets for press and drag, and later events go to those
 * targets until the release clears them.
 */
#include "engine/input/PointerRouter.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineService.h"

namespace Keldo::Engine {

namespace {

struct RouterState {
    std::vector<IPointerRaycaster*> raycasters;
    bool held = false;
    Vec2 position{}, pressPosition{};
    Vec3 worldPosition{};
    Ref<GameObject> current, press, rawPress, drag;
    bool dragging = false, eligibleForClick = false;
    ~RouterState();
};

// The engine's system owns the state; this is a fast way to it, cleared when it is freed.
RouterState* gRouter = nullptr;
EngineService<RouterState> gRouterService;

// After this, the static functions give their answers for no router instead of reaching freed
// state.
RouterState::~RouterState() { gRouter = nullptr; }

// Handlers are gathered first, because a call may change the component list being walked. Each is
// checked again before its turn, so one that an earlier handler disabled is skipped. A handler
// that throws a std::exception is logged and the others still run.
template <typename I, typename F> bool execute(GameObject* target, F&& call) {
    if (!target) return false;
    bool any = false;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->components())
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) handlers.emplace_back(c.get());
    for (auto& ref : handlers) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        any = true;
        try {
            call(*dynamic_cast<I*>(c));
        } catch (const std::exception& e) {
            Log::error(str("a pointer handler on '", target->name(), "' threw: ", e.what()));
        }
    }
    return any;
}

// A snapshot: state changed afterwards does not show in an event already made.
PointerEventData eventData(const RouterState& s, Vec2 delta) {
    PointerEventData e;
    e.position = s.position;
    e.delta = delta;
    e.pressPosition = s.pressPosition;
    e.worldPosition = s.worldPosition;
    e.pointerCurrentRaycast = s.current.get();
    e.pointerPress = s.press.get();
    e.rawPointerPress = s.rawPress.get();
    e.pointerDrag = s.drag.get();
    e.dragging = s.dragging;
    e.eligibleForClick = s.eligibleForClick;
    return e;
}

// Sorts a copy, so the registered list keeps its order. The sort is stable: with priorities 0,
// 100, 0 the second is asked first, then the first, then the third.
PointerHit castRay(RouterState& s, Vec2 at) {
    std::vector<IPointerRaycaster*> list = s.raycasters;
    std::stable_sort(list.begin(), list.end(),
                     [](IPointerRaycaster* a, IPointerRaycaster* b) { return a->raycastPriority() > b->raycastPriority(); });
    for (IPointerRaycaster* r : list) {
        PointerHit hit;
        if (r->raycast(at, hit) && hit.object) return hit;
    }
    return {};
}

void move(RouterState& s, Vec2 to) {
    Vec2 delta = to - s.position;
    s.position = to;
    // Without a press only the position is tracked, which keeps the next delta right.
    if (!s.held) return;
    GameObject* drag = s.drag.get();
    // Distance is taken from the press point, so slow movement adds up over many events. Squares
    // are compared to spare a root: a press at (0, 0) moved to (6, 8) gives 36 + 64 = 100, which
    // equals 10 * 10 and starts the drag.
    if (drag && !s.dragging && (to - s.pressPosition).sqrLength() >= PointerRouter::kDragThreshold * PointerRouter::kDragThreshold) {
        s.dragging = true;
        PointerEventData e = eventData(s, delta);
        execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.onBeginDrag(e); });
        GameObject* press = s.press.get();
        // The pressed object gets its pointer-up now, and dropping it keeps release from sending a
        // second one. When press and drag are the same object it stays pressed, and only the click
        // is lost.
        if (press && press != drag) {
            PointerEventData up = eventData(s, delta);
            execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.onPointerUp(up); });
            s.press.reset();
        }
        s.eligibleForClick = false;
    }
    // Fetched again, since onBeginDrag may have ended the object. The move that starts a drag also
    // sends the first onDrag.
    if (s.dragging && (drag = s.drag.get())) {
        PointerEventData e = eventData(s, delta);
        execute<IDragHandler>(drag, [&](IDragHandler& h) { h.onDrag(e); });
    }
}

void release(RouterState& s, Vec2 at) {
    if (!s.held) return;
    // A release at a new place counts as movement first, so it can still start a drag and thereby
    // cancel the click.
    if (at != s.position) move(s, at);
    PointerHit now = castRay(s, at);
    s.current = now.object;
    PointerEventData e = eventData(s, {});
    GameObject* press = s.press.get();
    execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.onPointerUp(e); });
    GameObject* clickHandler = PointerRouter::findHandler<IPointerClickHandler>(now.object);
    // The click handler must be the very object that took the press. If a child takes pointer-down
    // and only its parent handles clicks, press is the child and no click is sent.
    if (press && press == clickHandler && s.eligibleForClick)
        execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.onPointerClick(e); });
    if (s.dragging)
        if (GameObject* drag = s.drag.get()) execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.onEndDrag(e); });
    if (GameObject* raw = s.rawPress.get()) {
        execute<IPointerTarget>(raw, [&](IPointerTarget& t) { t.onPointerRelease(e); });
        if (now.object == raw) execute<IPointerTarget>(raw, [&](IPointerTarget& t) { t.onPointerReleaseAsClick(e); });
    }
    // Cleared after the calls, so handlers can still ask for pressedObject and dragging during the
    // release.
    s.held = false;
    s.dragging = false;
    s.eligibleForClick = false;
    s.press.reset();
    s.rawPress.reset();
    s.drag.reset();
}

void pressAt(RouterState& s, Vec2 at) {
    if (s.held) release(s, s.position); // a press without its release: close the old one first
    s.held = true;
    s.position = s.pressPosition = at;
    s.dragging = false;
    s.eligibleForClick = true;
    PointerHit hit = castRay(s, at);
    s.worldPosition = hit.worldPosition;
    s.current = hit.object;
    s.rawPress = hit.object;
    // Old targets go before the early return, so a press on empty space is held with no target and
    // its moves reach nobody.
    s.press.reset();
    s.drag.reset();
    if (!hit.object) return;
    PointerEventData e = eventData(s, {});
    execute<IPointerTarget>(hit.object, [&](IPointerTarget& t) { t.onPointerPress(e); });
    GameObject* press = PointerRouter::findHandler<IPointerDownHandler>(hit.object);
    if (press) {
        // Set by hand, because s.press is assigned only after the pointer-down calls.
        e.pointerPress = press;
        execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.onPointerDown(e); });
    } else {
        // With no pointer-down handler the click handler takes the press, so that release can
        // match it for a click.
        press = PointerRouter::findHandler<IPointerClickHandler>(hit.object);
    }
    s.press = press;
    if (GameObject* drag = PointerRouter::findHandler<IDragHandler>(hit.object)) {
        s.drag = drag;
        PointerEventData d = eventData(s, {});
        execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.onInitializePotentialDrag(d); });
    }
}

void runFrame() {
    RouterState* s = gRouter;
    if (!s) return;
    bool releasedThisFrame = false;
    for (const InputEvent& ev : Input::frameEvents()) {
        switch (ev.type) {
        case InputEvent::Type::PointerDown: pressAt(*s, ev.position); releasedThisFrame = false; break;
        case InputEvent::Type::PointerMove: move(*s, ev.position); break;
        case InputEvent::Type::PointerUp: release(*s, ev.position); releasedThisFrame = true; break;
        default: break;
        }
    }
    // Checked after all events: the press frame gets a hold call too, while a press and release
    // within one frame gets none.
    if (s->held && !releasedThisFrame)
        if (GameObject* raw = s->rawPress.get()) {
            PointerEventData e = eventData(*s, {});
            execute<IPointerTarget>(raw, [&](IPointerTarget& t) { t.onPointerHold(e); });
        }
}

} // namespace

void PointerRouter::ensure() {
    if (gRouter || !Engine::exists()) return;
    gRouter = &gRouterService.getOrMake(
        Engine::Phase::Input, Engine::Order::PointerRouter, [] { return std::make_shared<RouterState>(); },
        [](RouterState&, float) { runFrame(); });
}

void PointerRouter::addRaycaster(IPointerRaycaster* raycaster) {
    // With an engine running, ensure has set gRouter by the time the list is used below. Adding
    // the same raycaster again changes nothing.
    if (!raycaster || !Engine::exists()) return;
    ensure();
    auto& list = gRouter->raycasters;
    if (std::find(list.begin(), list.end(), raycaster) == list.end()) list.push_back(raycaster);
}

void PointerRouter::removeRaycaster(IPointerRaycaster* raycaster) {
    if (gRouter) std::erase(gRouter->raycasters, raycaster);
}

PointerHit PointerRouter::raycast(Vec2 screenPoint) { return gRouter ? castRay(*gRouter, screenPoint) : PointerHit{}; }

GameObject* PointerRouter::pressedObject() { return gRouter && gRouter->held ? gRouter->press.get() : nullptr; }

bool PointerRouter::dragging() { return gRouter && gRouter->dragging; }

} // namespace Keldo::Engine
