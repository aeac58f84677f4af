/*
 * Gives physics tests a world to fill and a log of the contacts in it. The fixture's builders
 * place a named object with a collider and attach a recorder to it; the recorders write to the one
 * log owned by the fixture, so a pair of touching objects can leave a line from either side. A
 * test builds objects, advances the world, then reads the log with take(), which also empties it
 * for the next stretch.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/TestWorld.h"

namespace Keldo::Engine::PhysicsTest {

// Writes "<self> <event> <other>" for each contact call-in; `onEvent` runs after the line.
class ContactRecorder : public Component, public IContactHandler2D {
public:
    explicit ContactRecorder(std::vector<std::string>* log) : log_(log) {}
    std::function<void(const std::string& event, Collider2D* other)> onEvent;

    void onTriggerEnter2D(Collider2D* o) override { note("trigger+", o); }
    void onTriggerExit2D(Collider2D* o) override { note("trigger-", o); }
    void onCollisionEnter2D(Collider2D* o) override { note("collision+", o); }
    void onCollisionExit2D(Collider2D* o) override { note("collision-", o); }

private:
    void note(const std::string& event, Collider2D* other) {
        // A null collider is written as the word "null" instead of being dereferenced, and the
        // line is in the log before the hook gets to change anything.
        log_->push_back(name() + " " + event + " " + (other ? other->name() : std::string("null")));
        if (onEvent) onEvent(event, other);
    }
    std::vector<std::string>* log_;
};

class PhysicsFixture : public ::testing::Test {
protected:
    Testing::TestWorld world;
    std::vector<std::string> events;

    GameObject* box(const std::string& name, Vec2 at, Vec2 size = {1, 1}, bool trigger = false) {
        GameObject* g = world.create(name);
        g->transform()->setPosition(at);
        auto* c = g->addComponent<BoxCollider2D>();
        c->setSize(size);
        c->setTrigger(trigger);
        g->addComponent<ContactRecorder>(&events);
        return g;
    }
    GameObject* circle(const std::string& name, Vec2 at, float radius = 0.5f, bool trigger = false) {
        GameObject* g = world.create(name);
        g->transform()->setPosition(at);
        auto* c = g->addComponent<CircleCollider2D>();
        c->setRadius(radius);
        c->setTrigger(trigger);
        g->addComponent<ContactRecorder>(&events);
        return g;
    }
    // The events since the last call, sorted: the two sides of a pair come in either order.
    std::vector<std::string> take() {
        // A moved-from vector is valid but its content is unspecified, so the clear() is what
        // makes the log start empty again.
        std::vector<std::string> out = std::move(events);
        events.clear();
        std::sort(out.begin(), out.end());
        return out;
    }
};

} // namespace Keldo::Engine::PhysicsTest
