/*
 * Checks the start-up lists from two sides: one test compares the restored lists with literal
 * sequences, the other boots an InitScript on a replaced work list and steps the world until
 * start-up has finished. The tests share process-wide state: the lists, the timed-reward rows, the
 * installed PersistenceAsset and the game data path. The first test therefore restores the lists
 * before reading them, and the second puts each of these back at its end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Helper/AttendanceEventTracker.h"
#include "Helper/DungeonProgress.h"
#include "Helper/EquipmentForge.h"
#include "Helper/HeroRoster.h"
#include "Helper/QuestProgress.h"
#include "Helper/RelicRoster.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/ResourceFreeAdTicket.h"
#include "Helper/ResourceGoldDungeonTicket.h"
#include "Helper/ResourceGoldenKey.h"
#include "Helper/ResourceMagicRune.h"
#include "Helper/ResourceRaidTicket.h"
#include "Helper/ResourceRedBean.h"
#include "Helper/ResourceSoulDungeonTicket.h"
#include "Helper/ResourceTimeDungeonTicket.h"
#include "Helper/StageProgress.h"
#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/StartupLists.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using Keldo::Engine::Testing::TestWorld;
using Names = std::vector<std::string>;

namespace {

template <typename Step> Names namesOf(const std::vector<Step>& steps) {
    Names out;
    for (const Step& step : steps) out.push_back(step.name);
    return out;
}

} // namespace

// The game's own lists, in their order: later steps read what earlier ones loaded, so a swap is a
// fault even where every helper still starts.
TEST(ZorvFoundationStartupLists, TheRealListsHoldTheirStepsInTheirOrder) {
    StartupLists::restore();
    EXPECT_EQ(namesOf(StartupLists::storeStartup()),
              (Names{"SettingsStore", "StaminaStore", "BattlePassProgress", "SurvivalPassTracker", "RatingHelper",
                     "UserProfile main user"}));
    // This list holds plain interface pointers, so it is compared by singleton address, while the
    // other lists are compared by step name.
    const std::vector<IHelperInit*> helpers{
        &ResourceDiamond::instance(),
        &ResourceCoin::instance(),
        &ResourceFreeAdTicket::instance(),
        &ResourceGoldenKey::instance(),
        &ResourceMagicRune::instance(),
        &ResourceRaidTicket::instance(),
        &ResourceGoldDungeonTicket::instance(),
        &ResourceSoulDungeonTicket::instance(),
        &ResourceTimeDungeonTicket::instance(),
        &HeroRoster::instance(),
        &RelicRoster::instance(),
        &ResourceRedBean::instance(),
        &DungeonProgress::instance(),
        &QuestProgress::instance(),
        &EquipmentForge::instance(),
        &StageProgress::instance(),
        &AttendanceEventTracker::instance(),
    };
    EXPECT_EQ(StartupLists::helpers(), helpers);
    EXPECT_EQ(namesOf(StartupLists::lateStartup()), (Names{"AdManager", "TimedRewardSchedule", "SpellCatalog"}));
    EXPECT_EQ(namesOf(StartupLists::outsideServices()), (Names{"cloud storage", "reserved"}));
}

namespace {

// Counts late starts only. The empty init() keeps the early stage out of the count.
struct LateProbe : IHelperInit {
    int late = 0;
    void init() override {}
    void lateInit() override { ++late; }
};

} // namespace

// Frame 1 reads the timed-reward rows; a bad file is reported and the helpers' late start-up
// still runs, so start-up completes.
TEST(ZorvFoundationStartupLists, ABadTimedRewardFileIsReportedAndTheLateStartUpGoesOn) {
    TestWorld world;
    world.expectError("timed reward rows not loaded");
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("keldo-bad-rows-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // boot reads it. An object that opens with a bare word is not valid JSON.
    std::ofstream(folder / "timed_rewards.json") << "{ not json";
    const std::string previous = Engine::Application::gameDataPath();
    // The clip and skeleton folders are fixed on their first use; that must not be this folder.
    (void)Engine::AudioClip::searchFolder();
    (void)Engine::SkeletonData::searchFolder();
    Engine::Application::setGameDataPath(folder.string());
    PersistenceAsset::install(std::make_unique<PersistenceAsset>());
    TimedRewardSchedule::resetRows();

    LateProbe probe;
    StartupWork work;
    // Keeps the real late steps, so the timed-reward step runs as in the game, but swaps the
    // helpers for the probe. The other lists of this work stay as default-constructed.
    work.lateStartup = StartupLists::lateStartup();
    work.helpers = {&probe};
    StartupLists::replace(work);
    InitScript* init = world.create("boot")->addComponent<InitScript>();
    world.steps(3);

    EXPECT_TRUE(world.logged("timed_rewards.json"));
    // Exactly one call over three frames also shows that later frames do not repeat the late
    // start.
    EXPECT_EQ(probe.late, 1) << "the helpers after the bad file still start";
    EXPECT_TRUE(init->isInitializationComplete());
    EXPECT_TRUE(TimedRewardSchedule::getRewardInfo(TimedRewardId::Stamina)) << "the built-in rows remain";

    // The replaced list points at the local probe, so it must go before the probe leaves scope.
    // EXPECT failures do not end the test, so this clean-up still runs after one.
    StartupLists::restore();
    TimedRewardSchedule::resetRows();
    PersistenceAsset::install(nullptr);
    Engine::Application::setGameDataPath(previous);
    fs::remove_all(folder);
}
