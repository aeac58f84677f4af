#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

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

// Transform-driven bodies are dynamic in Box2D (it makes no contacts between two kinematic
// bodies), pinned to their transforms each step and heavy enough not to yield to real ones.
constexpr float kPinnedMass = 1e6f;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

bool inMask(const Collider2D* c, uint32_t mask) {
    int layer = c->gameObject()->layer();
    return layer >= 0 && layer < PhysicsLayers::kCount && (mask >> layer & 1u) != 0;
}

} // namespace

class PhysicsWorld::Listener : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld& w) : world(w) {}
    void BeginContact(b2Contact* c) override { world.record(c->GetFixtureA(), c->GetFixtureB(), true); }
    void EndContact(b2Contact* c) override { world.record(c->GetFixtureA(), c->GetFixtureB(), false); }
    PhysicsWorld& world;
};

// Runs for every pair of overlapping bodies a step finds, so it reads only what the step's sync
// left in the colliders and the world: the layers and the matrix as they were when it began.
class PhysicsWorld::Filter : public b2ContactFilter {
public:
    explicit Filter(PhysicsWorld& w) : world(w) {}
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider2D* a = colliderOf(fa);
        Collider2D* b = colliderOf(fb);
        if (!a || !b || a->gameObject() == b->gameObject()) return false;
        const int la = a->layer_, lb = b->layer_;
        if (la < 0 || la >= PhysicsLayers::kCount || lb < 0 || lb >= PhysicsLayers::kCount) return true;
        return (world.ignored_[size_t(la)] >> lb & 1u) == 0;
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
        Engine::Phase::Physics, Engine::Order::Physics, [] { return std::shared_ptr<PhysicsWorld>(new PhysicsWorld()); },
        [](PhysicsWorld& world, float) { world.advance(Time::deltaTime()); });
    PointerRouter::addRaycaster(w.raycaster_.get());
    return w;
}

bool PhysicsWorld::exists() { return gWorld.current() != nullptr; }

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))), listener_(std::make_unique<Listener>(*this)),
      filter_(std::make_unique<Filter>(*this)), raycaster_(std::make_unique<Raycaster>(*this)) {
    // Pinned bodies never move under the solver, so sleeping would freeze their contacts.
    world_->SetAllowSleeping(false);
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(filter_.get());
}

PhysicsWorld::~PhysicsWorld() {
    PointerRouter::removeRaycaster(raycaster_.get());
    for (Collider2D* c : colliders_) c->body_ = nullptr;
    world_->SetContactListener(nullptr);
}

Vec2 PhysicsWorld::gravity() const { return fromB2(world_->GetGravity()); }
void PhysicsWorld::setGravity(Vec2 g) { world_->SetGravity(toB2(g)); }

