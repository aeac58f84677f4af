/*
 * Checks campaign and dungeon progress: which stage is reached, selected, cleared or claimed, and
 * how stage numbers map to places and rewards. The fixture tests change stored progress and then
 * call restart(), which runs both init() functions again, so later expectations rest on the store.
 * The plain tests at HelperStageInfo and HelperDungeonRewards need no world, since they call
 * functions that compute from their arguments. Progress is held class-wide, so init() has to run
 * before a fixture test reads it.
 */
#include <gtest/gtest.h>

#include "Helper/DungeonProgress.h"
#include "Helper/StageProgress.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

#include <tuple>
#include <vector>

using namespace Keldo;
using Engine::PreferenceStore;
using Engine::Testing::TestWorld;

namespace {

class HelperStageProgress : public ::testing::Test {
protected:
    // The world is a member and is therefore built before this runs, so both init() calls read
    // from the store that belongs to the test.
    void SetUp() override {
        StageProgress::instance().init();
        DungeonProgress::instance().init();
    }

    // A restart: the class-wide values are read back from the store.
    void restart() {
        StageProgress::instance().init();
        DungeonProgress::instance().init();
    }

    TestWorld world;
};

// Names the order of the five StageInfo fields for the tables below. In campaign rows indexes
// count from 0 and ids from 1: index 15 has id 16, and map index 1 has map id 2.
StageInfo info(int stageIndex, int stageId, int mapIndex, int indexInMap, int mapId) {
    return {stageIndex, stageId, mapIndex, indexInMap, mapId};
}

} // namespace

TEST_F(HelperStageProgress, FreshInstallStartsAtTheFirstStageWithNothingClaimed) {
    EXPECT_EQ(StageProgress::reachedIndex(), 0);
    EXPECT_EQ(StageProgress::reachedNumber(), 1);
    EXPECT_EQ(StageProgress::currentStageIndex(), 0);
    EXPECT_EQ(StageProgress::totalStageCount(), 6);
    // The states run State1 for locked, State2 for the current stage and State3 for completed.
    EXPECT_EQ(StageProgress::getReachingState(0), TriState::State2);
    EXPECT_FALSE(StageProgress::isStageProgressionChestClaimed(0, 0));
    EXPECT_EQ(StageProgress::getStageMaxPassedWaveNumber(0), 0);
    for (DungeonType type : {DungeonType::Gold, DungeonType::Soul, DungeonType::Time}) {
        EXPECT_EQ(DungeonProgress::getMaxClearedStage(type), 0);
        EXPECT_EQ(DungeonProgress::getClearedState(type, 0), TriState::State2);
        // Dungeon index 0 is the current one, yet it does not count as reached. For dungeons
        // reached means already cleared, while in the campaign the current stage counts as reached
        // too.
        EXPECT_FALSE(DungeonProgress::isReachedToStage(type, 0));
    }
}

TEST_F(HelperStageProgress, ReachedStageSplitsLockedCurrentAndCompleted) {
    // With 2 reached, stages 0 and 1 are below it and completed, 2 is current, and 3 is locked.
    StageProgress::setReached(2);
    restart();
    EXPECT_EQ(StageProgress::reachedIndex(), 2);
    EXPECT_EQ(StageProgress::currentStageIndex(), 2);
    EXPECT_EQ(StageProgress::getReachingState(0), TriState::State3);
    EXPECT_EQ(StageProgress::getReachingState(1), TriState::State3);
    EXPECT_EQ(StageProgress::getReachingState(2), TriState::State2);
    EXPECT_EQ(StageProgress::getReachingState(3), TriState::State1);
    EXPECT_TRUE(StageProgress::isReachedToStage(2));
    EXPECT_FALSE(StageProgress::isReachedToStage(3));
    EXPECT_FALSE(StageProgress::isStageCompleted(2));
    EXPECT_TRUE(StageProgress::isStageCompleted(1));

    // A chest is State1 until its stage is completed, then State2 while it waits to be claimed,
    // and State3 once claimed.
    EXPECT_EQ(StageProgress::getRewardChestState(0, 0), TriState::State2);
    EXPECT_EQ(StageProgress::getRewardChestState(1, 0), TriState::State2);
    EXPECT_EQ(StageProgress::getRewardChestState(2, 0), TriState::State1);
    StageProgress::setIsStageProgressionChestClaimed(1, 0);
    EXPECT_EQ(StageProgress::getRewardChestState(1, 0), TriState::State3);
    // A claim belongs to one stage and one chest: claiming (1, 0) leaves (1, 3) and (0, 0) open.
    EXPECT_EQ(StageProgress::getRewardChestState(1, 3), TriState::State2);
    EXPECT_EQ(StageProgress::getRewardChestState(0, 0), TriState::State2);
}

