/*
 * Checks that relic, quest, research, achievement, deposit and attendance progress is the same
 * after the preference store has been closed and reopened. A test fills the helpers, takes a
 * snapshot of their answers, reopens the database file, sets up the roster and the attendance
 * tracker again and compares a second snapshot. The store must be open before the helpers start,
 * and the clock stands still until the snapshots have been compared.
 */
#include <gtest/gtest.h>

#include "AssetData/PersistenceAsset.h"
#include "Game/Lobby/LobbyResourceHolder.h"
#include "Helper/AchievementProgress.h"
#include "Helper/AttendanceEventTracker.h"
#include "Helper/DepositGiftHelper.h"
#include "Helper/QuestProgress.h"
#include "Helper/RelicRoster.h"
#include "Helper/ResearchProgress.h"
#include "Helper/TimedRewardSchedule.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

#include <filesystem>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace Keldo;
using Engine::DateTime;
using Engine::PreferenceStore;
using Engine::Testing::TestWorld;
namespace fs = std::filesystem;

namespace {

// Everything the progress helpers answer about the player, read through their own operations.
struct Progress {
    std::vector<int> relicLevels, relicCards, formation;
    int formationId = 0;
    int watchAdsAvailable = 0, stars = 0;
    bool milestone1 = false, milestone2 = false;
    bool ability4 = false, ability5 = false, trait = false, chest = false;
    int ritualMax = 0;
    float achievementValue = 0.f;
    int achievementLevel = 0, deposited = 0;
    bool deposit0 = false, deposit1 = false;
    DateTime attendanceStart;
    int attendanceClaimed = 0;
    DayRewardStatus nextAttendance = DayRewardStatus::InProgress;

    // Compares every field, so a field added here is covered once readProgress fills it. Floats
    // must match exactly.
    bool operator==(const Progress&) const = default;
};

// Used both before and after the restart, so the two snapshots differ only if the helpers answer
// differently.
Progress readProgress() {
    Progress p;
    // Follows registry order, so index 0 is the first relic listed there, not relic id 0.
    for (const RelicAsset& relic : PersistenceAsset::instance().listRelic) {
        p.relicLevels.push_back(RelicRoster::getRelicLevel(relic));
        p.relicCards.push_back(RelicRoster::reservedCards().getReservedCards(relic.id));
    }
    // An empty slot is a null pointer and is recorded as 0, which keeps the slot positions
    // comparable.
    for (const RelicAsset* relic : RelicRoster::relicFormation().listCurrentAsset) p.formation.push_back(relic ? relic->id : 0);
    p.formationId = RelicRoster::relicFormation().id();
    p.watchAdsAvailable = QuestProgress::getRewardSnapshot(TimedRewardId::QdWatchAds).availableCount;
    p.stars = QuestProgress::getClaimedDailyQuestStar();
    p.milestone1 = QuestProgress::isClaimedMilestone(TimedCycle::Daily, 1);
    p.milestone2 = QuestProgress::isClaimedMilestone(TimedCycle::Daily, 2);
    p.ability4 = ResearchProgress::isAbilityUnlocked(4);
    p.ability5 = ResearchProgress::isAbilityUnlocked(5);
    p.trait = ResearchProgress::isTraitResearchUnlocked(ResearchType::Hero, 3);
    p.chest = ResearchProgress::isSoulRitualChestClaimed(SoulRitualType::Mage, 1);
    p.ritualMax = ResearchProgress::getSoulRitualMaxUnlockedId(SoulRitualType::Mage);
    p.achievementValue = AchievementProgress::getCurrentValue(AchievementType::KillMonster);
    p.achievementLevel = AchievementProgress::getLevel(AchievementType::KillMonster);
    p.deposited = DepositGiftHelper::getPriceDeposited();
    p.deposit0 = DepositGiftHelper::isClaimed(0);
    p.deposit1 = DepositGiftHelper::isClaimed(1);
    p.attendanceStart = AttendanceEventTracker::getStartTime(AttendanceId::Attendance7Day);
    p.attendanceClaimed = AttendanceEventTracker::getClaimedIndex(AttendanceId::Attendance7Day);
    p.nextAttendance = AttendanceEventTracker::getRewardStatus(AttendanceId::Attendance7Day, 1);
    return p;
}

class HelperProgressRestart : public ::testing::Test {
protected:
    void SetUp() override {
        const TimedRewardInfo watchAds{TimedRewardId::QdWatchAds, TimedStyle::FixedHour, 0.f, 4, TimedCycle::Daily};
        // The schedule is static and outlasts a single test, so the row is added only when it is
        // absent. Its limit of 4 a day is what the check for 2 remaining adverts builds on.
        if (!TimedRewardSchedule::getRewardInfo(watchAds.rewardId)) {
            const TimedRewardInfo rows[] = {watchAds};
            TimedRewardSchedule::addRows(rows);
        }
        // The process id keeps parallel runs from sharing one database file.
        file_ = fs::temp_directory_path() / ("keldo-progress-restart-" + std::to_string(::getpid()) + ".db");
        removeFiles();
        PreferenceStore::open(file_.string());
        world.create("lobby")->addComponent<LobbyResourceHolder>();
    }
    void TearDown() override {
        // Closed first, so that the files are no longer in use when they are deleted.
        PreferenceStore::close();
        removeFiles();
    }
    void removeFiles() {
        // SQLite can keep a write-ahead log and a shared-memory file beside the database. A stale
        // log must not meet a new database of the same name. Removing a file that does not exist
        // is not an error.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file_.string() + suffix);
    }

