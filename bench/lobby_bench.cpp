/*
 * Brings a world from the start scene into the lobby, lets it settle, then times single logic
 * steps and reports their mean as a share of a 120 Hz frame.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "Game/Lobby/LobbyMainPanel.h"
#include "Helper/SettingsStore.h"
#include "Templates/GameScenes.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "bench/AllocationCounter.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;

namespace {

constexpr double kBudgetSeconds = 1.0 / 120.0;
constexpr float kDt = float(kBudgetSeconds);

// A returning player's lobby on its main page, started from the loading screen, once its
// start-up sequence and opening animations are over: a steady frame with nothing tapped.
void BM_SteadyLobbyFrameFromStart(benchmark::State& state) {
    Engine::Testing::TestWorld world;
    // Set before the start scene loads, so the start-up already finds it.
    Engine::PreferenceStore::setBool(SettingsStore::kPresentedTutorialKey, true);
    registerGameScenes();
    Engine::SceneManager::loadSceneNow(kStartSceneName);
    world.advance(5.6, kDt);
    // Both the scene and its panel must be there, or the loop would time some other screen.
    if (Engine::SceneManager::activeScene()->name() != SceneSwitcher::kSceneLobby || !LobbyMainPanel::instance()) {
        state.SkipWithError("the lobby did not open");
        return;
    }
    world.advance(4.0, kDt);
    double seconds = 0;
    // Created after the settling frames, which keeps their allocations out of the count.
    KeldoBench::CountAllocations allocations(state);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        world.step(kDt);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    // Mean step time over the budget: 0.833 ms of 8.33 ms gives 0.1.
    state.counters["budget_share"] = seconds / double(state.iterations()) / kBudgetSeconds;
}
BENCHMARK(BM_SteadyLobbyFrameFromStart)->Unit(benchmark::kMicrosecond);

} // namespace
