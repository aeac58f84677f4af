#include "Game/Core/GcBattle.h"

#include "Game/Core/GcVanto.h"
#include "Game/Core/StageMap.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "engine/core/Log.h"
#include "engine/time/Sequence.h"

namespace Keldo {

namespace {
Engine::Sequence fightWhenLoaded(int enemyId, std::function<void()> callback, bool isBattleEvent) {
    for (int frames = 0; frames < 600 && !GcBattle::instance(); ++frames) co_await Engine::nextFrame();
    co_await Engine::nextFrame();
    if (GcBattle* battle = GcBattle::instance())
        battle->initBattleMap(enemyId, callback, isBattleEvent);
    else if (callback)
        callback();
}
} // namespace

void GcBattle::startFight(int enemyId, std::function<void()> callback, bool isBattleEvent) {
    SceneSwitcher::performSceneTransition2(SceneSwitcher::kSceneFight, Engine::LoadSceneMode::Additive,
                                           [enemyId, callback, isBattleEvent] {
                                               InitScript* host = InitScript::instance();
                                               if (host)
                                                   host->startSequence(fightWhenLoaded(enemyId, callback, isBattleEvent));
                                               else if (callback)
                                                   callback();
                                           });
}

void GcBattle::initBattleMap(int enemyId, std::function<void()> callback, bool) {
    lastEnemyId_ = enemyId;
    Engine::Log::info("GcBattle: fight against " + std::to_string(enemyId) + " counted as won");
    GcVanto* gc = GcVanto::instance();
    StageMap* map = gc ? gc->stageMap() : nullptr;
    if (enemyId > 1000 && map && map->isLastRound()) {
        // The last round's boss decides the run: no return to the board.
        gc->endGame(GameResult::Win);
        return;
    }
    SceneSwitcher::backActiveToScene(SceneSwitcher::kSceneBattle, SceneSwitcher::kSceneFight, std::move(callback));
}

} // namespace Keldo
