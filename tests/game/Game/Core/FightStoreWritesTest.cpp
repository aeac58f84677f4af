/*
 * Plays one fight to its end, counts the database transactions of each frame and checks that a
 * kill is stored by the one commit that closes its frame. An EndOfFrame system sets frameBodyDone,
 * the transaction hook reads it and the loop clears it before each step; a transaction that finds
 * it still false counts as mid-frame.
 */
#include <gtest/gtest.h>

#include "Helper/AchievementProgress.h"
#include "Helper/QuestProgress.h"
#include "engine/store/KeyValueDatabase.h"
#include "engine/store/PreferenceStore.h"
#include "tests/game/Game/Core/FightOnBoard.h"

using namespace Keldo;
using Keldo::Testing::FightOnBoard;

namespace {

// A fight's kills count quest and achievement progress as they happen; the player's data is
// still written once a frame at most, by the frame's own commit, and that commit holds them.
TEST(GameCoreFightStoreWrites, KillsAreWrittenByTheFramesCommitAlone) {
    FightOnBoard run(77);
    ASSERT_TRUE(run.ready());
    GcBattle* battle = run.startFight(101);
    ASSERT_NE(battle, nullptr);
    bool frameBodyDone = false;
    const int endOfFrame =
        run.world.engine().addSystem(Engine::Engine::Phase::EndOfFrame, [&](float) { frameBodyDone = true; });
    int transactions = 0, midFrame = 0;
    Engine::KeyValueDatabase::setTransactionHook([&] {
        ++transactions;
        if (!frameBodyDone) ++midFrame;
    });
    int frames = 0, killFrames = 0, framesWithTwoCommits = 0, killsLeftPending = 0;
    while (!battle->isEnd() && frames < 120 * 60) {
        const float kills = AchievementProgress::getCurrentValue(AchievementType::KillMonster);
        const int before = transactions;
        frameBodyDone = false;
        run.world.step(FightOnBoard::kDt);
        ++frames;
        framesWithTwoCommits += transactions - before > 1;
        if (AchievementProgress::getCurrentValue(AchievementType::KillMonster) > kills) {
            ++killFrames;
            // The step has returned, so the frame's commit is due to have run: a write still
            // pending in either database means the kill missed it.
            killsLeftPending += Engine::PreferenceStore::database().hasPendingWrites() ||
                                Engine::PlainSettings::database().hasPendingWrites();
        }
    }
    // Hook and system capture this test's locals by reference, so both are taken off before an
    // assert below can return.
    Engine::KeyValueDatabase::setTransactionHook({});
    run.world.engine().removeSystem(endOfFrame);
    ASSERT_GT(killFrames, 0) << "the fight had kills";
    EXPECT_GT(transactions, 0);
    EXPECT_EQ(midFrame, 0) << "writes before the frame's end";
    EXPECT_EQ(framesWithTwoCommits, 0);
    EXPECT_EQ(killsLeftPending, 0) << "a kill's counts land in the commit of its frame";
}

} // namespace
