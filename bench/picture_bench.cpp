#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <unordered_map>

#include "engine/core/DesignSize.h"
#include "engine/platform/Backend.h"
#include "engine/render/SpriteTable.h"
#include "tests/e2e/ScriptedPlayer.h"

using namespace Keldo;
using namespace Keldo::E2e;

namespace {

constexpr double kBudgetSeconds = 1.0 / 120.0;

// Argument 0 draws every sprite as its placeholder (the picture table emptied: the game as it
// was before the pictures), 1 draws the pictures.
struct PictureMode {
    std::unordered_map<std::string, Engine::SpritePicture> table = Engine::SpriteTable::entries();
    explicit PictureMode(bool pictures) {
        if (!pictures) Engine::SpriteTable::set({});
    }
    ~PictureMode() { Engine::SpriteTable::set(table); }
};

// A fresh player's start, to the board of the first run with its start offer and its first
// frame drawn (offscreen, as the window would): the data, the scenes and every picture the
// frame shows rasterised from cold.
void BM_StartToFirstBoardFrame(benchmark::State& state) {
    PictureMode mode(state.range(0) != 0);
    const auto profile = std::filesystem::temp_directory_path() / "keldo-bench-pictures-start";
    for (auto _ : state) {
        std::filesystem::remove_all(profile);
        std::filesystem::create_directories(profile);
        GameProcess game(profile, 3);
        ScriptedPlayer player(game.world(), float(kBudgetSeconds));
        player.waitForShown("diceImage", 20.0);
        auto renderer = Engine::makeOffscreenRenderer(int(Engine::kDesignWidth), int(Engine::kDesignHeight), true);
        if (renderer) renderer->draw(game.world().engine().drawList());
    }
    std::filesystem::remove_all(profile);
}
BENCHMARK(BM_StartToFirstBoardFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The board with the start offer over it, drawn offscreen at 1080x1920: the first frame with
// cold caches (fonts opened, pictures rasterised), and a steady frame with warm ones.
struct BoardFrame {
    std::filesystem::path profile = std::filesystem::temp_directory_path() / "keldo-bench-pictures-board";
    std::unique_ptr<GameProcess> game;
    BoardFrame() {
        std::filesystem::remove_all(profile);
        std::filesystem::create_directories(profile);
        game = std::make_unique<GameProcess>(profile, 3);
        ScriptedPlayer player(game->world(), float(kBudgetSeconds));
        player.waitUntil([&] { return player.topPopup() == "Popups/PopupClaimHeroAtStart"; }, 30.0);
        player.wait(4.0);
    }
    ~BoardFrame() {
        game.reset();
        std::filesystem::remove_all(profile);
    }
    const Engine::DrawList& frame() { return game->world().engine().drawList(); }
};

void BM_FirstBoardFrameDrawn(benchmark::State& state) {
    BoardFrame board;
    PictureMode mode(state.range(0) != 0);
    for (auto _ : state) {
        auto renderer = Engine::makeOffscreenRenderer(int(Engine::kDesignWidth), int(Engine::kDesignHeight), true);
        if (renderer) renderer->draw(board.frame());
    }
}
BENCHMARK(BM_FirstBoardFrameDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SteadyBoardFrameDrawn(benchmark::State& state) {
    BoardFrame board;
    PictureMode mode(state.range(0) != 0);
    constexpr int kFrames = 30;
    for (auto _ : state) {
        auto renderer = Engine::makeOffscreenRenderer(int(Engine::kDesignWidth), int(Engine::kDesignHeight));
        for (int i = 0; renderer && i < kFrames; ++i) renderer->draw(board.frame());
    }
    state.counters["frames_per_iteration"] = kFrames;
}
BENCHMARK(BM_SteadyBoardFrameDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