    TestWorld world{21, DateTime(2026, 3, 4, 15, 30, 0)};
    fs::path file_;
};

TEST_F(HelperProgressRestart, FreshHelpersReadBackWhatWasStored) {
    // Held by pointer so that the test can destroy the roster and build a new one midway. The
    // static RelicRoster calls below need it to be set up.
    auto roster = std::make_unique<RelicRoster>();
    roster->lateInit();
    AttendanceEventTracker::instance().init();

    RelicRoster::relicLevelStore().setLevel(1, 4);
    // Relic 3 is not owned yet, so the first of the 4 cards unlocks it at level 1 and 3 stay in
    // reserve.
    RelicRoster::reservedCards().updateReservedCard(3, 4);
    RelicRoster::reservedCards().updateReservedCard(1, 6);
    RelicRoster::relicFormation().addToEmptySlot(RelicRoster::getRelicAsset(3));
    RelicRoster::relicFormation().replace(0, RelicRoster::getRelicAsset(2));
    // Uses up 2 of the 4 adverts for the day, leaving 2.
    QuestProgress::countStepForQuest(TimedRewardId::QdWatchAds, 2);
    QuestProgress::setClaimedDailyQuestStar(30);
    QuestProgress::setClaimedMilestone(TimedCycle::Daily, 1);
    ResearchProgress::setAbilityUnlocked(4);
    ResearchProgress::setTraitResearchUnlocked(ResearchType::Hero, 3);
    ResearchProgress::setSoulRitualChestClaimed(SoulRitualType::Mage, 1);
    ResearchProgress::setSoulRitualMaxIdUnlocked(SoulRitualType::Mage, 2);
    AchievementProgress::increasingValue(AchievementType::KillMonster, 12.5f);
    AchievementProgress::increasingLevel(AchievementType::KillMonster, 2);
    DepositGiftHelper::updatePriceDeposited(799);
    DepositGiftHelper::setClaim(0);
    // The index counts from 0, so this claims the first day, and index 1 is the next reward.
    AttendanceEventTracker::setClaimed(AttendanceId::Attendance7Day, 0);

    const Progress before = readProgress();
    // Makes sure the writes took effect before the restart; otherwise two equally empty snapshots
    // could match. Relic ids are one above their index, so relicLevels[2] belongs to relic 3.
    EXPECT_EQ(before.relicLevels[0], 4);
    EXPECT_EQ(before.relicLevels[2], 1);
    EXPECT_EQ(before.relicCards[2], 3);
    EXPECT_EQ(before.formation, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(before.watchAdsAvailable, 2);
    EXPECT_EQ(before.attendanceClaimed, 0);

    // The old roster goes while the store is still open, and the new one is built only after
    // reopening, so it has to load its data from the file.
    roster.reset();
    PreferenceStore::close();
    PreferenceStore::open(file_.string());
    roster = std::make_unique<RelicRoster>();
    roster->lateInit();
    AttendanceEventTracker::instance().init();

    EXPECT_TRUE(readProgress() == before);

    // One day is 86400 seconds. The second reward becomes ready because the stored start date
    // still counts.
    world.advanceDeviceTime(86400.0);
    EXPECT_EQ(AttendanceEventTracker::getRewardStatus(AttendanceId::Attendance7Day, 1), DayRewardStatus::ReadyClaim);
    // The start is kept as a date at midnight, though the clock stood at 15:30, and neither the
    // restart nor the new day moves it.
    EXPECT_EQ(AttendanceEventTracker::getStartTime(AttendanceId::Attendance7Day), DateTime(2026, 3, 4));
}

} // namespace
