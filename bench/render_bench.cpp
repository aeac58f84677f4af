#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

#include "Game/Core/GcVanto.h"
#include "Game/Core/StageMap.h"
#include "Helper/BattleSession.h"
#include "Helper/SettingsStore.h"
#include "Popup/PopupBlackMarket.h"
#include "Popup/PopupBuyEnergy.h"
#include "Popup/PopupBuyIapPackage.h"
#include "Popup/PopupDailyDeal.h"
#include "Popup/PopupGamePaused.h"
#include "Popup/PopupGoldenRoulette.h"
#include "Popup/PopupHealth.h"
#include "Popup/PopupLuckySpin.h"
#include "Popup/PopupPatrolReward.h"
#include "Popup/PopupResult.h"
#include "Popup/PopupSettingInGame.h"
#include "Popup/PopupTowerClimbing.h"
#include "Popup/PopupTreasure1.h"
#include "Popup/PopupVillage.h"
#include "Popup/PopupWheelGoldSpin.h"
#include "Templates/GameScenes.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "bench/AllocationCounter.h"
#include "engine/platform/Backend.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using Engine::Testing::TestWorld;

namespace {

constexpr double kBudgetSeconds = 1.0 / 120.0;
constexpr float kDt = float(kBudgetSeconds);

// Stage 1's board with its heroes placed, and whatever `open` shows over it.
struct Screen {
    TestWorld world;
    explicit Screen(const std::function<void(CanvasGlobal&)>& open) {
        world.create("Startup")->addComponent<InitScript>();
        world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        world.step(kDt);
        registerGameScenes();
        BattleSession::setStageId(1);
        Engine::SceneManager::loadScene(SceneSwitcher::kSceneBoard);
        world.advance(1.5, kDt);
        GcVanto::instance()->stageMap()->onStartHeroesClaimed();
        world.advance(1.5, kDt);
        if (open) open(*CanvasGlobal::instance());
        world.advance(1.0, kDt); // opening animations done
    }
};

void openPaused(CanvasGlobal& c) { showPopupGamePaused(c); }
void openResult(CanvasGlobal& c) { showPopupResult(c); }
// Sixteen popups over each other, as a long chain of rewards and offers can leave them.
void openSixteen(CanvasGlobal& c) {
    const std::function<void()> none = [] {};
    showPopupGamePaused(c);
    showPopupSettingInGame(c);
    showPopupResult(c);
    showPopupVillage(c);
    showPopupHealth(c);
    showPopupPatrolReward(c);
    showPopupBuyEnergy(c);
    showPopupDailyDeal(c);
    showPopupBuyStarterPack(c);
    showPopupBuyRemoveAdPack(c);
    showPopupBlackMarket(c);
    showPopupLuckySpin(c);
    showPopupTowerClimbing(c);
    showPopupWheelGoldSpin(c, none);
    showPopupGoldenRoulette(c, none);
    showPopupTreasure1(c, none, 1);
}

// The frame of a screen drawn by the software renderer at the design size, as --screenshot
// and a window without a GPU draw it.
void BM_SoftwareFrame(benchmark::State& state, void (*open)(CanvasGlobal&)) {
    Screen screen(open ? std::function<void(CanvasGlobal&)>(open) : std::function<void(CanvasGlobal&)>());
    auto renderer = Engine::makeOffscreenRenderer(int(Engine::kDesignWidth), int(Engine::kDesignHeight));
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    const Engine::DrawList& frame = screen.world.engine().drawList();
    renderer->draw(frame); // pictures and texts made once
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        renderer->draw(frame);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["commands"] = double(frame.commands().size());
    state.counters["budget_share"] = seconds / double(state.iterations()) / kBudgetSeconds;
}
BENCHMARK_CAPTURE(BM_SoftwareFrame, board, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoftwareFrame, paused_popup, openPaused)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoftwareFrame, result, openResult)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoftwareFrame, sixteen_popups, openSixteen)->Unit(benchmark::kMillisecond);

// The fills of a frame alone: a full-screen opaque background and `n` opaque panels, the
// commonest fills of the game's screens.
void BM_SoftwareOpaqueFills(benchmark::State& state) {
    TestWorld world;
    auto renderer = Engine::makeOffscreenRenderer(int(Engine::kDesignWidth), int(Engine::kDesignHeight));
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    Engine::DrawList frame;
    frame.fillRect({0, 0, Engine::kDesignWidth, Engine::kDesignHeight}, Engine::Color::rgba8(30, 34, 52));
    for (int i = 0; i < state.range(0); ++i)
        frame.fillRect({40.f + 10.f * float(i), 200.f + 20.f * float(i), 1000.f - 20.f * float(i), 600}, Engine::Color::rgba8(60, 70, 90));
    renderer->draw(frame);
    for (auto _ : state) renderer->draw(frame);
}
BENCHMARK(BM_SoftwareOpaqueFills)->Arg(0)->Arg(16)->Unit(benchmark::kMillisecond);

// A steady logic frame of the same screens headless, with its heap allocations.
void BM_SteadyScreenFrame(benchmark::State& state, void (*open)(CanvasGlobal&)) {
    Screen screen(open ? std::function<void(CanvasGlobal&)>(open) : std::function<void(CanvasGlobal&)>());
    KeldoBench::CountAllocations allocations(state);
    for (auto _ : state) screen.world.step(kDt);
}
BENCHMARK_CAPTURE(BM_SteadyScreenFrame, board, nullptr)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SteadyScreenFrame, paused_popup, openPaused)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SteadyScreenFrame, sixteen_popups, openSixteen)->Unit(benchmark::kMicrosecond);

// A steady logic frame of a returning player's lobby, reached from the loading screen, with
// whatever `open` shows over it, and its heap allocations.
void BM_SteadyLobbyFrame(benchmark::State& state, void (*open)(CanvasGlobal&)) {
    TestWorld world;
    Engine::PreferenceStore::setBool(SettingsStore::kPresentedTutorialKey, true);
    registerGameScenes();
    Engine::SceneManager::loadSceneNow(kStartSceneName);
    world.advance(5.6, kDt);
    if (Engine::SceneManager::activeScene()->name() != SceneSwitcher::kSceneLobby) {
        state.SkipWithError("the lobby did not come");
        return;
    }
    world.advance(1.0, kDt);
    if (open) {
        open(*CanvasGlobal::instance());
        world.advance(1.0, kDt); // opening animation done
    }
    KeldoBench::CountAllocations allocations(state);
    for (auto _ : state) world.step(kDt);
}
void openBuyEnergy(CanvasGlobal& c) { showPopupBuyEnergy(c); }
BENCHMARK_CAPTURE(BM_SteadyLobbyFrame, lobby, nullptr)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SteadyLobbyFrame, buy_energy_popup, openBuyEnergy)->Unit(benchmark::kMicrosecond);

} // namespace