Collider2D* PhysicsWorld::colliderOf(const b2Fixture* f) {
    return f ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

void PhysicsWorld::addCollider(Collider2D* c) {
    if (std::find(colliders_.begin(), colliders_.end(), c) != colliders_.end()) return;
    KELDO_ASSERT(!world_->IsLocked(), "colliders are not switched on inside a physics step");
    colliders_.push_back(c);
    c->order_ = nextOrder_++;
    c->shapeDirty_ = true;
    sync(*c);
}

void PhysicsWorld::removeCollider(Collider2D* c, bool dispatchExits, bool ownSideHears) {
    auto it = std::find(colliders_.begin(), colliders_.end(), c);
    if (it == colliders_.end()) {
        c->body_ = nullptr;
        return;
    }
    KELDO_ASSERT(!world_->IsLocked(), "colliders are not switched off inside a physics step");
    colliders_.erase(it);
    size_t first = events_.size();
    if (c->body_) world_->DestroyBody(c->body_); // reports the touching contacts as ended
    c->body_ = nullptr;
    if (!ownSideHears)
        for (size_t i = first; i < events_.size(); ++i) {
            if (events_[i].a == c) events_[i].muteA = true;
            if (events_[i].b == c) events_[i].muteB = true;
        }
    if (dispatchExits) dispatch();
}

void PhysicsWorld::sync(Collider2D& c) {
    Transform* t = c.transform();
    Vec3 position = t->position();
    float degrees = t->rotation().zAngle();
    Vec3 s = t->lossyScale();
    Vec2 scale{s.x, s.y};
    Rigidbody2D* rb = c.attachedRigidbody();
    bool dynamic = rb && rb->isActiveAndEnabled() && rb->bodyType() == Rigidbody2D::BodyType::Dynamic;

    if (!c.body_) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = toB2(position.xy());
        def.angle = degrees * Mathf::Deg2Rad;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        c.body_ = world_->CreateBody(&def);
        c.shapeDirty_ = true;
        c.dynamic_ = !dynamic; // forces the mass set-up below
    }
    b2Body* body = c.body_;

    b2Fixture* fixture = body->GetFixtureList();
    bool triggerChanged = fixture && fixture->IsSensor() != c.trigger_;
    if (c.shapeDirty_ || scale.x != c.builtScale_.x || scale.y != c.builtScale_.y || !fixture) {
        rebuilding_ = !triggerChanged;
        while (b2Fixture* f = body->GetFixtureList()) body->DestroyFixture(f);
        rebuilding_ = false;
        b2FixtureDef def;
        def.isSensor = c.trigger_;
        def.density = 1;
        def.friction = 0.2f;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        c.createFixture(*body, def, scale);
        c.builtScale_ = scale;
        c.shapeDirty_ = false;
        c.dynamic_ = !dynamic;
    }

    if (dynamic) {
        if (!c.dynamic_) {
            body->ResetMassData();
            c.dynamic_ = true;
            c.syncedPosition_ = {NAN, NAN};
        }
        body->SetGravityScale(rb->gravityScale());
        body->SetFixedRotation(rb->freezeRotation());
        if (position.xy() != c.syncedPosition_ || degrees != c.syncedAngle_)
            body->SetTransform(toB2(position.xy()), degrees * Mathf::Deg2Rad);
        if (rb->velocityPending_) {
            body->SetLinearVelocity(toB2(rb->velocity_));
            rb->velocityPending_ = false;
        }
    } else {
        if (c.dynamic_) {
            b2MassData mass{kPinnedMass, b2Vec2(0, 0), 0};
            body->SetFixedRotation(true);
            body->SetMassData(&mass);
            body->SetGravityScale(0);
            c.dynamic_ = false;
        }
        body->SetLinearVelocity(b2Vec2(0, 0));
        body->SetAngularVelocity(0);
        b2Vec2 at = body->GetPosition();
        float turn = std::remainder(body->GetAngle() - degrees * Mathf::Deg2Rad, 2 * Mathf::PI);
        if (at.x != position.x || at.y != position.y || std::fabs(turn) > 1e-6f)
            body->SetTransform(toB2(position.xy()), degrees * Mathf::Deg2Rad);
    }
    c.syncedPosition_ = position.xy();
    c.syncedAngle_ = degrees;
    c.layer_ = c.gameObject()->layer();
}

void PhysicsWorld::syncAll() {
    for (Collider2D* c : colliders_) sync(*c);
}

void PhysicsWorld::readMatrix() {
    for (int layer = 0; layer < PhysicsLayers::kCount; ++layer) ignored_[size_t(layer)] = PhysicsLayers::ignoredBy(layer);
}

void PhysicsWorld::writeBack() {
    for (Collider2D* c : colliders_) {
        if (!c->dynamic_ || !c->body_) continue;
        Transform* t = c->transform();
        b2Vec2 p = c->body_->GetPosition();
        t->setPosition({p.x, p.y, t->position().z});
        if (!c->body_->IsFixedRotation()) t->setRotation(Quat::fromZ(c->body_->GetAngle() / Mathf::Deg2Rad));
        c->syncedPosition_ = t->position().xy();
        c->syncedAngle_ = t->rotation().zAngle();
    }
}

