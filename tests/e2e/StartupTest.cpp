#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Helper/SettingsStore.h"
#include "engine/store/KeyValueDatabase.h"
#include "engine/store/PreferenceStore.h"
#include "tests/e2e/RunGame.h"

namespace fs = std::filesystem;
using namespace Keldo;

using E2e::runGame;

// The executable starts through the full start-up order on a fresh profile and on an existing
// one, and what start-up writes survives the process.
TEST(E2eStartup, FreshAndExistingProfileStartAndKeepTheirData) {
    const fs::path profile = E2e::freshProfile("fresh");

    ASSERT_EQ(runGame(profile, 300), 0) << "see " << (profile / "run.log");
    Engine::PreferenceStore::open(Engine::storeFilePath(profile.string()));
    int firstId = Engine::PreferenceStore::getInt(SettingsStore::kUuidKey, 0);
    EXPECT_EQ(Engine::PreferenceStore::getInt(SettingsStore::kSessionCountKey, 0), 1);
    EXPECT_GE(firstId, 100000);
    EXPECT_LE(firstId, 9999999);
    Engine::PreferenceStore::close();

    ASSERT_EQ(runGame(profile, 300), 0) << "see " << (profile / "run.log");
    Engine::PreferenceStore::open(Engine::storeFilePath(profile.string()));
    EXPECT_EQ(Engine::PreferenceStore::getInt(SettingsStore::kSessionCountKey, 0), 2);
    EXPECT_EQ(Engine::PreferenceStore::getInt(SettingsStore::kUuidKey, 0), firstId) << "the install id never changes";
    Engine::PreferenceStore::close();
    Engine::PreferenceStore::openInMemory();
    fs::remove_all(profile);
}

// Two games on one profile would each overwrite the other's counters: the second one refuses.
TEST(E2eStartup, ASecondGameOnTheSameProfileSaysItIsInUseAndExits) {
    fs::path profile = fs::temp_directory_path() / ("keldo-e2e-lock-" + std::to_string(::getpid()));
    fs::remove_all(profile);
    Engine::openStores(profile.string());
    EXPECT_NE(runGame(profile, 10), 0);
    std::ifstream log(profile / "run.log");
    const std::string text{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("is in use by another running game"), std::string::npos) << text;
    Engine::closeStores();
    EXPECT_EQ(runGame(profile, 10), 0) << "see " << (profile / "run.log");
    Engine::PreferenceStore::openInMemory();
    fs::remove_all(profile);
}

// A lock that cannot be taken (a lock file no one can open, as one of another user) is no
// reason to share the profile: the game refuses it as it refuses one held by another game.
TEST(E2eStartup, AProfileWhoseLockCannotBeTakenIsRefused) {
    const fs::path profile = E2e::freshProfile("unlockable");
    fs::create_directories(profile / "player.lock");
    EXPECT_THROW(Engine::openStores(profile.string()), Engine::StoreInUseError);
    EXPECT_NE(runGame(profile, 10), 0);
    std::ifstream log(profile / "run.log");
    const std::string text{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("cannot be locked"), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(profile / "player.db")) << "nothing written to a profile used unlocked";
    Engine::PreferenceStore::openInMemory();
    fs::remove_all(profile);
}

#include "Helper/StaminaStore.h"
#include "Helper/UserProfile.h"
#include "Templates/GameScenes.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"

// The start scene's start-up object runs the real lists on frames 0, 1 and 2.
TEST(E2eStartup, StartSceneRunsTheRealStartupOrderOverThreeFrames) {
    Engine::Testing::TestWorld world;
    registerGameScenes();
    Engine::SceneManager::loadSceneNow(kStartSceneName);
    InitScript* init = InitScript::instance();
    ASSERT_NE(init, nullptr);
    ASSERT_NE(UserProfile::mainUser(), nullptr) << "frame-0 work runs at creation";
    EXPECT_GE(SettingsStore::uuid(), 100000);
    EXPECT_EQ(StaminaStore::stamina(), StaminaStore::hudLimit()) << "a new player starts at the cap";
    std::vector<std::string> order;
    init->waitForInitializationComplete([&] { order.push_back("waited"); });
    world.step(); // frame 1: the late work
    EXPECT_FALSE(init->isInitializationComplete());
    EXPECT_TRUE(order.empty());
    world.step(); // frame 2
    EXPECT_TRUE(init->isInitializationComplete());
    EXPECT_EQ(order, std::vector<std::string>{"waited"});

    Engine::SceneManager::loadSceneNow(kStartSceneName);
    world.steps(3);
    EXPECT_EQ(InitScript::instance(), init) << "a second start scene leaves one start-up object";
}
