/*
 * Steps the 2D physics and tells components which colliders began or stopped touching. Before a
 * step, transforms are copied into shapes and, where needed, Box2D bodies. Pairs of
 * transform-placed colliders come from a sweep over sorted boxes; pairs with a collider that
 * physics moves come from Box2D's contact listener. Both append to one event list, which
 * dispatch() later compares with the set of pairs already told, so handlers run outside the Box2D
 * step. Point, circle and ray queries sync the colliders first and then test their shapes
 * directly.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <box2d/box2d.h>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineService.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Keldo::Engine {

namespace {

EngineService<PhysicsWorld> gWorld;

// Marks a type without the interface. Real offsets can be negative, when the interface base is
// laid out before the component, so -1 would not do.
constexpr ptrdiff_t kNoHandler = std::numeric_limits<ptrdiff_t>::min();

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

// A layer outside 0 to 31 is in no mask, not even kAllLayers; the range test also keeps the shift
// defined.
bool inMask(const Collider2D* c, uint32_t mask) {
    int layer = c->gameObject()->layer();
    return layer >= 0 && layer < PhysicsLayers::kCount && (mask >> layer & 1u) != 0;
}

// Layers outside the table share one extra bucket, 32, which meets() lets meet everything.
int bucketOf(int layer) { return layer >= 0 && layer < PhysicsLayers::kCount ? layer : PhysicsLayers::kCount; }

// b2TestOverlap of two circles without the general distance search, in the same arithmetic:
// the search ends at once on the two centres, and the radii come off the distance between them.
bool circlesOverlap(const b2CircleShape& a, const b2Transform& xa, const b2CircleShape& b, const b2Transform& xb) {
    const float d = b2Distance(b2Mul(xa, a.m_p), b2Mul(xb, b.m_p));
    const float radii = a.m_radius + b.m_radius;
    // Two radii of 0.5 with centres exactly 1 apart overlap here; beyond that, a gap still counts
    // as touching until it reaches ten epsilons.
    if (!(d > radii && d > b2_epsilon)) return true;
    return d - radii < 10.0f * b2_epsilon;
}

// Taken when an event is recorded, so dispatch() can look the pair up even after a collider has
// been freed.
uint64_t objectKey(const Collider2D* c) { return uint64_t(c->objectSlot()) << 32 | c->objectGeneration(); }

} // namespace

// Passes Box2D's contact changes to the event list and does nothing else, as they can arrive in
// the middle of a step. EndContact also comes from DestroyBody and DestroyFixture, which is how
// removals and rebuilds report their partings.
class PhysicsWorld::Listener : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld& w) : world(w) {}
    void BeginContact(b2Contact* c) override { world.record(c->GetFixtureA(), c->GetFixtureB(), true); }
    void EndContact(b2Contact* c) override { world.record(c->GetFixtureA(), c->GetFixtureB(), false); }
    PhysicsWorld& world;
};

// Box2D makes contacts only where a dynamic body takes part; the pairs it finds are asked here,
// reading only what the step's sync left in the colliders: the layers and the matrix as they
// were when it began.
class PhysicsWorld::Filter : public b2ContactFilter {
public:
    explicit Filter(PhysicsWorld& w) : world(w) {}
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider2D* a = colliderOf(fa);
        Collider2D* b = colliderOf(fb);
        // Each collider has a body of its own, so Box2D alone would let two colliders of one
        // object collide.
        if (!a || !b || a->gameObject() == b->gameObject()) return false;
        return world.meets(bucketOf(a->layer_), bucketOf(b->layer_));
    }
    PhysicsWorld& world;
};

class PhysicsWorld::Raycaster : public IPointerRaycaster {
public:
    explicit Raycaster(PhysicsWorld& w) : world(w) {}
    int raycastPriority() const override { return PointerRouter::kWorldPriority; }
    bool raycast(Vec2 screenPoint, PointerHit& hit) override {
        Camera* camera = Camera::main();
        if (!camera) return false;
        Vec3 at = camera->screenToWorld(screenPoint);
        // The mask is 0xfffffffb, every layer but 2. The topmost collider under the point takes
        // the hit.
        Collider2D* c = world.overlapPoint(at.xy(), PhysicsLayers::kAllLayers & ~(1u << PhysicsLayers::kIgnoreRaycast));
        if (!c) return false;
        hit.object = c->gameObject();
        hit.worldPosition = at;
        return true;
    }
    PhysicsWorld& world;
};

PhysicsWorld& PhysicsWorld::instance() {
    if (PhysicsWorld* w = gWorld.current()) return *w;
    PhysicsWorld& w = gWorld.getOrMake(
        Engine::Phase::Physics, Engine::Order::Physics,
        [] { return std::shared_ptr<PhysicsWorld>(new PhysicsWorld()); },
        [](PhysicsWorld& world, float) { world.advance(Time::deltaTime()); });
    // Reached only when the world has just been made, so the raycaster is added once; the
    // destructor removes it again.
    PointerRouter::addRaycaster(w.raycaster_.get());
    return w;
}

// Unlike instance(), this never makes a world, so a collider that is going away can ask without
// creating one.
bool PhysicsWorld::exists() { return gWorld.current() != nullptr; }

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))), listener_(std::make_unique<Listener>(*this)),
      filter_(std::make_unique<Filter>(*this)), raycaster_(std::make_unique<Raycaster>(*this)) {
    // Kinematic bodies are placed by hand, not moved by the solver: a body asleep on one would
    // not wake when it goes.
    world_->SetAllowSleeping(false);
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(filter_.get());
}

PhysicsWorld::~PhysicsWorld() {
    PointerRouter::removeRaycaster(raycaster_.get());
    // Colliders may outlive the world. With listed_ cleared their destructors leave it alone, and
    // no body pointer is left into the freed Box2D world.
    for (Collider2D* c : colliders_) {
        c->body_ = nullptr;
        c->listed_ = false;
        c->swept_ = false;
    }
    world_->SetContactListener(nullptr);
}

Vec2 PhysicsWorld::gravity() const { return fromB2(world_->GetGravity()); }
void PhysicsWorld::setGravity(Vec2 g) { world_->SetGravity(toB2(g)); }

Collider2D* PhysicsWorld::colliderOf(const b2Fixture* f) {
    return f ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

// Reads the copy made by readMatrix(), not the live table. One row is enough because the matrix is
// symmetrical.
bool PhysicsWorld::meets(int bucketA, int bucketB) const {
    if (bucketA >= PhysicsLayers::kCount || bucketB >= PhysicsLayers::kCount) return true;
    return (ignored_[size_t(bucketA)] >> bucketB & 1u) == 0;
}

void PhysicsWorld::addCollider(Collider2D* c) {
    if (c->listed_) return;
    // Box2D makes and destroys no bodies while its world is locked. Handlers may still switch
    // colliders, because dispatch() runs outside the step.
    KELDO_ASSERT(!world_->IsLocked(), "colliders are not switched on inside a physics step");
    colliders_.push_back(c);
    c->listed_ = true;
    // Orders only grow, so they identify a collider in the pair lists as well as deciding which is
    // on top. They must be above 0: the pair index uses 0 for a free slot.
    c->order_ = nextOrder_++;
    c->shapeDirty_ = true;
    bool dynamic = wantsDynamic(*c);
    if (dynamic && !mirrors_) {
        // The first body physics moves: the others become bodies it can hit.
        mirrors_ = true;
        // The others keep the kind they have; with mirrors_ now set, this sync gives them
        // kinematic bodies.
        for (Collider2D* other : colliders_)
            if (other != c) sync(*other, other->dynamic_);
    }
    sync(*c, dynamic);
}

// Takes a collider out of the pair search and out of Box2D, then tells the exits. Both ways of
// leaving append end events, so the fields are cleared and the muting is done before any handler
// runs.
void PhysicsWorld::removeCollider(Collider2D* c, bool dispatchExits, bool ownSideHears) {
    if (!c->listed_) {
        c->body_ = nullptr;
        return;
    }
    KELDO_ASSERT(!world_->IsLocked(), "colliders are not switched off inside a physics step");
    colliders_.erase(std::find(colliders_.begin(), colliders_.end(), c));
    c->listed_ = false;
    // Events from this index on belong to this removal; only those may be muted, not ones already
    // waiting.
    size_t first = events_.size();
    leaveSweep(*c, false);                       // reports the touching pairs as ended
    if (c->body_) world_->DestroyBody(c->body_); // so does Box2D for its contacts
    c->body_ = nullptr;
    if (c->dynamic_) --dynamicCount_;
    c->dynamic_ = false;
    if (!ownSideHears)
        for (size_t i = first; i < events_.size(); ++i) {
            if (events_[i].a == c) events_[i].muteA = true;
            if (events_[i].b == c) events_[i].muteB = true;
        }
    // When a handler made this removal, the call returns at once and the dispatch already running
    // reaches the new events.
    if (dispatchExits) dispatch();
}

// Out of the pair search, its touching pairs ended. `asRebuild`: it moves over to Box2D,
// which reports the pairs again if they still touch.
void PhysicsWorld::leaveSweep(Collider2D& c, bool asRebuild) {
    if (!c.swept_) return;
    c.swept_ = false;
    // Erased in place rather than swapped with the last one: the proxies stay nearly sorted, which
    // the insertion sort relies on for speed.
    proxies_.erase(std::find_if(proxies_.begin(), proxies_.end(), [&](const Proxy& p) { return p.collider == &c; }));
    // remove_if asks once for each pair, so each ending is recorded once, and it keeps the rest in
    // order for the merge in findPairs().
    auto last = std::remove_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) {
        if (p.lo != &c && p.hi != &c) return false;
        record(p.lo, p.hi, p.trigger, false, asRebuild);
        return true;
    });
    pairs_.erase(last, pairs_.end());
}

// A disabled or non-dynamic Rigidbody2D counts like none: the collider is then placed by its
// transform.
bool PhysicsWorld::wantsDynamic(const Collider2D& c) {
    Rigidbody2D* rb = c.attachedRigidbody();
    return rb && rb->isActiveAndEnabled() && rb->bodyType() == Rigidbody2D::BodyType::Dynamic;
}

// Brings one collider in line with its transform: remakes the shape if needed, moves the collider
// between the pair search and Box2D, makes, replaces or drops its body, and writes place and
// settings to it. `dynamic` requires an attached Rigidbody2D, whose settings are read near the
// end.
void PhysicsWorld::sync(Collider2D& c, bool dynamic) {
    Transform* t = c.transform();
    Vec3 position = t->position();
    float degrees = t->rotation().zAngle();
    Vec3 s = t->lossyScale();
    Vec2 scale{s.x, s.y};
    Rigidbody2D* rb = dynamic ? c.attachedRigidbody() : nullptr;

    bool reshaped = false;
    if (c.shapeDirty_ || !c.shape_ || scale.x != c.builtScale_.x || scale.y != c.builtScale_.y) {
        c.buildShape(c.shape_, scale);
        // Anything that is not a circle is taken for a polygon, here and in touching(); another
        // shape type needs a branch in both.
        if (c.shape_->GetType() == b2Shape::e_circle) {
            const auto& circle = static_cast<const b2CircleShape&>(*c.shape_);
            c.centre_ = fromB2(circle.m_p);
            c.reach_ = circle.m_radius;
        } else {
            const auto& polygon = static_cast<const b2PolygonShape&>(*c.shape_);
            c.centre_ = fromB2(polygon.m_centroid);
            float farthest = 0;
            // The farthest corner sets the reach, so it holds at every angle: a box with half
            // extents 3 and 4 reaches 5, plus the polygon's skin radius.
            for (int i = 0; i < polygon.m_count; ++i)
                farthest = std::max(farthest, (polygon.m_vertices[i] - polygon.m_centroid).Length());
            c.reach_ = farthest + polygon.m_radius;
        }
        c.builtScale_ = scale;
        c.shapeDirty_ = false;
        reshaped = true;
    }
    // The filter and the pair search read this copy, so a step sees one layer per collider
    // throughout.
    c.layer_ = c.gameObject()->layer();
    c.at_ = position.xy();
    float radians = degrees * Mathf::Deg2Rad;
    // Sine and cosine are worked out only when the angle changed. writeBack() sets all three
    // together, so they keep matching.
    if (radians != c.radians_) {
        c.radians_ = radians;
        c.cos_ = std::cos(radians);
        c.sin_ = std::sin(radians);
    }

    if (dynamic)
        leaveSweep(c, true);
    else if (!c.swept_) {
        c.swept_ = true;
        // The empty box is filled in by the next findPairs(), before anything is sorted or
        // compared.
        proxies_.push_back({0, 0, 0, 0, &c, 0});
    }

    // The body it needs: dynamic, kinematic for the dynamic ones to hit, or none.
    b2BodyType wanted = dynamic ? b2_dynamicBody : b2_kinematicBody;
    // Without a dynamic collider nothing needs a body, and the pair search does all the work.
    bool needsBody = dynamic || mirrors_;
    if (c.body_ && (!needsBody || c.body_->GetType() != wanted)) {
        // DestroyBody reports the ends of its contacts while this is set. dispatch() drops such an
        // end if the shapes still overlap, so handlers hear no false exit and enter.
        rebuilding_ = true; // what still touches is told again by whoever finds it next
        world_->DestroyBody(c.body_);
        rebuilding_ = false;
        c.body_ = nullptr;
    }
    if (c.dynamic_ != dynamic) {
        dynamicCount_ += dynamic ? 1 : -1;
        c.dynamic_ = dynamic;
        // NaN equals no number, so a place remembered from before the change cannot pass for the
        // current one.
        c.syncedPosition_ = {NAN, NAN};
    }
    if (!needsBody) return;

    if (!c.body_) {
        b2BodyDef def;
        def.type = wanted;
        def.position = toB2(position.xy());
        def.angle = radians;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        c.body_ = world_->CreateBody(&def);
        // A new body has no fixture yet.
        reshaped = true;
    }
    b2Body* body = c.body_;

    b2Fixture* fixture = body->GetFixtureList();
    // Box2D copies the shape into the fixture, so a remade shape has no effect until the fixture
    // is replaced.
    if (reshaped || !fixture) {
        // Ends caused by a new shape are provisional, but a changed trigger setting is a real end:
        // the old kind of contact must exit before the new kind enters.
        rebuilding_ = !(fixture && fixture->IsSensor() != c.trigger_);
        while (b2Fixture* f = body->GetFixtureList()) body->DestroyFixture(f);
        rebuilding_ = false;
        b2FixtureDef def;
        def.isSensor = c.trigger_;
        // Density 1 makes a body's mass its area: a 2 by 3 box weighs 6.
        def.density = 1;
        def.friction = 0.2f;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        def.shape = c.shape_.get();
        body->CreateFixture(&def);
    }

    if (dynamic) {
        body->SetGravityScale(rb->gravityScale());
        body->SetFixedRotation(rb->freezeRotation());
        // The body is moved only when the transform differs from what writeBack() left. Setting it
        // every time would feed the rounding of the trip through degrees back into the simulation.
        if (position.xy() != c.syncedPosition_ || degrees != c.syncedAngle_)
            body->SetTransform(toB2(position.xy()), radians);
        // A velocity set by the game is handed over once; after that the solver's own value
        // stands.
        if (rb->velocityPending_) {
            body->SetLinearVelocity(toB2(rb->velocity_));
            rb->velocityPending_ = false;
        }
    } else {
        // The solver does not move this body, so its own place can be compared with the transform
        // directly.
        b2Vec2 at = body->GetPosition();
        if (at.x != position.x || at.y != position.y || body->GetAngle() != radians)
            body->SetTransform(toB2(position.xy()), radians);
    }
    c.syncedPosition_ = position.xy();
    c.syncedAngle_ = degrees;
}

// Steps and queries both start here, so a query sees transforms moved since the last step. Bodies
// replaced on the way may queue ends, which wait for the next dispatch().
void PhysicsWorld::syncAll() {
    // Whether any body is dynamic decides first whether the others need bodies to be hit.
    bool anyDynamic = false;
    for (Collider2D* c : colliders_) {
        c->wantsDynamic_ = wantsDynamic(*c);
        anyDynamic = anyDynamic || c->wantsDynamic_;
    }
    mirrors_ = anyDynamic;
    for (Collider2D* c : colliders_) sync(*c, c->wantsDynamic_);
}

// Copied once per step, so the pair search and Box2D's filter decide by the same matrix.
void PhysicsWorld::readMatrix() {
    for (int layer = 0; layer < PhysicsLayers::kCount; ++layer)
        ignored_[size_t(layer)] = PhysicsLayers::ignoredBy(layer);
}

// Puts the places the solver found into the transforms and into the copies that queries read. Only
// dynamic colliders are touched.
void PhysicsWorld::writeBack() {
    if (dynamicCount_ == 0) return;
    for (Collider2D* c : colliders_) {
        if (!c->dynamic_ || !c->body_) continue;
        Transform* t = c->transform();
        b2Vec2 p = c->body_->GetPosition();
        t->setPosition({p.x, p.y, t->position().z});
        // With rotation frozen the transform's own rotation is left whole; fromZ would drop any x
        // or y tilt.
        if (!c->body_->IsFixedRotation()) t->setRotation(Quat::fromZ(c->body_->GetAngle() / Mathf::Deg2Rad));
        // Read back from the transform rather than taken from the body: the next sync compares
        // against exactly these numbers, and any rounding in between would look like a move by the
        // game.
        c->syncedPosition_ = t->position().xy();
        c->syncedAngle_ = t->rotation().zAngle();
        c->at_ = fromB2(p);
        c->radians_ = c->body_->GetAngle();
        c->cos_ = c->body_->GetTransform().q.c;
        c->sin_ = c->body_->GetTransform().q.s;
    }
}

// The order matters: the pair search needs synced shapes and the fresh matrix, Box2D needs the
// bodies in place, and only then are there results to write back.
void PhysicsWorld::step(float dt) {
    syncAll();
    readMatrix();
    findPairs();
    // An empty Box2D world has nothing to step (and would still read its timers).
    if (world_->GetBodyCount() > 0) world_->Step(dt, 8, 3);
    writeBack();
}

// Turns uneven frame times into fixed steps and carries the rest over. With a step of 1/60 s, a
// frame of 1/40 s runs one step and leaves 1/120 s; a second such frame then runs two.
void PhysicsWorld::advance(float scaledDt) {
    accumulator_ += scaledDt;
    int steps = 0;
    // The tolerance keeps 60 frames of 1/60 s at 60 steps despite float rounding.
    while (accumulator_ >= kFixedStep - 1e-5f && steps < kMaxStepsPerFrame) {
        step(kFixedStep);
        accumulator_ -= kFixedStep;
        ++steps;
    }
    // More than a step left means the limit was reached. The backlog is dropped, so a long stall
    // slows the simulation instead of making later frames catch up.
    if (accumulator_ >= kFixedStep) accumulator_ = 0;
    // The tolerance can take a step slightly early and leave the sum just below 0.
    if (accumulator_ < 0) accumulator_ = 0;
    // Once per frame, after all its steps: a pair that met and parted in between is still told
    // both, in order.
    dispatch();
}

// Steps by exactly `dt`, outside the fixed-step accumulator. At 0 or below it only hands out
// waiting events.
void PhysicsWorld::simulate(float dt) {
    if (dt > 0) step(dt);
    dispatch();
}

// Works on the shapes and places left by the last sync. Both shapes must exist.
bool PhysicsWorld::touching(const Collider2D& a, const Collider2D& b, bool trigger) {
    const b2Shape* sa = a.shape_.get();
    const b2Shape* sb = b.shape_.get();
    const b2Transform xa = a.placement(), xb = b.placement();
    const bool circleA = sa->GetType() == b2Shape::e_circle, circleB = sb->GetType() == b2Shape::e_circle;
    // As Box2D's contacts decide: a sensor by the shapes' overlap, a solid pair by its manifold.
    if (trigger)
        return circleA && circleB ? circlesOverlap(*static_cast<const b2CircleShape*>(sa), xa,
                                                   *static_cast<const b2CircleShape*>(sb), xb)
                                  : b2TestOverlap(sa, 0, sb, 0, xa, xb);
    // Only the number of contact points is used, so the shapes can be swapped to put the polygon
    // first, as the mixed test requires.
    b2Manifold m;
    if (circleA && circleB)
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(sa), xa, static_cast<const b2CircleShape*>(sb), xb);
    else if (circleB)
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(sa), xa, static_cast<const b2CircleShape*>(sb),
                                  xb);
    else if (circleA)
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(sb), xb, static_cast<const b2CircleShape*>(sa),
                                  xa);
    else
        b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(sa), xa, static_cast<const b2PolygonShape*>(sb), xb);
    return m.pointCount > 0;
}

// Finds what changed between transform-placed colliders: refreshes and sorts their boxes, ends the
// pairs that parted, then sweeps for new ones. Ended pairs go before the index is built, so a pair
// whose trigger setting changed can be found again in the same pass.
void PhysicsWorld::findPairs() {
    // The boxes as synced, kept in order by an insertion sort: between steps little moves.
    // Each box holds the circle around its shape, a little wider: the shape tests count shapes
    // a hair apart as touching, and the box must never be the narrower test.
    for (Proxy& p : proxies_) {
        const Collider2D& c = *p.collider;
        // The shape's centre turned by the collider's angle and moved to its place. Scale is
        // already in the centre.
        const float x = c.cos_ * c.centre_.x - c.sin_ * c.centre_.y + c.at_.x;
        const float y = c.sin_ * c.centre_.x + c.cos_ * c.centre_.y + c.at_.y;
        const float r = c.reach_ + b2_linearSlop;
        p.minX = x - r;
        p.maxX = x + r;
        p.minY = y - r;
        p.maxY = y + r;
        p.bucket = bucketOf(c.layer_);
    }
    // Grouping by bucket gives each layer one unbroken run, sorted by left edge. The switch-on
    // order settles ties, so the result does not depend on the earlier order.
    auto before = [](const Proxy& a, const Proxy& b) {
        if (a.bucket != b.bucket) return a.bucket < b.bucket;
        if (a.minX != b.minX) return a.minX < b.minX;
        return a.collider->order_ < b.collider->order_;
    };
    for (size_t i = 1; i < proxies_.size(); ++i) {
        // Already in place, the common case: one comparison and no copying.
        if (!before(proxies_[i], proxies_[i - 1])) continue;
        Proxy moving = proxies_[i];
        size_t j = i;
        for (; j > 0 && before(moving, proxies_[j - 1]); --j) proxies_[j] = proxies_[j - 1];
        proxies_[j] = moving;
    }

    // The pairs that touched: still touching, or parted. One whose trigger setting changed ends
    // here and is found again below as the other kind.
    auto parted = std::remove_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) {
        // The layer matrix is not asked here: a pair that already touches stays until it parts,
        // even if its layers now ignore each other.
        bool trigger = p.lo->trigger_ || p.hi->trigger_;
        if (trigger == p.trigger && touching(*p.lo, *p.hi, trigger)) return false;
        record(p.lo, p.hi, p.trigger, false, false);
        return true;
    });
    pairs_.erase(parted, pairs_.end());

    // New pairs, only between layers that meet.
    indexPairs();
    fresh_.clear();
    // One start for each of the 33 buckets and a closing end. An empty bucket starts where the
    // next one does: buckets 0, 0 and 5 give start[0] = 0, start[1] to start[5] = 2, and 3 from
    // there on.
    std::array<size_t, PhysicsLayers::kCount + 2> start{};
    {
        size_t i = 0;
        for (int bucket = 0; bucket <= PhysicsLayers::kCount; ++bucket) {
            start[size_t(bucket)] = i;
            while (i < proxies_.size() && proxies_[i].bucket == bucket) ++i;
        }
        start[PhysicsLayers::kCount + 1] = i;
    }
    for (int a = 0; a <= PhysicsLayers::kCount; ++a) {
        size_t aBegin = start[size_t(a)], aEnd = start[size_t(a) + 1];
        if (aBegin == aEnd) continue;
        if (meets(a, a)) sweepWithin(aBegin, aEnd);
        // Starting above a visits each two different layers once.
        for (int b = a + 1; b <= PhysicsLayers::kCount; ++b) {
            size_t bBegin = start[size_t(b)], bEnd = start[size_t(b) + 1];
            if (bBegin != bEnd && meets(a, b)) sweep(aBegin, aEnd, bBegin, bEnd);
        }
    }
    if (fresh_.empty()) return;
    // The merge needs both lists sorted; pairs_ still is, as the removals kept its order.
    std::sort(fresh_.begin(), fresh_.end());
    for (const Pair& p : fresh_) record(p.lo, p.hi, p.trigger, true, false);
    // Merged into a kept list rather than in place: an in-place merge takes a fresh buffer.
    merged_.resize(pairs_.size() + fresh_.size());
    std::merge(pairs_.begin(), pairs_.end(), fresh_.begin(), fresh_.end(), merged_.begin());
    // The old list's storage stays in merged_ for the next time.
    pairs_.swap(merged_);
}

void PhysicsWorld::sweepWithin(size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
        const Proxy& a = proxies_[i];
        // Sorted left edges allow an early stop: with x spans 0 to 2, 1 to 3 and 4 to 5, the first
        // box tests the second and stops at the third.
        for (size_t j = i + 1; j < end && proxies_[j].minX <= a.maxX; ++j) {
            const Proxy& b = proxies_[j];
            if (a.minY <= b.maxY && b.minY <= a.maxY) consider(a.collider, b.collider);
        }
    }
}

// Both runs are in order of their left edges: whichever of the two next comes first meets the
// ones of the other run that start within its reach.
void PhysicsWorld::sweep(size_t aBegin, size_t aEnd, size_t bBegin, size_t bEnd) {
    size_t i = aBegin, j = bBegin;
    while (i < aEnd && j < bEnd) {
        // Each box is used up once and looks only at boxes not yet used in the other run, so no
        // pair is missed or found twice. With a at 0 to 3 and 5 to 6, and b at 1 to 2 and 2 to 7,
        // the first a meets both b, and the second b later meets the second a. On equal edges a
        // goes first and still sees that b.
        if (proxies_[i].minX <= proxies_[j].minX) {
            const Proxy& a = proxies_[i++];
            for (size_t k = j; k < bEnd && proxies_[k].minX <= a.maxX; ++k) {
                const Proxy& b = proxies_[k];
                if (a.minY <= b.maxY && b.minY <= a.maxY) consider(a.collider, b.collider);
            }
        } else {
            const Proxy& b = proxies_[j++];
            for (size_t k = i; k < aEnd && proxies_[k].minX <= b.maxX; ++k) {
                const Proxy& a = proxies_[k];
                if (a.minY <= b.maxY && b.minY <= a.maxY) consider(a.collider, b.collider);
            }
        }
    }
}

void PhysicsWorld::consider(Collider2D* a, Collider2D* b) {
    if (a->gameObject() == b->gameObject()) return;
    // The one switched on earlier comes first, so a pair has a single form for the index and the
    // sorted list.
    if (b->order_ < a->order_) std::swap(a, b);
    Pair pair{a->order_, b->order_, a, b, a->trigger_ || b->trigger_};
    // Pairs from earlier steps were already tested above, so the costly shape test is spared.
    if (wasTouching(pair.loOrder, pair.hiOrder)) return;
    if (touching(*a, *b, pair.trigger)) fresh_.push_back(pair);
}

namespace {
// Multiplying spreads small, neighbouring orders over the high bits, and the shift picks from
// those. `mask` must be a power of two less one.
size_t slotOf(uint64_t lo, uint64_t hi, size_t mask) {
    uint64_t h = lo * 0x9E3779B97F4A7C15ull ^ hi * 0xC2B2AE3D27D4EB4Full;
    return size_t(h >> 29) & mask;
}
} // namespace

// Builds an open-addressed hash table of the touching pairs, at most half full: 100 pairs get 256
// slots. Its storage is kept between steps unless it is too small or more than eight times what is
// needed.
void PhysicsWorld::indexPairs() {
    size_t want = 64;
    while (want < pairs_.size() * 2) want <<= 1;
    if (pairIndex_.size() < want || pairIndex_.size() > want * 8)
        pairIndex_.assign(want, {0, 0});
    else
        std::fill(pairIndex_.begin(), pairIndex_.end(), std::array<uint64_t, 2>{0, 0});
    const size_t mask = pairIndex_.size() - 1;
    for (const Pair& p : pairs_) {
        size_t i = slotOf(p.loOrder, p.hiOrder, mask);
        while (pairIndex_[i][0] != 0) i = (i + 1) & mask;
        // An entry's first order doubles as its in-use mark, so the lower order of a pair must not
        // be 0.
        pairIndex_[i] = {p.loOrder, p.hiOrder};
    }
}

// Valid only after indexPairs() for the current list. The search always ends, because at least
// half of the slots are free.
bool PhysicsWorld::wasTouching(uint64_t loOrder, uint64_t hiOrder) const {
    const size_t mask = pairIndex_.size() - 1;
    for (size_t i = slotOf(loOrder, hiOrder, mask);; i = (i + 1) & mask) {
        if (pairIndex_[i][0] == 0) return false;
        if (pairIndex_[i][0] == loOrder && pairIndex_[i][1] == hiOrder) return true;
    }
}

void PhysicsWorld::record(b2Fixture* fa, b2Fixture* fb, bool begin) {
    Collider2D* a = colliderOf(fa);
    Collider2D* b = colliderOf(fb);
    if (!a || !b) return;
    // The kind is read from the fixtures, not from trigger_: they still hold the setting the
    // contact began with, while the collider's may have changed already.
    record(a, b, fa->IsSensor() || fb->IsSensor(), begin, rebuilding_);
}

void PhysicsWorld::record(Collider2D* a, Collider2D* b, bool trigger, bool begin, bool rebuild) {
    uint64_t ka = objectKey(a), kb = objectKey(b);
    // The lower key goes first, so an end matches its begin whichever way round the two are
    // reported. The trigger flag is part of the key: a trigger contact and a solid one of the same
    // pair are separate entries.
    events_.push_back({a, b, {std::min(ka, kb), std::max(ka, kb), trigger}, begin, trigger, rebuild});
}

bool PhysicsWorld::shapesOverlap(Collider2D* a, Collider2D* b) {
    if (!a || !b || !a->listed_ || !b->listed_ || !a->shape_ || !b->shape_) return false;
    return b2TestOverlap(a->shape_.get(), 0, b->shape_.get(), 0, a->placement(), b->placement());
}

// Compares queued events with touching_, the sorted keys of pairs already told, and calls handlers
// only for real changes. Thus a repeated enter, or an exit without an enter, is never delivered.
void PhysicsWorld::dispatch() {
    if (dispatching_) return; // the running dispatch reaches events added by its handlers
    dispatching_ = true;
    for (size_t i = 0; i < events_.size(); ++i) {
        // A copy, since handlers may append events and move the list's storage. The loop reads the
        // size anew each time for the same reason.
        ContactEvent e = events_[i];
        auto at = std::lower_bound(touching_.begin(), touching_.end(), e.key);
        const bool known = at != touching_.end() && *at == e.key;
        if (e.begin) {
            Collider2D* a = e.a.get();
            Collider2D* b = e.b.get();
            // If either one has gone or been switched off since, the enter is dropped, and the
            // matching end is later skipped as unknown.
            if (!a || !b || !a->listed_ || !b->listed_) continue;
            if (known) continue;
            touching_.insert(at, e.key);
            deliver(a, e.b.get(), true, e.trigger);
            // Both are looked up again, as the first side's handlers may have freed either one.
            deliver(e.b.get(), e.a.get(), true, e.trigger);
        } else {
            // A resized box that still touches yields an end and perhaps a new begin. The end
            // stops here and the key stays, so the begin is skipped as known and handlers hear
            // nothing.
            if (e.rebuild && shapesOverlap(e.a.get(), e.b.get())) continue;
            if (!known) continue;
            touching_.erase(at);
            if (!e.muteA) deliver(e.a.get(), e.b.get(), false, e.trigger);
            if (!e.muteB) deliver(e.b.get(), e.a.get(), false, e.trigger);
        }
    }
    events_.clear();
    dispatching_ = false;
}

// The call-in interface of a component by its type, found once per type.
IContactHandler2D* PhysicsWorld::handlerOf(Component* c) {
    // Keyed by the object's actual type, for which the interface sits at a fixed distance from the
    // component. The slower dynamic_cast therefore runs once per type.
    auto [it, added] = handlerOffsets_.try_emplace(&typeid(*c), kNoHandler);
    if (added)
        if (auto* h = dynamic_cast<IContactHandler2D*>(c))
            it->second = reinterpret_cast<char*>(h) - reinterpret_cast<char*>(c);
    if (it->second == kNoHandler) return nullptr;
    return reinterpret_cast<IContactHandler2D*>(reinterpret_cast<char*>(c) + it->second);
}

void PhysicsWorld::deliver(Collider2D* self, Collider2D* other, bool enter, bool trigger) {
    if (!self) return;
    GameObject* g = self->gameObject();
    if (!g || g->isDestroyed() || !g->activeInHierarchy()) return;
    // The handlers are taken before any runs, so one added or removed by a call-in does not
    // change who hears this event. A call-in may reach here again: the list is a stack.
    const size_t first = handlers_.size();
    for (const auto& c : g->components())
        if (!c->isDestroyed())
            if (IContactHandler2D* h = handlerOf(c.get())) handlers_.push_back({Ref<Component>(c.get()), h});
    // Handlers may free the other collider; those called afterwards then get null instead of a
    // stale pointer.
    Ref<Collider2D> otherRef(other);
    // By index, because a nested delivery can grow the list and move its storage.
    for (size_t i = first; i < handlers_.size(); ++i) {
        Component* c = handlers_[i].component.get();
        // Checked again before each call, since an earlier handler may have destroyed or
        // deactivated this one.
        if (!c || c->isDestroyed() || !c->gameObject()->activeInHierarchy()) continue;
        IContactHandler2D* h = handlers_[i].handler;
        Collider2D* o = otherRef.get();
        try {
            if (trigger)
                enter ? h->onTriggerEnter2D(o) : h->onTriggerExit2D(o);
            else
                enter ? h->onCollisionEnter2D(o) : h->onCollisionExit2D(o);
        } catch (const std::exception& ex) {
            Log::error(str("a contact handler on '", g->name(), "' threw: ", ex.what()));
        }
    }
    // Cut back to the length found on entry, which leaves the entries of an outer delivery in
    // place.
    handlers_.resize(first);
}

// Smaller z comes first, so 0 lies above 5; at equal z the one switched on later wins.
void PhysicsWorld::sortTopmost(std::vector<Collider2D*>& list) const {
    std::stable_sort(list.begin(), list.end(), [](Collider2D* a, Collider2D* b) {
        float za = a->transform()->position().z, zb = b->transform()->position().z;
        if (za != zb) return za < zb;
        return a->order_ > b->order_;
    });
}

std::vector<Collider2D*> PhysicsWorld::overlapPointAll(Vec2 point, uint32_t layerMask) {
    // After this every listed collider has a shape, so the tests need no null check.
    syncAll();
    std::vector<Collider2D*> found;
    b2Vec2 p = toB2(point);
    for (Collider2D* c : colliders_)
        if (inMask(c, layerMask) && c->shape_->TestPoint(c->placement(), p)) found.push_back(c);
    sortTopmost(found);
    return found;
}

Collider2D* PhysicsWorld::overlapPoint(Vec2 point, uint32_t layerMask) {
    auto all = overlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld::overlapCircleAll(Vec2 center, float radius, uint32_t layerMask) {
    // Also refuses NaN.
    if (!(radius > 0)) return {};
    syncAll();
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at(toB2(center), b2Rot(0));
    std::vector<Collider2D*> found;
    for (Collider2D* c : colliders_)
        if (inMask(c, layerMask) && b2TestOverlap(&circle, 0, c->shape_.get(), 0, at, c->placement()))
            found.push_back(c);
    sortTopmost(found);
    return found;
}

Collider2D* PhysicsWorld::overlapCircle(Vec2 center, float radius, uint32_t layerMask) {
    auto all = overlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

// Returns the nearest hit along the ray. The direction may have any length: (0, 5) with distance
// 10 looks 10 units up, and a hit at fraction 0.25 is 2.5 away. A zero direction, a negative
// distance or NaN gives an empty result.
RaycastHit2D PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    float length = direction.length();
    if (!(length > 0) || !(distance >= 0)) return {};
    Vec2 unit{direction.x / length, direction.y / length};
    // A ray cast against a shape misses it from inside.
    if (Collider2D* inside = overlapPoint(origin, layerMask)) return {inside, origin, -unit, 0};
    if (distance == 0) return {};
    // Keeps an infinite distance usable: 0 times infinity would put NaN into the end point.
    float reach = std::min(distance, 1e6f);

    b2RayCastInput input;
    input.p1 = toB2(origin);
    input.p2 = toB2(origin + Vec2{unit.x * reach, unit.y * reach});
    input.maxFraction = 1;
    RaycastHit2D hit;
    // Above any possible fraction, which is at most 1, so the first hit is always taken.
    float nearest = 2;
    for (Collider2D* c : colliders_) {
        if (!inMask(c, layerMask)) continue;
        b2RayCastOutput out;
        // Strictly nearer: at equal fractions the collider listed first is kept.
        if (!c->shape_->RayCast(&out, input, c->placement(), 0) || !(out.fraction < nearest)) continue;
        nearest = out.fraction;
        hit = {c, fromB2((1.0f - out.fraction) * input.p1 + out.fraction * input.p2), fromB2(out.normal), 0};
    }
    if (hit.collider) hit.distance = nearest * reach;
    return hit;
}

} // namespace Keldo::Engine
