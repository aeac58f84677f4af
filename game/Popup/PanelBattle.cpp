/*
 * Runs a timed close for a fight panel: setData stores the fight's details and starts
 * closeDelayed, which waits and then calls close to release the enemies and hide the panel.
 */
#include "Popup/PanelBattle.h"

#include "Game/Core/Enemys/Enemy.h"
#include "Game/Core/Enemys/EnemyManager.h"
#include "Game/Core/GcVanto.h"
#include "Game/Core/Player.h"
#include "Helper/TileTexts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Keldo {

void PanelBattle::setData(Player* player_, TileEventType tileEvent) {
    player = Engine::Ref<Player>(player_);
    enemyCount = TileTexts::getEnemyCountBattle(tileEvent);
    // Stops a countdown left from an earlier call, so the new fight gets its full delay.
    stopAllSequences();
    startSequence(closeDelayed());
}

Engine::Sequence PanelBattle::closeDelayed() {
    if (GcVanto* gc = GcVanto::instance()) co_await gc->wait(kCloseDelay);
    else co_await Engine::waitSeconds(kCloseDelay);
    close();
}

void PanelBattle::close() {
    for (const Engine::Ref<Enemy>& e : listEnemy)
        if (Enemy* enemy = e.get()) EnemyManager::returnEnemyToPool(enemy);
    // The pool has the enemies back by now, so the references go before the call-back can run and
    // find them here.
    listEnemy.clear();
    if (callBackOnClosed) callBackOnClosed();
    gameObject()->setActive(false);
}

void PanelBattle::remapReferences(const Engine::CloneMap& map) {
    playerContainer = map.map(playerContainer);
    for (auto& c : listEnemyContainer) c = map.map(c);
    nodeResult = map.map(nodeResult);
    player = map.map(player);
    for (auto& e : listEnemy) e = map.map(e);
}

} // namespace Keldo
