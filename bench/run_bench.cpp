#include <benchmark/benchmark.h>

#include <chrono>

#include "Game/Accessories/HeroMapController.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/Round.h"
#include "Game/Core/StageMap.h"
#include "Game/Core/Tile.h"
#include "Game/Core/UiRollingDice.h"
#include "Helper/BattleSession.h"
#include "Templates/GameScenes.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using Engine::Testing::TestWorld;

namespace {

// One frame of a 120 Hz display.
constexpr double kBudgetSeconds = 1.0 / 120.0;
constexpr float kDt = float(kBudgetSeconds);

// A run of stage 1 with the token placed and the die waiting for a tap.
struct BoardRun {
    TestWorld world;
    StageMap* map = nullptr;
    UiRollingDice* dice = nullptr;

    BoardRun() {
        world.create("Startup")->addComponent<InitScript>();
        world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        world.step(kDt);
        registerGameScenes();
        BattleSession::setStageId(1);
        Engine::SceneManager::loadScene(SceneSwitcher::kSceneBoard);
        world.advance(1.5, kDt);
        map = GcVanto::instance()->stageMap();
        dice = UiRollingDice::instance();
        map->onStartHeroesClaimed();
        world.advance(1.5, kDt);
    }
    // Back on the first tile, so every turn walks the same way.
    void resetToken() {
        Tile* first = map->round()->tileAt(0);
        map->heroInMap()->setTargetTile(first);
        map->heroInMap()->transform()->setPosition(first->transform()->position());
        dice->activeRaycatDice(true);
    }
};

void reportShare(benchmark::State& state, double secondsPerIteration, double framesPerIteration) {
    state.counters["frames"] = framesPerIteration;
    state.counters["budget_share_per_frame"] = secondsPerIteration / framesPerIteration / kBudgetSeconds;
    state.counters["budget_share_whole_turn"] = secondsPerIteration / kBudgetSeconds;
}

// A whole turn: the roll, its delays, the hop to the coin tile and its coins landing, until the
// die takes taps again. Every frame of it counts.
void BM_BoardWholeTurn(benchmark::State& state) {
    BoardRun run;
    double seconds = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run.resetToken();
        run.dice->setDiceResultManually(1);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        run.dice->onClickRoll();
        int n = 0;
        do {
            run.world.step(kDt);
            ++n;
        } while ((!run.dice->isRaycastActive() || run.dice->isRolling()) && n < 2000);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        frames += n;
    }
    reportShare(state, seconds / double(state.iterations()), frames / double(state.iterations()));
}
BENCHMARK(BM_BoardWholeTurn)->Unit(benchmark::kMillisecond);

// A frame of the board waiting for a tap: the clock, the per-tick list, the board and the run screen.
void BM_BoardFrame(benchmark::State& state) {
    BoardRun run;
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        run.world.step(kDt);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["budget_share"] = seconds / double(state.iterations()) / kBudgetSeconds;
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);

} // namespace
