#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo::Engine;

namespace {

class Host : public Component {};

Sequence tickLoop(double seconds) {
    for (;;) co_await waitSeconds(seconds);
}

// `n` sequences each waiting a second at a time, as fighters, effects and delayed calls do:
// most frames wake none of them.
void BM_FrameWithTimedWaits(benchmark::State& state) {
    Testing::TestWorld world;
    auto* host = world.create("host")->addComponent<Host>();
    for (int i = 0; i < state.range(0); ++i) host->startSequence(tickLoop(1.0 + 0.001 * i));
    const uint64_t before = KeldoBench::allocationCount();
    for (auto _ : state) world.step(1.f / 120);
    state.counters["allocs"] = double(KeldoBench::allocationCount() - before) / double(state.iterations());
}
BENCHMARK(BM_FrameWithTimedWaits)->Arg(100)->Arg(1000);

Sequence everyFrame() {
    for (;;) co_await nextFrame();
}

// The same with one sequence resumed every frame beside them (a run's clock, a fighter's
// loop), so each frame's pass looks at every wait.
void BM_FrameWithTimedWaitsAndOneEveryFrame(benchmark::State& state) {
    Testing::TestWorld world;
    auto* host = world.create("host")->addComponent<Host>();
    for (int i = 0; i < state.range(0); ++i) host->startSequence(tickLoop(1.0 + 0.001 * i));
    host->startSequence(everyFrame());
    KeldoBench::CountAllocations allocations(state);
    for (auto _ : state) world.step(1.f / 120);
}
BENCHMARK(BM_FrameWithTimedWaitsAndOneEveryFrame)->Arg(100)->Arg(1000);

} // namespace
