/*
 * Measures the engine's frame step with many updating components or waiting sequences, and the
 * cost of creating and destroying objects. Each benchmark fills its own TestWorld before the timed
 * loop or inside it.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo::Engine;

namespace {
class Spinner : public Component {
public:
    float angle = 0;
    void update(float dt) override { angle += dt; }
};

Sequence waitLoop() {
    // Never finishes, so the number of waiting sequences stays the same in every measured frame.
    for (;;) co_await nextFrame();
}

void BM_FrameWithComponents(benchmark::State& state) {
    Testing::TestWorld world;
    for (int i = 0; i < state.range(0); ++i) world.create("o")->addComponent<Spinner>();
    // One untimed frame first, so the work of the components' first frame stays out of the result.
    world.step();
    for (auto _ : state) world.step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithComponents)->Arg(100)->Arg(1000)->Arg(10000);

void BM_FrameWithSequences(benchmark::State& state) {
    Testing::TestWorld world;
    auto* host = world.create("host")->addComponent<Spinner>();
    for (int i = 0; i < state.range(0); ++i) host->startSequence(waitLoop());
    for (auto _ : state) world.step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithSequences)->Arg(100)->Arg(1000);

void BM_CreateAndDestroy(benchmark::State& state) {
    Testing::TestWorld world;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) destroy(world.create("tmp"));
        // The step is timed with the rest, so what the engine does with destroyed objects in that
        // frame counts too.
        world.step();
    }
}
BENCHMARK(BM_CreateAndDestroy);
} // namespace
