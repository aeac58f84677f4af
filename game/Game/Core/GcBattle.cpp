#include "Game/Core/GcBattle.h"

#include "Game/Core/GcVanto.h"
#include "Game/Core/StageMap.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "engine/core/Log.h"

namespace Keldo {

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
