#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Sequence.h"

namespace Keldo::Engine {

class Backend;
class Component;
class DrawList;
class FrameLoop;
class GameObject;

// The engine's per-frame bookkeeping: one per process (tests make one per test), made and run
// by the frame loop (engine/loop/FrameLoop.h, where the order of a frame is stated). Holds the
// sequence runner, the phase systems every subsystem registers, and the call-in bookkeeping of
// every component. Components created during a frame are not updated until they have started.
class Engine {
public:
    enum class Phase { Input, Physics, Tweens, Layout, Render, EndOfFrame };
    // Where a system runs inside its phase: lower first, equal orders in the order they were
    // added. Every engine subsystem has its place here, so the order inside a frame never
    // depends on which subsystem happened to be used first.
    enum class Order : int {
        // Input. A platform dialog on screen takes the frame's pointer first (it is modal), then
        // taps are routed onto the screen the player saw, before call-backs change it.
        PlatformDialog = 50,
        PointerRouter = 100,
        Http = 200,              // finished downloads handed over
        PlatformCallbacks = 300, // publisher call-backs queued on earlier frames
        Audio = 400,             // voices advanced on unscaled time
        // Physics, Tweens, Layout: one subsystem each.
        Physics = 100,
        Tweens = 100,
        Layout = 100,
        // Render. Full-screen placeholders under the scene, the scene, then what covers it all.
        Backdrop = 100,
        Renderer = 200,
        Overlay = 300, // the advert placeholder
        // Systems added without an order run after the engine's own.
        Default = 1000,
    };
    using System = std::function<void(float dt)>;

    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& instance();
    static bool exists();
    // Counts engines made in this process (1 for the first). Lets process-wide statics tell an
    // object of an earlier engine (a finished test) from one of the current engine.
    static uint64_t serial();

    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }

    // Systems, listeners and frame-end listeners may be added or removed from inside their own
    // pass: a removed one is skipped at once and dropped after the pass, so removing one never
    // shifts the others; an added one runs from the next pass.
    int addSystem(Phase phase, Order order, System system);
    int addSystem(Phase phase, System system) { return addSystem(phase, Order::Default, std::move(system)); }
    void removeSystem(int id);
    // Called with every object that is deactivated or destroyed (tweens die with their target).
    int addDeactivationListener(std::function<void(const class Object*, bool destroyed)> listener);
    void removeDeactivationListener(int id);
    // Called at the end of every frame, after the destroy flush, and once more when the engine
    // is torn down (the stores commit here).
    int addFrameEndListener(std::function<void()> listener);
    void removeFrameEndListener(int id);

    // The platform under the frame loop, and the frame being drawn (include their headers).
    Backend& backend() { return *backend_; }
    DrawList& drawList() { return *drawList_; }
    SequenceRunner& sequences() { return sequences_; }
    void notifyFocus(bool hasFocus);
    void notifyPause(bool paused);

    // Bookkeeping used by GameObject and Component.
    void registerComponent(Component* c);
    void unregisterComponent(Component* c);
    // Called whenever a component's live flag (active and enabled) or its updating switch changes.
    void noteLive(const Component* c);
    void queueStart(Component* c);
    void queueDestroy(GameObject* g);
    void queueDestroy(Component* c);
    void notifyDeactivated(const Object* o, bool destroyed);
    void flushDestroyed();

private:
    friend class FrameLoop;
    Engine(Backend& backend, DrawList& drawList);

    struct SystemEntry {
        int id;
        Phase phase;
        Order order;
        System fn;
        bool removed = false;
    };
    template <class F> struct Listener {
        int id;
        std::function<F> fn;
        bool removed = false;
    };
    // Adds to `list` now, or after the pass when one is walking it.
    template <class Entry> static void addEntry(std::vector<Entry>& list, std::vector<Entry>& pending, int depth, Entry e);
    // `marked` tells the list's next compaction that an entry was marked removed during a pass.
    template <class Entry>
    static void removeEntry(std::vector<Entry>& list, std::vector<Entry>& pending, int depth, int id, bool& marked);
    template <class Entry> static void compact(std::vector<Entry>& list, std::vector<Entry>& pending, bool& marked);
    void runSystems(Phase phase, float dt);
    void runFrameEndListeners();
    void runStarts();
    void runUpdates(bool late, float dt);
    void compactComponents();

    Backend* backend_;
    DrawList* drawList_;
    SequenceRunner sequences_;
    std::vector<SystemEntry> systems_, pendingSystems_;
    std::vector<Listener<void(const Object*, bool)>> deactivationListeners_, pendingDeactivationListeners_;
    std::vector<Listener<void()>> frameEndListeners_, pendingFrameEndListeners_;
    int systemsDepth_ = 0, deactivationDepth_ = 0, frameEndDepth_ = 0;
    bool systemsMarked_ = false, deactivationMarked_ = false, frameEndMarked_ = false;
    int nextId_ = 1;
    // Every registered component, and those whose type has its own update / lateUpdate, each in
    // registration order; a removed one is nulled and the list compacted between passes.
    // `live` holds whether each item is called (live and updating), a bit apiece, so a pass over mostly inactive
    // components (hidden screens, pooled objects) skips 64 of them with one word.
    struct ComponentList {
        std::vector<Component*> items;
        std::vector<uint64_t> live;
        size_t nulls = 0;
        bool isLive(size_t i) const { return (live[i >> 6] >> (i & 63) & 1u) != 0; }
        void setLive(size_t i, bool on) {
            if (on) live[i >> 6] |= uint64_t(1) << (i & 63);
            else live[i >> 6] &= ~(uint64_t(1) << (i & 63));
        }
    };
    ComponentList components_, updaters_, lateUpdaters_;
    std::vector<Component*> startQueue_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    bool quit_ = false;
    bool iteratingComponents_ = false;
};

} // namespace Keldo::Engine
