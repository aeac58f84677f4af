#pragma once
#include <functional>

#include "ZorvFoundation/Utility/SingletonBehaviour.h"

namespace Keldo {

// The fight controller of the fight scene, loaded over the board for each fight. In this form
// it plays no fight: every fight counts as won at once, the fight scene is left behind the
// standard fade, and the board's continuation runs back on the board.
class GcBattle : public SingletonBehaviour<GcBattle> {
public:
    KELDO_CLONEABLE(GcBattle)
    GcBattle() = default;

    // Enemy ids above 100 are elites, above 1000 bosses; 0 is a wave of the round's minions.
    void initBattleMap(int enemyId, std::function<void()> callback, bool isBattleEvent);
    int lastEnemyId() const { return lastEnemyId_; }

    // Loads the fight scene over the board behind the standard fade and, one frame after it is
    // in, starts the fight there. Without a fight controller in it the callback runs at once.
    static void startFight(int enemyId, std::function<void()> callback, bool isBattleEvent);

protected:
    GcBattle(const GcBattle&) = default;

private:
    int lastEnemyId_ = -1;
};

} // namespace Keldo
