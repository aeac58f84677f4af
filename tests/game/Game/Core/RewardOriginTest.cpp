/*
 * Plays a real dice roll onto a coin tile and follows the coins that fly out. The hero is placed
 * on tile 0, the dice is set to 1 so that tile 1 is reached, and frames are stepped until coins
 * appear. Their positions are then compared with the tile's reward origin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Game/Accessories/UiIngameCoin.h"
#include "Helper/RewardOrigin.h"
#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "tests/game/Popup/RunPopupFixture.h"

using namespace Keldo;
using Keldo::Testing::RunPopupFixture;

namespace {

// Rewards on the board fly from what gave them: the coins of a coin tile leave the tile.
class RewardFlight : public RunPopupFixture {
protected:
    // Coins in flight are the active children of the pooler. An empty list also covers a missing
    // counter or pool, so the caller can simply keep polling.
    std::vector<Engine::Vec3> flyingCoins() const {
        std::vector<Engine::Vec3> out;
        UiIngameCoin* counter = UiIngameCoin::instance();
        ObjectPooler* pool = counter ? counter->poolerIct.get() : nullptr;
        if (!pool) return out;
        Engine::Transform* t = pool->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (t->child(i)->gameObject()->activeSelf()) out.push_back(t->child(i)->position());
        return out;
    }
    static float distance(Engine::Vec3 a, Engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_F(RewardFlight, ACoinTilesCoinsLeaveTheTile) {
    Tile* first = map->round()->tileAt(0);
    map->heroInMap()->setTargetTile(first);
    map->heroInMap()->transform()->setPosition(first->transform()->position());
    Tile* coinTile = map->round()->tileAt(1);
    coinTile->setAndLoadEvent(TileEventType::Coin);
    const Engine::Vec3 tile = RewardOrigin::of(coinTile->transform());
    const Engine::Vec3 corner{0, 0, 0};
    // Keeps the later checks apart: a coin at the corner is over 300 from the tile and cannot pass
    // the limit of 200.
    ASSERT_GT(distance(tile, corner), 300.f) << "the tile is away from the corner";
    const int coins = player->currencyCoinInt();
    dice->setDiceResultManually(1);
    world.tap(diceCentre());
    std::vector<Engine::Vec3> seen;
    // Stops at the first frame with coins, while they are still near their start.
    for (int i = 0; i < 200 && seen.empty(); ++i) {
        world.step(kDt);
        seen = flyingCoins();
    }
    ASSERT_FALSE(seen.empty()) << "coins fly";
    for (const Engine::Vec3& c : seen) {
        EXPECT_LT(distance(c, tile), 200.f) << "a coin starts at the tile (" << c.x << ", " << c.y << ")";
        EXPECT_GT(distance(c, corner), 300.f) << "and not in the corner";
    }
    world.advance(0.1, kDt);
    shoot("board_coins_leave_tile");
    world.advance(3.0, kDt);
    EXPECT_GT(player->currencyCoinInt(), coins);
}

} // namespace