TEST_F(HelperStageProgress, WinningTheLastStageCompletesEveryStage) {
    // The six stages have indexes 0 to 5, so 6 is one past the last. It is still a valid reached
    // value, because it is what marks stage 5 as completed.
    StageProgress::setReached(6);
    for (int i = 0; i < StageProgress::totalStageCount(); ++i) {
        EXPECT_TRUE(StageProgress::isStageCompleted(i)) << i;
        EXPECT_EQ(StageProgress::getReachingState(i), TriState::State3) << i;
    }
    EXPECT_EQ(StageProgress::currentStageIndex(), 5) << "the selection stays on the last stage, which has data";
    restart();
    EXPECT_EQ(StageProgress::currentStageIndex(), 5);
    EXPECT_EQ(StageProgress::reachedIndex(), 6);
}

// What a run's end may hand in: a dungeon or tower stage id, or an index past every stage.
TEST_F(HelperStageProgress, OnlyCampaignStagesMoveTheReachedStageAndTheSelection) {
    StageProgress::setReached(2);
    // The highest accepted value is 6, so 7 is the first one refused. A refused value leaves both
    // the reached stage and the selection at 2 and writes a log line.
    for (int index : {1001, 2003, 10001, 7, -1}) {
        SCOPED_TRACE(index);
        StageProgress::setReached(index);
        EXPECT_EQ(StageProgress::reachedIndex(), 2);
        EXPECT_EQ(StageProgress::currentStageIndex(), 2);
        EXPECT_TRUE(world.logged("is no campaign stage"));
    }
    restart();
    EXPECT_EQ(StageProgress::reachedIndex(), 2);
    // The selection is clamped where the reached stage is refused: 6, 7 and 1001 all end at 5.
    for (int index : {6, 7, 1001}) {
        StageProgress::setCurrentSelected(index);
        EXPECT_EQ(StageProgress::currentStageIndex(), 5) << index;
    }
    // A selection stored past the last stage by an earlier build reads as the last stage.
    PreferenceStore::setInt(StageProgress::instance().mCurrentPick.mPrefKey.key, 6);
    restart();
    EXPECT_EQ(StageProgress::currentStageIndex(), 5);
}

TEST_F(HelperStageProgress, SelectionIsStoredAndMovesWithReached) {
    // Stage 4 can be selected while the reached stage is still 0, so the selection is not checked
    // against progress.
    StageProgress::setCurrentSelected(4);
    restart();
    EXPECT_EQ(StageProgress::currentStageIndex(), 4);
    // The selection follows the reached stage even backwards, here from 4 to 1.
    StageProgress::setReached(1);
    EXPECT_EQ(StageProgress::currentStageIndex(), 1);
    EXPECT_EQ(StageProgress::reachedIndex(), 1);
}

TEST_F(HelperStageProgress, PerStageRecordsAreKeptApartAndBestWaveOnlyRises) {
    StageProgress::setStageMaxPassedWave(3, 9);
    // A lower wave than the stored best of 9 is ignored.
    StageProgress::setStageMaxPassedWave(3, 7);
    StageProgress::setStageMaxPassedWave(4, 2);
    StageProgress::setStageDefenseTime(3, 120);
    StageProgress::setStageRetainedPercent(3, 0.75f);
    StageProgress::setIsStageProgressionChestClaimed(3, 1);
    StageProgress::setLastPlayedStageIndex(3);
    StageProgress::increaseCompleteGameCount();
    StageProgress::increaseCompleteGameCount();
    restart();
    EXPECT_EQ(StageProgress::getStageMaxPassedWaveNumber(3), 9);
    EXPECT_EQ(StageProgress::getStageMaxPassedWaveNumber(4), 2);
    EXPECT_EQ(StageProgress::getStageDefenseTime(3), 120);
    EXPECT_EQ(StageProgress::getStageDefenseTime(4), 0);
    EXPECT_FLOAT_EQ(StageProgress::getStageRetainedPercent(3), 0.75f);
    EXPECT_TRUE(StageProgress::isStageProgressionChestClaimed(3, 1));
    EXPECT_FALSE(StageProgress::isStageProgressionChestClaimed(3, 0));
    // Stage 31 starts with the same digits as the claimed stage 3, chest 1, and must still have a
    // record of its own.
    EXPECT_FALSE(StageProgress::isStageProgressionChestClaimed(31, 0));
    EXPECT_EQ(StageProgress::getLastPlayedStageIndex(), 3);
    EXPECT_EQ(StageProgress::getCompleteGameCount(), 2);
}

TEST(HelperStageInfo, CampaignPositionsFromTheMapList) {
    // Map 0 holds indexes 0 to 14, so 15 opens map 1 and 28 opens map 2. Past index 99 the index
    // and id keep counting, but the place stays at the last one: 250 gives id 251 at map 7, place
    // 12.
    const std::vector<std::pair<int, StageInfo>> cases = {
        {0, info(0, 1, 0, 0, 1)},       {14, info(14, 15, 0, 14, 1)}, {15, info(15, 16, 1, 0, 2)},
        {28, info(28, 29, 2, 0, 3)},    {99, info(99, 100, 7, 12, 8)}, {100, info(100, 101, 7, 12, 8)},
        {250, info(250, 251, 7, 12, 8)},
    };
    for (const auto& [index, expected] : cases) EXPECT_EQ(StageProgress::getStageInfo(index), expected) << index;
}

TEST(HelperStageInfo, CampaignIndexFromPosition) {
    // Only the map index and the place in the map decide the result, so the other fields are left
    // at 0. Map 1, place 0 comes after the 15 stages of map 0, which gives 15.
    EXPECT_EQ(StageProgress::getStageIndexFromStageInfo(info(0, 0, 1, 0, 0)), 15);
    EXPECT_EQ(StageProgress::getStageIndexFromStageInfo(info(0, 0, 7, 12, 0)), 99);
    // A place that does not exist gives 100, one past the last index 99. That covers a map past
    // the end, a place past the end of map 2, and a negative place.
    EXPECT_EQ(StageProgress::getStageIndexFromStageInfo(info(0, 0, 8, 0, 0)), 100);
    EXPECT_EQ(StageProgress::getStageIndexFromStageInfo(info(0, 0, 2, 8, 0)), 100);
    EXPECT_EQ(StageProgress::getStageIndexFromStageInfo(info(0, 0, 0, -1, 0)), 100);
    for (int i : {0, 14, 15, 47, 99})
        EXPECT_EQ(StageProgress::getStageIndexFromStageInfo(StageProgress::getStageInfo(i)), i);
}

TEST(HelperStageInfo, DungeonIdsByType) {
    // The id is the first id of the type plus the index: Soul index 3 gives 2001 + 3 = 2004. The
    // place in the map has a limit while the id has none, so Gold index 12 gets id 1013 but place
    // 9.
    const std::vector<std::tuple<DungeonType, int, StageInfo>> cases = {
        {DungeonType::Gold, 0, info(0, 1001, 0, 0, 1001)},  {DungeonType::Soul, 3, info(3, 2004, 0, 3, 2001)},
        {DungeonType::Time, 0, info(0, 3001, 0, 0, 3001)},  {DungeonType::Gold, 12, info(12, 1013, 0, 9, 1001)},
        {DungeonType::Time, 4, info(4, 3005, 0, 0, 3001)},
    };
    for (const auto& [type, index, expected] : cases)
        EXPECT_EQ(DungeonProgress::getStageInfo(type, index), expected) << enumName(type) << " " << index;

    // This form takes a map index and a place instead of a running index. A place or map that the
    // dungeon lacks gives a default StageInfo.
    EXPECT_EQ(DungeonProgress::getStageInfo(DungeonType::Soul, 0, 3), info(3, 2004, 0, 3, 2001));
    EXPECT_EQ(DungeonProgress::getStageInfo(DungeonType::Gold, 0, 10), StageInfo{});
    EXPECT_EQ(DungeonProgress::getStageInfo(DungeonType::Time, 1, 0), StageInfo{});

    // The thousands digit of the id selects the type, so 3999 is still Time. An id such as 6
    // belongs to no dungeon and gives -1, which callers must be ready for.
    EXPECT_EQ(DungeonProgress::getDungeonType(1001), DungeonType::Gold);
    EXPECT_EQ(DungeonProgress::getDungeonType(2004), DungeonType::Soul);
    EXPECT_EQ(DungeonProgress::getDungeonType(3999), DungeonType::Time);
    EXPECT_EQ(int(DungeonProgress::getDungeonType(6)), -1);
}

TEST(HelperStageInfo, ChestMilestones) {
    // The last milestone is the wave count itself. For 10 waves the others are thirds rounded up,
    // 3.3 to 4 and 6.7 to 7, and a single wave puts all three on 1. Twenty waves do not follow the
    // thirds and give 5 and 10.
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {15, {5, 10, 15}}, {20, {5, 10, 20}}, {10, {4, 7, 10}}, {9, {3, 6, 9}}, {1, {1, 1, 1}},
    };
    for (const auto& [waves, expected] : cases) EXPECT_EQ(StageProgress::getListChestMilestone(waves), expected) << waves;
}

TEST(HelperStageInfo, RewardAndDifficultyFollowThePlaceInTheMap) {
    EXPECT_EQ(StageProgress::getRewardAmount(StageProgress::getStageInfo(0)), 100);
    EXPECT_EQ(StageProgress::getRewardAmount(StageProgress::getStageInfo(16)), 200);
    // Stages 0 and 15 are both first in their map and share a label. In map 0 the label changes
    // between places 5 and 6, and places 7 and 14 share one.
    EXPECT_EQ(StageProgress::getStringStageDifficulty(0), StageProgress::getStringStageDifficulty(15));
    EXPECT_NE(StageProgress::getStringStageDifficulty(5), StageProgress::getStringStageDifficulty(6));
    EXPECT_EQ(StageProgress::getStringStageDifficulty(7), StageProgress::getStringStageDifficulty(14));
}

TEST_F(HelperStageProgress, DungeonClearsOnlyGrowAndPriceTheRewards) {
    DungeonProgress::setClearedStageValidated(DungeonType::Gold, 5);
    // Clearing a lower stage later must not pull the best back from 5 to 2.
    DungeonProgress::setClearedStageValidated(DungeonType::Gold, 2);
    DungeonProgress::setClearedStageValidated(DungeonType::Soul, 3);
    restart();
    EXPECT_EQ(DungeonProgress::getMaxClearedStage(DungeonType::Gold), 5);
    EXPECT_EQ(DungeonProgress::getMaxClearedStage(DungeonType::Soul), 3);
    EXPECT_EQ(DungeonProgress::getMaxClearedStage(DungeonType::Time), 0);
    // The cleared value is a count: 3 means indexes 0 to 2 are done, 3 is next and 4 is locked.
    EXPECT_EQ(DungeonProgress::getClearedState(DungeonType::Soul, 2), TriState::State3);
    EXPECT_EQ(DungeonProgress::getClearedState(DungeonType::Soul, 3), TriState::State2);
    EXPECT_EQ(DungeonProgress::getClearedState(DungeonType::Soul, 4), TriState::State1);
    EXPECT_TRUE(DungeonProgress::isReachedToStage(DungeonType::Soul, 2));
    EXPECT_FALSE(DungeonProgress::isReachedToStage(DungeonType::Soul, 3));

    // The raid range is priced by the best cleared stage, here 3, and equals the range for Soul
    // wave 3 in the table of the next test.
    const MinMaxInt raid = DungeonProgress::getRaidRewardRange(DungeonType::Soul);
    EXPECT_EQ(raid.min, 9);
    EXPECT_EQ(raid.max, 18);
    DungeonProgress::setClearedStageValidated(DungeonType::Time, 7);
    // The best score of the Time dungeon is its highest cleared stage under another name, so
    // clearing 7 sets both.
    EXPECT_EQ(DungeonProgress::getTimeDungeonBestScore(), 7);
}

TEST(HelperDungeonRewards, RangesTicketsAndRewardsByType) {
    // Each row is type, wave, lowest and highest amount. Time rewards have no spread, and wave 1
    // pays nothing.
    const std::vector<std::tuple<DungeonType, int, int, int>> ranges = {
        {DungeonType::Gold, 3, 2400, 3600}, {DungeonType::Soul, 3, 9, 18},
        {DungeonType::Time, 1, 0, 0},       {DungeonType::Time, 5, 2, 2},
    };
    for (const auto& [type, wave, min, max] : ranges) {
        const MinMaxInt range = DungeonProgress::getDungeonRewardRange(type, wave);
        EXPECT_EQ(range.min, min) << enumName(type) << " " << wave;
        EXPECT_EQ(range.max, max) << enumName(type) << " " << wave;
    }
    EXPECT_EQ(DungeonProgress::dungeonTypeToCurrency(DungeonType::Gold), CurrencyType::GoldDungeonTicket);
    EXPECT_EQ(DungeonProgress::dungeonTypeToCurrency(DungeonType::Soul), CurrencyType::SoulDungeonTicket);
    EXPECT_EQ(DungeonProgress::dungeonTypeToCurrency(DungeonType::Time), CurrencyType::TimeDungeonTicket);
    EXPECT_EQ(DungeonProgress::dungeonTypeToRewardType(DungeonType::Gold), RewardType::Gold);
    EXPECT_EQ(DungeonProgress::dungeonTypeToRewardType(DungeonType::Soul), RewardType::MagicRune);
    EXPECT_EQ(DungeonProgress::dungeonTypeToRewardType(DungeonType::Time), RewardType::RedBean);
    // Looks for the word only, so the rest of the display name may change freely.
    EXPECT_NE(DungeonProgress::getDungeonName(DungeonType::Soul).find("Soul"), std::string::npos);
}
