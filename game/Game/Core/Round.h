#pragma once
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"

namespace Keldo::Engine {
class SpriteRenderer;
class WorldText;
} // namespace Keldo::Engine

namespace Keldo {

class StageMap;
class Tile;

// One round of a board: a ring of tiles the token walks, the walls and door towards the next
// round and, in a boss round, the boss preview. Rounds and tiles are laid out by the board
// template; their events come from the stage's round assets.
class Round : public Engine::Component {
public:
    KELDO_CLONEABLE(Round)
    Round() = default;

    static constexpr int ROUND_BOSS_MAX_ROLL_COUNT = 15;

    Engine::Ref<Engine::Transform> board;
    Engine::Ref<Engine::Transform> wallContainer;
    Engine::Ref<Engine::Transform> bossContainer;
    // Its world y bounds the upward camera drag of a normal round.
    Engine::Ref<Engine::Transform> limitY;
    Engine::Ref<Engine::SpriteRenderer> bg;
    Engine::Ref<Engine::GameObject> doorNextRound; // may be absent
    Engine::Ref<Engine::WorldText> textRoll;       // may be absent
    std::vector<Engine::Ref<Engine::GameObject>> listWallNextRound;
    std::vector<Engine::Ref<Tile>> listTile; // walking order; index 0 is where the token enters

    // Resets the die's roll count, takes the boss flag and every tile's event from the round
    // asset at the board's reached round, and sets the camera up.
    void init(StageMap* stageMap);
    void setRollTest();
    // Breaks every tile, opens the walls, walks the token into the door; then onComplete.
    void handleLastRollOnBossRound(std::function<void()> onComplete);
    // Opens the way to the next round; then onComplete.
    void actionReachedRound(std::function<void()> onComplete);
    bool roundBoos() const { return roundBoos_; }
    int tileCount() const { return int(listTile.size()); }
    int indexOf(const Tile* tile) const;
    Tile* tileAt(int index) const;

protected:
    Round(const Round&) = default;

private:
    void setupCameraAndBoss();
    Engine::Sequence lastRollSequence(std::function<void()> onComplete);

    bool roundBoos_ = false;
    Engine::Ref<Engine::GameObject> bossPreview_;
};

} // namespace Keldo
