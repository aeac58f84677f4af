#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/e2e/ScriptedPlayer.h"

using namespace Keldo;
using namespace Keldo::E2e;

namespace {

constexpr double kBudgetSeconds = 1.0 / 120.0;

// A fresh player's stage-1 run, played through the screen by the scripted player at a fixed frame
// time, start scene to result popup: how much faster than real time it plays, and its costliest frame.
void BM_ScriptedStageOneRun(benchmark::State& state) {
    const auto profile = std::filesystem::temp_directory_path() / "keldo-bench-scripted-run";
    double played = 0, wall = 0, stepped = 0, costliest = 0, frames = 0, reached = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(profile);
        std::filesystem::create_directories(profile);
        const auto start = std::chrono::steady_clock::now();
        {
            GameProcess game(profile, 3);
            ScriptedPlayer player(game.world(), float(kBudgetSeconds));
            player.waitForShown("diceImage", 20.0);
            RunOutcome out = playRun(player, RunScript{}, [](const std::string& p) { return p == "Popups/PopupResult"; },
                                     1800.0, 150.0);
            reached += out.reachedResult ? 1 : 0;
            played += player.playedSeconds();
            frames += double(player.frames());
            costliest = std::max(costliest, player.costliestFrameSeconds());
            stepped += player.steppedWallSeconds();
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::filesystem::remove_all(profile);
    const double runs = double(state.iterations());
    state.counters["played_seconds"] = played / runs;
    state.counters["frames"] = frames / runs;
    // The whole start, data loading included, and the frames alone.
    state.counters["times_real_time"] = played / wall;
    state.counters["times_real_time_frames"] = played / stepped;
    state.counters["costliest_frame_budget_share"] = costliest / kBudgetSeconds;
    state.counters["reached_result"] = reached / runs;
}
BENCHMARK(BM_ScriptedStageOneRun)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
