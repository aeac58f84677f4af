#pragma once
#include <functional>
#include <vector>

#include "AssetData/BattleEnums.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"

namespace Keldo::Engine {
class GameObject;
class Transform;
} // namespace Keldo::Engine

namespace Keldo {

class Enemy;
class Player;

// A panel kept ready for a fight shown on the board itself: given its player and tile, it keeps
// them with the tile's enemy count and, 3 s of game time later, closes: its enemies go back to
// their pool, the close call-back runs and the panel switches off.
class PanelBattle : public SingletonBehaviour<PanelBattle> {
public:
    KELDO_CLONEABLE(PanelBattle)
    PanelBattle() = default;

    static constexpr float kCloseDelay = 3.f;

    Engine::Ref<Engine::Transform> playerContainer;
    std::vector<Engine::Ref<Engine::Transform>> listEnemyContainer;
    Engine::Ref<Engine::GameObject> nodeResult;
    Engine::Ref<Player> player;
    int enemyCount = 0;
    std::function<void()> callBackOnClosed;
    std::vector<Engine::Ref<Enemy>> listEnemy;

    void setData(Player* player_, TileEventType tileEvent);
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PanelBattle(const PanelBattle&) = default;

private:
    Engine::Sequence closeDelayed();
    void close();
};

} // namespace Keldo