void PhysicsWorld::advance(float scaledDt) {
    accumulator_ += scaledDt;
    int steps = 0;
    // The tolerance keeps 60 frames of 1/60 s at 60 steps despite float rounding.
    while (accumulator_ >= kFixedStep - 1e-5f && steps < kMaxStepsPerFrame) {
        syncAll();
        readMatrix();
        world_->Step(kFixedStep, 8, 3);
        writeBack();
        accumulator_ -= kFixedStep;
        ++steps;
    }
    if (accumulator_ >= kFixedStep) accumulator_ = 0;
    if (accumulator_ < 0) accumulator_ = 0;
    dispatch();
}

void PhysicsWorld::simulate(float dt) {
    if (dt > 0) {
        syncAll();
        readMatrix();
        world_->Step(dt, 8, 3);
        writeBack();
    }
    dispatch();
}

void PhysicsWorld::record(b2Fixture* fa, b2Fixture* fb, bool begin) {
    Collider2D* a = colliderOf(fa);
    Collider2D* b = colliderOf(fb);
    if (!a || !b) return;
    uint64_t ka = uint64_t(a->objectSlot()) << 32 | a->objectGeneration();
    uint64_t kb = uint64_t(b->objectSlot()) << 32 | b->objectGeneration();
    bool trigger = fa->IsSensor() || fb->IsSensor();
    events_.push_back({a, b, {std::min(ka, kb), std::max(ka, kb), trigger}, begin, trigger, rebuilding_});
}

bool PhysicsWorld::shapesOverlap(Collider2D* a, Collider2D* b) {
    if (!a || !b || !a->body_ || !b->body_) return false;
    for (b2Fixture* fa = a->body_->GetFixtureList(); fa; fa = fa->GetNext())
        for (b2Fixture* fb = b->body_->GetFixtureList(); fb; fb = fb->GetNext())
            if (b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, a->body_->GetTransform(), b->body_->GetTransform()))
                return true;
    return false;
}

void PhysicsWorld::dispatch() {
    if (dispatching_) return; // the running dispatch reaches events added by its handlers
    dispatching_ = true;
    for (size_t i = 0; i < events_.size(); ++i) {
        ContactEvent e = events_[i];
        if (e.begin) {
            Collider2D* a = e.a.get();
            Collider2D* b = e.b.get();
            if (!a || !b || !a->body_ || !b->body_) continue;
            if (!touching_.insert(e.key).second) continue;
            deliver(a, e.b.get(), true, e.trigger);
            deliver(e.b.get(), e.a.get(), true, e.trigger);
        } else {
            if (e.rebuild && shapesOverlap(e.a.get(), e.b.get())) continue;
            if (touching_.erase(e.key) == 0) continue;
            if (!e.muteA) deliver(e.a.get(), e.b.get(), false, e.trigger);
            if (!e.muteB) deliver(e.b.get(), e.a.get(), false, e.trigger);
        }
    }
    events_.clear();
    dispatching_ = false;
}

void PhysicsWorld::deliver(Collider2D* self, Collider2D* other, bool enter, bool trigger) {
    if (!self) return;
    GameObject* g = self->gameObject();
    if (!g || g->isDestroyed() || !g->activeInHierarchy()) return;
    // Gathered before any is called (a handler may add or remove components); an object's few
    // handlers fit the inline list, so a contact allocates nothing.
    constexpr size_t kInline = 8;
    Ref<Component> inlineHandlers[kInline];
    std::vector<Ref<Component>> moreHandlers;
    size_t count = 0;
    for (const auto& c : g->components())
        if (!c->isDestroyed() && dynamic_cast<IContactHandler2D*>(c.get())) {
            if (count < kInline) inlineHandlers[count] = Ref<Component>(c.get());
            else moreHandlers.emplace_back(c.get());
            ++count;
        }
    Ref<Collider2D> otherRef(other);
    for (size_t i = 0; i < count; ++i) {
        Component* c = (i < kInline ? inlineHandlers[i] : moreHandlers[i - kInline]).get();
        if (!c || c->isDestroyed() || !c->gameObject()->activeInHierarchy()) continue;
        auto* h = dynamic_cast<IContactHandler2D*>(c);
        Collider2D* o = otherRef.get();
        try {
            if (trigger) enter ? h->onTriggerEnter2D(o) : h->onTriggerExit2D(o);
            else enter ? h->onCollisionEnter2D(o) : h->onCollisionExit2D(o);
        } catch (const std::exception& ex) {
            Log::error(str("a contact handler on '", g->name(), "' threw: ", ex.what()));
        }
    }
}

