#include <benchmark/benchmark.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;

namespace {

// `n` bullets bunched on one spot, all on a layer that ignores itself, each moving every frame
// with a kinematic rigidbody, as a volley of a fight leaves them: a physics frame of them. With
// `foes`, that many foes on a layer the bullets meet stand packed under the volley, each one
// touched by every bullet.
void bunchedBullets(benchmark::State& state, int foes) {
    TestWorld world;
    PhysicsLayers::defineLayer(9, "bench-bullet");
    PhysicsLayers::defineLayer(10, "bench-foe");
    PhysicsLayers::ignoreLayerCollision(9, 9);
    std::vector<GameObject*> bullets;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* g = world.create("bullet");
        g->setLayer(9);
        g->addComponent<Rigidbody2D>()->setBodyType(Rigidbody2D::BodyType::Kinematic);
        auto* c = g->addComponent<CircleCollider2D>();
        c->setRadius(0.2f);
        c->setTrigger(true);
        g->transform()->setPosition({0.001f * float(i), 0, 0});
        bullets.push_back(g);
    }
    for (int i = 0; i < foes; ++i) {
        GameObject* g = world.create("foe");
        g->setLayer(10);
        g->addComponent<CircleCollider2D>()->setRadius(50.f);
        g->transform()->setPosition({0.1f * float(i), 0, 0});
    }
    world.step(1.f / 120);
    float x = 0;
    for (auto _ : state) {
        x += 0.01f;
        for (size_t i = 0; i < bullets.size(); ++i) bullets[i]->transform()->setPosition({x + 0.001f * float(i), 0, 0});
        PhysicsWorld::instance().simulate(1.f / 120);
    }
}

void BM_BunchedBullets(benchmark::State& state) { bunchedBullets(state, 0); }
BENCHMARK(BM_BunchedBullets)->Arg(36)->Arg(132)->Arg(516)->Unit(benchmark::kMicrosecond);

void BM_BunchedBulletsOverFoes(benchmark::State& state) { bunchedBullets(state, 4); }
BENCHMARK(BM_BunchedBulletsOverFoes)->Arg(36)->Arg(132)->Arg(516)->Unit(benchmark::kMicrosecond);

} // namespace
