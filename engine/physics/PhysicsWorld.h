#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsLayers.h"

class b2World;
class b2Fixture;

namespace Keldo::Engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// The engine's 2D physics (Box2D). One per engine, made when first needed, freed with the
// engine. Its Physics-phase system runs fixed steps of kFixedStep seconds of scaled time
// (frame time accumulated; at most kMaxStepsPerFrame per frame, the rest dropped), then
// dispatches the contacts buffered during the steps (see IContactHandler2D). Queries see the
// colliders at their transforms' current places; they include triggers.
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
    std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius, uint32_t layerMask = PhysicsLayers::kAllLayers);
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
    void sync(Collider2D& c);
    void syncAll();
    void readMatrix();
    void writeBack();
    void dispatch();
    void deliver(Collider2D* self, Collider2D* other, bool enter, bool trigger);
    void record(b2Fixture* fa, b2Fixture* fb, bool begin);
    static bool shapesOverlap(Collider2D* a, Collider2D* b);
    static Collider2D* colliderOf(const b2Fixture* f);
    void sortTopmost(std::vector<Collider2D*>& list) const;

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<Raycaster> raycaster_;
    std::vector<Collider2D*> colliders_;
    std::vector<ContactEvent> events_;
    std::set<PairKey> touching_;
    // The collision matrix as of the step's start: asked for every pair the broad phase finds.
    std::array<uint32_t, PhysicsLayers::kCount> ignored_{};
    float accumulator_ = 0;
    uint64_t nextOrder_ = 1;
    bool dispatching_ = false;
    bool rebuilding_ = false;
};

} // namespace Keldo::Engine
