#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "Game/Accessories/HeroSpinePreview.h"
#include "ZorvFoundation/Utility/TaskQueue.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

class Player;
class Tile;

// The player's token on the board: hops tile by tile after each roll (0.15 s a hop, 0.33 s the
// last), runs the reached tile's event, and drives the way to the next round and the boss
// round's broken board and boss fight. A move of no tile ends the turn: the die comes back.
class HeroMapController : public Engine::Component {
public:
    KELDO_CLONEABLE(HeroMapController)
    HeroMapController() = default;

    void setData(Player* player, int heroId);
    // The token's figure within its tile (1.4 units square, centred on the tile): its feet and
    // its name in the lower half, its head below the tile's top edge.
    static constexpr float kTokenScale = 0.45f;
    static constexpr float kTokenOriginY = -0.36f;
    static constexpr float kTokenNameY = -0.5f;
    static constexpr float kTokenNameSize = 0.26f;
    void setTargetTile(Tile* targetTile);
    // 0 moves by the die's last value; any other value is a forced number of tiles.
    void onCompleteRollingDice(int rollDiceCount);
    void setRollValue(int value);
    void onReachedTile(Tile* tile);
    void moveTo(Engine::Vec3 position, float time, std::function<void()> onComplete);

    Player* player() const;
    HeroSpinePreview* heroPreview() const { return heroPreview_.get(); }
    Tile* currentTargetTile() const;
    FacingSide currentFace() const { return currentFace_; }
    float totalJumpStep() const { return totalJumpStep_; }
    int stepCount() const { return stepCount_; }
    // Hopping from a roll or a move card until the last tile is reached; bonus cards wait for it.
    bool isMoving() const { return moving_; }

protected:
    HeroMapController(const HeroMapController& other);

private:
    static void fitOnTile(Engine::GameObject& preview);
    void computeStepCount();
    int tilesLeftInRound() const;
    void addMovingActionToQueue();
    void hop(int index, Tile* target, std::function<void()> handOver);
    void checkNextRound(Tile* tile, std::function<void()> callback);
    void nextRound(std::function<void()> callback);
    void startBossFight(std::function<void()> callback);

    Engine::Ref<Player> player_;
    Engine::Ref<HeroSpinePreview> heroPreview_;
    Engine::Ref<Tile> currentTargetTile_;
    float totalJumpStep_ = 0.f;
    FacingSide currentFace_ = FacingSide::Right;
    std::unique_ptr<TaskQueue> moveQueue_ = std::make_unique<TaskQueue>(0.f);
    std::vector<Engine::Ref<Tile>> tilesAhead_;
    int stepCount_ = 0;
    bool moving_ = false;
};

} // namespace Keldo
