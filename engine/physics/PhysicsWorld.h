#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsLayers.h"

class b2World;
class b2Fixture;
struct b2Transform;

namespace Keldo::Engine {

class Collider2D;
class Component;
class IContactHandler2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// The engine's 2D physics. One per engine, made when first needed, freed with the engine. Its
// Physics-phase system runs fixed steps of kFixedStep seconds of scaled time (frame time
// accumulated; at most kMaxStepsPerFrame per frame, the rest dropped), then dispatches the
// contacts buffered during the steps (see IContactHandler2D). Queries see the colliders at
// their transforms' current places; they include triggers.
//
// Colliders placed by their transforms meet through a pair search of the world's own: a sweep
// along x per pair of layers that meet, so a layer that ignores itself costs nothing however
// bunched its colliders are. Box2D holds only what physics moves (dynamic rigidbodies) and,
// while there is any, the other colliders as kinematic bodies for them to hit. A pair that
// touches keeps touching until it parts, whatever the matrix or the layers say meanwhile. The
// pairs a step finds are told in the order their colliders were switched on, the parted ones
// before the new ones.
class PhysicsWorld {
public:
    static constexpr float kFixedStep = 1.f / 60.f;
    static constexpr int kMaxStepsPerFrame = 5;

    static PhysicsWorld& instance(); // needs a running engine
    static bool exists();

    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec2 gravity() const;
    void setGravity(Vec2 g);

    // Accumulates `scaledDt` and runs the fixed steps that are due.
    void advance(float scaledDt);
    // One step of `dt` now, then the contacts are dispatched.
    void simulate(float dt);

    // The topmost collider containing `point` (least z, then the one switched on last).
    Collider2D* overlapPoint(Vec2 point, uint32_t layerMask = PhysicsLayers::kAllLayers);
    std::vector<Collider2D*> overlapPointAll(Vec2 point, uint32_t layerMask = PhysicsLayers::kAllLayers);
    Collider2D* overlapCircle(Vec2 center, float radius, uint32_t layerMask = PhysicsLayers::kAllLayers);
    std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius,
                                              uint32_t layerMask = PhysicsLayers::kAllLayers);
    // The first collider along the ray; one containing `origin` is hit at distance 0.
    // `direction` need not be unit length; a zero direction hits nothing.
    RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                         uint32_t layerMask = PhysicsLayers::kAllLayers);

    // Used by Collider2D.
    void addCollider(Collider2D* c);
    // `ownSideHears`: the collider's own object hears its exits too (it stays active).
    void removeCollider(Collider2D* c, bool dispatchExits, bool ownSideHears = false);

private:
    using PairKey = std::tuple<uint64_t, uint64_t, bool>;
    // A transform-driven collider in the pair search: its box as of the step's sync.
    struct Proxy {
        float minX, maxX, minY, maxY;
        Collider2D* collider;
        int bucket; // its layer, or kCount for a layer out of range (meets every layer)
    };
    // A touching pair of transform-driven colliders; `lo` is the one switched on first.
    struct Pair {
        uint64_t loOrder, hiOrder;
        Collider2D* lo;
        Collider2D* hi;
        bool trigger;
        bool operator<(const Pair& o) const { return loOrder != o.loOrder ? loOrder < o.loOrder : hiOrder < o.hiOrder; }
    };
    struct Handler {
        Ref<Component> component;
        IContactHandler2D* handler;
    };
    struct ContactEvent {
        Ref<Collider2D> a, b;
        PairKey key;
        bool begin;
        bool trigger;
        bool rebuild; // an end caused by remaking a fixture, not by the shapes parting
        bool muteA = false, muteB = false;
    };
    class Listener;
    class Filter;
    class Raycaster;

    PhysicsWorld();
    static bool wantsDynamic(const Collider2D& c);
    void sync(Collider2D& c, bool dynamic);
    void syncAll();
    void readMatrix();
    void step(float dt);
    void findPairs();
    void sweep(size_t aBegin, size_t aEnd, size_t bBegin, size_t bEnd);
    void sweepWithin(size_t begin, size_t end);
    void consider(Collider2D* a, Collider2D* b);
    void indexPairs();
    bool wasTouching(uint64_t loOrder, uint64_t hiOrder) const;
    bool meets(int bucketA, int bucketB) const;
    void leaveSweep(Collider2D& c, bool asRebuild);
    void writeBack();
    void dispatch();
    void deliver(Collider2D* self, Collider2D* other, bool enter, bool trigger);
    IContactHandler2D* handlerOf(Component* c);
    void record(b2Fixture* fa, b2Fixture* fb, bool begin);
    void record(Collider2D* a, Collider2D* b, bool trigger, bool begin, bool rebuild);
    static bool shapesOverlap(Collider2D* a, Collider2D* b);
    static bool touching(const Collider2D& a, const Collider2D& b, bool trigger);
    static Collider2D* colliderOf(const b2Fixture* f);
    void sortTopmost(std::vector<Collider2D*>& list) const;

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<Raycaster> raycaster_;
    std::vector<Collider2D*> colliders_;
    std::vector<ContactEvent> events_;
    std::vector<PairKey> touching_; // sorted: the object pairs told of an enter and no exit yet
    std::vector<Proxy> proxies_;    // sorted by bucket, then left edge
    std::vector<Pair> pairs_;       // sorted
    std::vector<Pair> merged_;      // room for merging in a step's new pairs
    std::vector<Pair> fresh_;       // the pairs a step finds newly touching
    // `pairs_` as a hash set of their orders (open addressing, 0 for a free slot), made again
    // each step before the sweep asks it.
    std::vector<std::array<uint64_t, 2>> pairIndex_;
    std::vector<Handler> handlers_; // the call-ins of the object being told, a stack for nesting
    std::unordered_map<const std::type_info*, ptrdiff_t> handlerOffsets_; // by component type; kNoHandler if none
    int dynamicCount_ = 0;
    bool mirrors_ = false; // the transform-driven colliders have kinematic bodies in Box2D
    // The collision matrix as of the step's start: asked for every pair the broad phase finds.
    std::array<uint32_t, PhysicsLayers::kCount> ignored_{};
    float accumulator_ = 0;
    uint64_t nextOrder_ = 1;
    bool dispatching_ = false;
    bool rebuilding_ = false;
};

} // namespace Keldo::Engine
