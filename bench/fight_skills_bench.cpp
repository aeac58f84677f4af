#include <benchmark/benchmark.h>

#include <chrono>

#include "Game/Core/CharacterProjectileModel.h"
#include "bench/AllocationCounter.h"
#include "tests/game/Game/Core/SmallFight.h"

using namespace Keldo;

namespace {

// One frame of a 120 Hz display.
constexpr double kBudgetSeconds = 1.0 / 120.0;
constexpr float kDt = float(kBudgetSeconds);

int liveProjectiles(const ProjectilePooler& pooler) {
    int n = 0;
    for (auto* p : pooler.gameObject()->getComponentsInChildren<CharacterProjectileModel>(false)) n += p != nullptr;
    return n;
}

// The heaviest fight: six heroes (melee and ranged, each with its own skill) against a boss and
// three minions, two of them shooting, everyone fighting with their battle loops; nobody can
// die, so the fight never thins out. On top of their own attacks, one hero's skill goes off
// every 10 frames, keeping bursts, skill bullets, heals, shields and buffs in flight.
void BM_FightFrameWithProjectilesAndSkills(benchmark::State& state) {
    Testing::SmallFight fight;
    std::vector<HeroBattleToon*> heroes;
    const int ids[] = {1, 2, 3, 4, 9, 14};
    for (int i = 0; i < 6; ++i)
        heroes.push_back(fight.hero(ids[i], {-4.f + 0.5f * float(i), -0.5f + 0.2f * float(i % 3), 0}, nullptr, true));
    std::vector<Enemy*> enemies{fight.enemy(1001, {2.5f, 0, 0}, true), fight.enemy(6, {3.f, 0.4f, 0}, true),
                                fight.enemy(10, {3.5f, -0.4f, 0}, true), fight.enemy(16, {2.f, -0.2f, 0}, true)};
    for (Character* c : enemies) c->setInvincible(true);
    auto keepAlive = [&] {
        for (HeroBattleToon* h : heroes) {
            h->setInvincible(true);
            h->rHero()->setFullHp();
        }
    };
    int frame = 0, skill = 0;
    auto step = [&] {
        if (++frame % 10 == 0) {
            HeroBattleToon* h = heroes[size_t(skill++ % 6)];
            h->onSkillUsed();
            h->onTriggerSpineEventSkill();
        }
        fight.world.step(kDt);
    };
    for (int i = 0; i < 240; ++i) step(); // into the thick of it
    keepAlive();
    double seconds = 0, frames = 0, live = 0;
    {
        KeldoBench::CountAllocations allocations(state);
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            step();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            frames += 1;
            state.PauseTiming();
            allocations.pause();
            live += liveProjectiles(*fight.pooler);
            if (frame % 60 == 0) keepAlive();
            allocations.resume();
            state.ResumeTiming();
        }
    }
    state.counters["budget_share_per_frame"] = seconds / frames / kBudgetSeconds;
    state.counters["projectiles_in_flight"] = live / frames;
}
BENCHMARK(BM_FightFrameWithProjectilesAndSkills)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace
