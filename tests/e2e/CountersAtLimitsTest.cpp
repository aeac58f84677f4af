/*
 * Seeds a profile's store directly with six counters at the limit of their type, then runs the
 * game on that profile in an inner scope. After the run it adds to three of the counters through
 * their helpers. The stores are closed before the game process starts and opened again after it
 * has gone, so the final checks read what was kept in the profile and not values in memory.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "Helper/BattlePassProgress.h"
#include "Helper/EquipmentForge.h"
#include "Helper/SettingsStore.h"
#include "Helper/StageProgress.h"
#include "Helper/SurvivalPassTracker.h"
#include "Helper/UserProfile.h"
#include "engine/store/PreferenceStore.h"
#include "tests/e2e/RunGame.h"
#include "tests/e2e/ScriptedPlayer.h"

using namespace Keldo;
using namespace Keldo::E2e;
using Engine::PreferenceStore;

namespace {
// Adding one to this as an int has no valid result in C++, so a counter has to be tested against
// the limit before the addition.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
} // namespace

// Every counter the game only ever adds to, stored at its limit: the game starts, and a run is
// played to its result, with each counter held at its limit instead of wrapping.
TEST(E2eCountersAtLimits, AStartAndARunOnAProfileWithEveryCounterAtItsLimit) {
    const auto profile = freshProfile("limits");
    Engine::openStores(profile.string());
    PreferenceStore::setInt(SettingsStore::kSessionCountKey, kIntMax);
    PreferenceStore::setInt(SurvivalPassTracker::kSpentStaminaKey, kIntMax);
    PreferenceStore::setInt(StageProgress::kCompleteGameKey, kIntMax);
    PreferenceStore::setLong(UserProfile::kXpKey, kLongMax);
    PreferenceStore::setLong(BattlePassProgress::kXpKey, kLongMax);
    PreferenceStore::setInt(EquipmentForge::advancementStoneKey(), kIntMax);
    Engine::closeStores();

    {
        GameProcess game(profile, 5);
        ScriptedPlayer player(game.world());
        ASSERT_TRUE(player.waitForShown("diceImage", 20.0)) << "no board after the start, scene " << player.sceneName();
        const RunOutcome outcome =
            playRun(player, RunScript{}, [](const std::string& popup) { return popup == "Popups/PopupResult"; }, 1800.0, 150.0);
        EXPECT_TRUE(outcome.reachedResult) << outcome.stuckOn;
        // Each of these additions would pass the limit: kLongMax + 1000 does not fit in 64 bits,
        // nor kIntMax + 5 in 32.
        UserProfile::addXp(1000);
        EquipmentForge::updateReserveStone(5);
        BattlePassProgress::addXp(10);
    }

    Engine::openStores(profile.string());
    EXPECT_EQ(PreferenceStore::getInt(SettingsStore::kSessionCountKey), kIntMax);
    EXPECT_EQ(PreferenceStore::getInt(StageProgress::kCompleteGameKey), kIntMax);
    EXPECT_EQ(PreferenceStore::getInt(SurvivalPassTracker::kSpentStaminaKey), kIntMax);
    EXPECT_EQ(PreferenceStore::getWholeNumber(UserProfile::kXpKey), kLongMax);
    EXPECT_EQ(PreferenceStore::getWholeNumber(BattlePassProgress::kXpKey), kLongMax);
    EXPECT_EQ(PreferenceStore::getInt(EquipmentForge::advancementStoneKey()), kIntMax);
    Engine::closeStores();
    // The in-memory store replaces the profile's before the user is loaded again, so that later
    // tests in this process do not start from the limits.
    PreferenceStore::openInMemory();
    // The process keeps its main user: drop the one read at its limit.
    UserProfile::loadMainUser();
}