void PhysicsWorld::sortTopmost(std::vector<Collider2D*>& list) const {
    std::stable_sort(list.begin(), list.end(), [](Collider2D* a, Collider2D* b) {
        float za = a->transform()->position().z, zb = b->transform()->position().z;
        if (za != zb) return za < zb;
        return a->order_ > b->order_;
    });
}

namespace {

struct CollectQuery : b2QueryCallback {
    std::function<bool(b2Fixture*)> accept;
    std::vector<Collider2D*> found;
    bool ReportFixture(b2Fixture* f) override {
        auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
        if (c && std::find(found.begin(), found.end(), c) == found.end() && accept(f)) found.push_back(c);
        return true;
    }
};

} // namespace

std::vector<Collider2D*> PhysicsWorld::overlapPointAll(Vec2 point, uint32_t layerMask) {
    syncAll();
    CollectQuery q;
    b2Vec2 p = toB2(point);
    q.accept = [&](b2Fixture* f) { return f->TestPoint(p) && inMask(colliderOf(f), layerMask); };
    b2AABB box;
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    world_->QueryAABB(&q, box);
    sortTopmost(q.found);
    return q.found;
}

Collider2D* PhysicsWorld::overlapPoint(Vec2 point, uint32_t layerMask) {
    auto all = overlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld::overlapCircleAll(Vec2 center, float radius, uint32_t layerMask) {
    if (!(radius > 0)) return {};
    syncAll();
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at(toB2(center), b2Rot(0));
    CollectQuery q;
    q.accept = [&](b2Fixture* f) {
        return inMask(colliderOf(f), layerMask) &&
               b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform());
    };
    b2AABB box;
    box.lowerBound = toB2(center) - b2Vec2(radius, radius);
    box.upperBound = toB2(center) + b2Vec2(radius, radius);
    world_->QueryAABB(&q, box);
    sortTopmost(q.found);
    return q.found;
}

Collider2D* PhysicsWorld::overlapCircle(Vec2 center, float radius, uint32_t layerMask) {
    auto all = overlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

RaycastHit2D PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    float length = direction.length();
    if (!(length > 0) || !(distance >= 0)) return {};
    Vec2 unit{direction.x / length, direction.y / length};
    // Box2D's ray cast misses shapes that contain its start.
    if (Collider2D* inside = overlapPoint(origin, layerMask)) return {inside, origin, -unit, 0};
    if (distance == 0) return {};
    float reach = std::min(distance, 1e6f);

    struct Closest : b2RayCastCallback {
        uint32_t mask = 0;
        RaycastHit2D hit;
        float fraction = 2;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float frac) override {
            Collider2D* c = colliderOf(f);
            if (!c || !inMask(c, mask)) return -1;
            if (frac < fraction) {
                fraction = frac;
                hit = {c, fromB2(point), fromB2(normal), 0};
            }
            return frac;
        }
    } cb;
    cb.mask = layerMask;
    b2Vec2 from = toB2(origin);
    b2Vec2 to = toB2(origin + Vec2{unit.x * reach, unit.y * reach});
    world_->RayCast(&cb, from, to);
    if (cb.hit.collider) cb.hit.distance = cb.fraction * reach;
    return cb.hit;
}

} // namespace Keldo::Engine
