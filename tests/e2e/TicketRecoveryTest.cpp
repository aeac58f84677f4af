/*
 * Checks that tickets recover while the game is closed, by running the game twice on one profile.
 * Between the runs the test opens the store itself, writes one ticket, an earlier origin time and
 * a step count of zero, and closes it again so that the second run starts from those values.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <string>

#include "Helper/GameConstants.h"
#include "Helper/ResourceSoulDungeonTicket.h"
#include "Helper/TimedRewardSchedule.h"
#include "engine/core/DeviceClock.h"
#include "engine/store/KeyValueDatabase.h"
#include "engine/store/PreferenceStore.h"
#include "tests/e2e/RunGame.h"

namespace fs = std::filesystem;
using namespace Keldo;

using E2e::runGame;

// Soul-dungeon tickets spent down to 1, then two six-hour steps pass while the game is closed:
// the next start credits them, up to the limit of 3.
TEST(E2eTicketRecovery, StepsThatCameDueWhileClosedAreCreditedAtTheNextStart) {
    const fs::path profile = E2e::freshProfile("tickets");
    ASSERT_EQ(runGame(profile, 120), 0) << "see " << (profile / "run.log");

    ResourceSoulDungeonTicket counter;
    counter.init(); // only for its key
    const std::string ticketKey = counter.mPrefKey->key;
    const TimedRewardId id = TimedRewardId::DiamondDungeonTicketInterval;
    Engine::PreferenceStore::open(Engine::storeFilePath(profile.string()));
    EXPECT_EQ(Engine::PreferenceStore::getInt(ticketKey, 1), 1) << "a first run starts with one ticket";
    // Thirteen hours hold two whole six-hour steps with an hour to spare, so the time the runs
    // take does not matter: 1 + 2 = 3 tickets.
    const Engine::DateTime origin = Engine::DeviceClock::now().addHours(-13);
    Engine::PreferenceStore::setInt(ticketKey, 1);
    Engine::PreferenceStore::setString(TimedRewardSchedule::timeKey(id), GameConstants::fixedCulture().formatDateTime(origin));
    Engine::PreferenceStore::setInt(TimedRewardSchedule::countKey(id), 0);
    Engine::PreferenceStore::close();

    ASSERT_EQ(runGame(profile, 300), 0) << "see " << (profile / "run.log");
    Engine::PreferenceStore::open(Engine::storeFilePath(profile.string()));
    EXPECT_EQ(Engine::PreferenceStore::getInt(ticketKey, 0), 3);
    Engine::PreferenceStore::close();
    // The process returns to an in-memory store before the profile directory is deleted.
    Engine::PreferenceStore::openInMemory();
    fs::remove_all(profile);
}
