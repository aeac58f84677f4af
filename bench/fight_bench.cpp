/*
 * Measures a boss fight in two ways: the cost of a single crowded frame, and the speed at which a
 * whole fight is simulated. Both build a FightOnBoard, step its world at a fixed 1/120 s and time
 * the steps with a steady clock next to the benchmark's own timer, which gives the extra counters.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "Game/Accessories/EffectBehaviourPassive.h"
#include "bench/AllocationCounter.h"
#include "engine/render/Renderer.h"
#include "tests/game/Game/Core/FightOnBoard.h"

using namespace Keldo;
using Keldo::Testing::FightOnBoard;

namespace {

// One frame of a 120 Hz display.
constexpr double kBudgetSeconds = 1.0 / 120.0;
constexpr float kDt = float(kBudgetSeconds);

void steps(FightOnBoard& run, double seconds) {
    // Runs whole frames only; a fraction of a frame left over is dropped.
    for (int i = 0; i < int(seconds / kBudgetSeconds); ++i) run.world.step(kDt);
}

void healEveryone(GcBattle& battle) {
    for (const auto& h : battle.listHero) h->setFullHp();
    // The manager may be absent, in which case only the heroes are healed.
    if (EnemyManager* m = EnemyManager::instance())
        for (Enemy* e : m->listEnemy()) e->updateHp(e->maxHp());
}

// The heaviest frame of a fight: six heroes, the stage's final boss with three minions, every
// enemy poisoned and burning and every hero under an attack buff. Everyone is healed now and then
// so that nobody falls and the fight never ends.
void BM_FightHeaviestFrame(benchmark::State& state) {
    FightOnBoard run(1234, true);
    GcBattle* battle = run.startFight(1001);
    if (!battle) {
        state.SkipWithError("the fight did not start");
        return;
    }
    // Plays up to 40 game seconds until four enemies are present, healing after each second so
    // that nobody falls while waiting. The effects are applied after this, to the enemies there by
    // then.
    for (int i = 0; i < 40 && (EnemyManager::instance()->listEnemy().size() < 4); ++i) {
        steps(run, 1.0);
        healEveryone(*battle);
    }
    const EffectStat lasting(StackType::NoStackLonger, 5.f, -1.f, 0.f);
    for (Enemy* e : EnemyManager::instance()->listEnemy()) {
        e->applyEffectPassive(StatusEffectType::Poison, lasting);
        e->applyEffectPassive(StatusEffectType::Burn, lasting);
    }
    for (HeroBattleToon* h : run.heroFighters()) h->applyEffectPassive(StatusEffectType::AtkBuff, EffectStat(StackType::NoStackLonger, 0.2f, -1.f, 0.f));
    double seconds = 0;
    int frame = 0;
    {
        // The block ends the allocation count before the counters below are stored, so their own
        // allocations are not reported.
        KeldoBench::CountAllocations allocations(state);
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            run.world.step(kDt);
            // Only the step is added up here. The benchmark's own time also includes the healing.
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            // Every 30 frames is a quarter of a game second. The pause keeps the healing out of
            // the allocation count.
            if (++frame % 30 == 0) {
                allocations.pause();
                healEveryone(*battle);
                allocations.resume();
            }
        }
    }
    state.counters["heroes"] = double(battle->listHero.size());
    state.counters["enemies"] = double(EnemyManager::instance()->listEnemy().size());
    state.counters["draw_commands"] = double(run.world.engine().drawList().size());
    state.counters["drawables"] = double(Engine::Renderer::instance().renderableCount());
    // The average step as a share of the 8.33 ms frame: 0.5 ms gives about 0.06, and above 1 the
    // frame rate is missed.
    state.counters["budget_share"] = seconds / double(state.iterations()) / kBudgetSeconds;
}
BENCHMARK(BM_FightHeaviestFrame)->Unit(benchmark::kMicrosecond);

// The stage's final boss fought to its end, headless at 120 frames per game second: game
// seconds simulated per second of wall time.
void BM_FightWholeBossFight(benchmark::State& state) {
    double wall = 0, simulated = 0, frames = 0;
    for (auto _ : state) {
        // Building the fight is left out of the measured time, as is taking it down below.
        state.PauseTiming();
        auto run = std::make_unique<FightOnBoard>(1234, true);
        GcBattle* battle = run->startFight(1001);
        state.ResumeTiming();
        if (!battle) {
            state.SkipWithError("the fight did not start");
            return;
        }
        const float start = run->gc->time();
        const auto t0 = std::chrono::steady_clock::now();
        int n = 0;
        // The cap is 28800 frames, or 240 game seconds, so a fight that reaches no result still
        // ends.
        while (run->gc->gameResult() == GameResult::None && n < 240 * 120) {
            run->world.step(kDt);
            ++n;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // Taken from the game's own clock and not from the frame count, so it shows how far that
        // clock really moved.
        simulated += double(run->gc->time() - start);
        frames += n;
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["game_seconds"] = simulated / double(state.iterations());
    state.counters["frames"] = frames / double(state.iterations());
    // 90 game seconds simulated in 1.5 s of wall time give 60.
    state.counters["sim_seconds_per_wall_second"] = simulated / wall;
}
// A fixed three fights, so the averages above are over three runs.
BENCHMARK(BM_FightWholeBossFight)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
