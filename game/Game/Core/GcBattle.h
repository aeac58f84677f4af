#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Game/Core/Enemys/SavedEnemy.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"

namespace Keldo {

class Enemy;
class HeroBattleToon;
class RHero;
namespace Engine {
class Transform;
}

enum class GamePhase { None = 0, Defense = 1, Ended = 2 };

// The controller of one fight in the battle scene, loaded over the board for each fight. It
// places the heroes by range and profession, spawns the main enemy and the minions, decides the
// fight after every death and, 1 game second later, hands the outcome back to the run: to the
// board with the victory popups, to the end of the run, or to the boss-world popup.
class GcBattle : public SingletonBehaviour<GcBattle> {
public:
    KELDO_CLONEABLE(GcBattle)
    GcBattle() = default;

    static constexpr float BATTLE_DURATION = 120.f;
    static constexpr float kMinionInterval = 7.f;
    static constexpr float kWaveInterval = 0.25f;
    static constexpr int kMaxEnemies = 4;
    // A hero's figure is a square of about 1.9 world units over its feet that leans forward
    // about half a unit as it strikes and grows as it casts: heroes stand a column gap apart
    // along the formation and a row gap across it, and none walks or is pushed closer to another.
    static constexpr float kFormationColumnGap = 2.75f;
    static constexpr float kFormationRowGap = 2.15f;
    // The formation's front column (local x in the hero container) and its middle height above
    // the enemy container, where elites and bosses stand with their bodies.
    static constexpr float kFormationFrontX = 3.6f;
    static constexpr float kFormationMiddle = 1.0f;
    // At most this many rows to a column, as many as the screen holds with names and bars.
    static constexpr int kFormationRows = 3;
    // The enemies' middle row, where elites and bosses stand (feet above the enemy container);
    // minions take the rows a row gap above and below it too, so that no foe covers another,
    // where a close minion can reach a hero of the front column from there (a body's middle
    // stands this far above its feet; a close minion reaches it this far from its own feet).
    static constexpr float kEnemyMiddle = 0.5f;
    static constexpr float kBodyAboveFeet = 0.5f;
    static constexpr float kMinionReach = 1.6f;

    Engine::Ref<Engine::Transform> heroContainer;
    Engine::Ref<Engine::Transform> enemyContainer;
    std::vector<std::shared_ptr<RHero>> listHero;
    std::vector<Engine::Ref<Enemy>> listEnemy;

    // Enemy ids above 100 are elites, above 1000 bosses; 0 is a wave of the round's minions.
    void initBattleMap(int enemyId, std::function<void()> callback, bool isBattleEvent);
    void checkWinBattle();
    void endBattle(bool isWin);
    void removeHeroToList(RHero* hero);
    void removeEnemyToList(Enemy* enemy);
    bool doesHeroExist() const { return !listHero.empty(); }
    bool doesEnemyExist() const;
    Enemy* findEnemyAtMostLeft() const;
    HeroBattleToon* findHeroAtMostRight() const;
    // Of the heroes level with the one at most right (its column), the one nearest `from`
    // across the fight: the foe an enemy of that row walks to.
    HeroBattleToon* findHeroAtMostRight(Engine::Vec3 from) const;
    float findCenterBattlePosX() const;
    HeroBattleToon* findHeroAtMostLeft() const;
    // True when a hero's step from `from` to `to` would bring its figure onto another living
    // hero's.
    bool isFigureSpotTaken(const HeroBattleToon* self, Engine::Vec3 from, Engine::Vec3 to) const;
    // The same for an enemy's step onto another living enemy's figure.
    bool isFigureSpotTaken(const Enemy* self, Engine::Vec3 from, Engine::Vec3 to) const;
    // Where a newly spawned enemy stands: elites and bosses in the middle row, each minion in the
    // row with the fewest living enemies (middle, above, below first), behind any enemy there.
    Engine::Vec3 enemySpawnSpot(int enemyId) const;

    GamePhase gamePhase() const { return gamePhase_; }
    void setGamePhase(GamePhase phase) { gamePhase_ = phase; }
    bool isPlay() const { return gamePhase_ == GamePhase::Defense; }
    bool isEnd() const { return gamePhase_ == GamePhase::Ended; }
    Enemy* mainEnemy() const;
    int lastEnemyId() const { return enemyId_; }
    // Kept across battle scenes for the next try of the boss-world fight.
    static const std::optional<SavedEnemy>& saveMainEnemy() { return saveMainEnemy_; }
    static void clearSaveMainEnemy() { saveMainEnemy_.reset(); }

    // Loads the fight scene over the board behind the standard fade and, one frame after it is
    // in, starts the fight there. Without a fight controller in it the callback runs at once.
    static void startFight(int enemyId, std::function<void()> callback, bool isBattleEvent);

protected:
    GcBattle(const GcBattle&) = default;

private:
    void spawnHero();
    void placeInFormation(const std::vector<HeroBattleToon*>& byRangeLongestFirst);
    void spawnMainEnemy();
    Enemy* spawnEnemy(int id);
    Engine::Sequence spawnEnemyMinionSequence(bool untilMainEnemyDead, float delay);
    void outcome(bool isWin);
    bool hasEnemySlot() const { return int(listEnemy.size()) < kMaxEnemies; }
    bool isEnemyListFull() const { return !hasEnemySlot(); }
    bool isMainEnemyDead() const;

    GamePhase gamePhase_ = GamePhase::None;
    Engine::Ref<Enemy> mainEnemy_;
    int mainEnemyId_ = 0;
    std::function<void()> callback_;
    int enemyId_ = -1;
    bool isBattleEvent_ = false;
    std::vector<float> enemyRows_; // the heights of the heroes' front column
    std::vector<std::shared_ptr<RHero>> savedListHero_;
    static inline std::optional<SavedEnemy> saveMainEnemy_;
};

} // namespace Keldo
