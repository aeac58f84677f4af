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

namespace fs = std::filesystem;
using namespace Keldo;

namespace {
int runGame(const fs::path& profile, int frames) {
    std::string cmd = std::string(KELDO_BUILD_DIR) + "/keldo --headless --fixed-dt 0.016 --seed 3 --frames " +
                      std::to_string(frames) + " --profile '" + profile.string() + "' > '" +
                      (profile / "run.log").string() + "' 2>&1";
    return std::system(cmd.c_str());
}
} // namespace

// Soul-dungeon tickets spent down to 1, then two six-hour steps pass while the game is closed:
// the next start credits them, up to the limit of 3.
TEST(E2eTicketRecovery, StepsThatCameDueWhileClosedAreCreditedAtTheNextStart) {
    fs::path profile = fs::temp_directory_path() / ("keldo-e2e-tickets-" + std::to_string(::getpid()));
    fs::remove_all(profile);
    fs::create_directories(profile);
    ASSERT_EQ(runGame(profile, 120), 0) << "see " << (profile / "run.log");

    ResourceSoulDungeonTicket counter;
    counter.init(); // only for its key
    const std::string ticketKey = counter.mPrefKey->key;
    const TimedRewardId id = TimedRewardId::DiamondDungeonTicketInterval;
    Engine::PreferenceStore::open(Engine::storeFilePath(profile.string()));
    EXPECT_EQ(Engine::PreferenceStore::getInt(ticketKey, 1), 1) << "a first run starts with one ticket";
    const Engine::DateTime origin = Engine::DeviceClock::now().addHours(-13);
    Engine::PreferenceStore::setInt(ticketKey, 1);
    Engine::PreferenceStore::setString(TimedRewardSchedule::timeKey(id), GameConstants::fixedCulture().formatDateTime(origin));
    Engine::PreferenceStore::setInt(TimedRewardSchedule::countKey(id), 0);
    Engine::PreferenceStore::close();

    ASSERT_EQ(runGame(profile, 300), 0) << "see " << (profile / "run.log");
    Engine::PreferenceStore::open(Engine::storeFilePath(profile.string()));
    EXPECT_EQ(Engine::PreferenceStore::getInt(ticketKey, 0), 3);
    Engine::PreferenceStore::close();
    Engine::PreferenceStore::openInMemory();
    fs::remove_all(profile);
}
