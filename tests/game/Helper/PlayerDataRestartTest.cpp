/*
 * Checks that player state survives a restart: values are written through the helpers, the stores
 * are closed, and the state is read back from disk on the next day. Values held in memory could
 * hide a failed write, so a pass over empty in-memory stores replaces them in between.
 * startHelpers stands for a program start and has to run after stores have been opened.
 */
#include <gtest/gtest.h>

#include "Helper/BattlePassProgress.h"
#include "Helper/HighScoreHelper.h"
#include "Helper/MembershipTracker.h"
#include "Helper/PassDailyRewards.h"
#include "Helper/RatingHelper.h"
#include "Helper/SettingsStore.h"
#include "Helper/StaminaStore.h"
#include "Helper/SurvivalPassTracker.h"
#include "Helper/UserProfile.h"
#include "ZorvFoundation/Utility/PackageDayRewards.h"
#include "ZorvFoundation/Utility/SeasonStarts.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

#include <unistd.h>

#include <filesystem>

using namespace Keldo;
using Engine::DateTime;
using Engine::PlainSettings;
using Engine::PreferenceStore;
using Engine::Testing::TestWorld;
namespace fs = std::filesystem;

namespace {

class HelperPlayerDataRestart : public ::testing::Test {
protected:
    TestWorld world{31, DateTime(2026, 4, 2, 20, 0, 0)};
    // The process id keeps test processes that run at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / Engine::str("keldo-meta-restart-", getpid());

    void SetUp() override {
        // Clears what an earlier run with the same process id may have left; old data would change
        // results such as the session count.
        fs::remove_all(dir);
        Engine::openStores(dir.string());
    }
    void TearDown() override {
        // The stores are closed before the files under them are deleted.
        Engine::closeStores();
        fs::remove_all(dir);
    }

    static void startHelpers() {
        SettingsStore::init();
        RatingHelper::init();
        SurvivalPassTracker::init();
        BattlePassProgress::init();
        StaminaStore::init();
    }
};

TEST_F(HelperPlayerDataRestart, StateWrittenIsReadBackAfterTheStoresAreReopened) {
    startHelpers();
    const int uuid = SettingsStore::uuid();
    SettingsStore::setSoundFxVolume(0.3f);
    SettingsStore::setMusicVolume(0.6f);
    SettingsStore::setVibration(false);
    SettingsStore::setNotification(false);
    SettingsStore::setPresentedTutorial();
    RatingHelper::setDayRequestRating();
    RatingHelper::setRated();
    HighScoreHelper::increaseWinningStreakPvp();
    HighScoreHelper::increaseWinningStreakPvp();
    HighScoreHelper::checkToSetBestCrossedRoundParty1(9);
    // The profile is written as raw keys and read through loadStored. The xp of 5000000000 does
    // not fit in 32 bits, so a narrowed value would show.
    PreferenceStore::setString(UserProfile::kLegacyAccountIdKey, "old-1");
    PreferenceStore::setString(UserProfile::kLoginTypeKey, "Legacy");
    PreferenceStore::setLong(UserProfile::kXpKey, 5000000000LL);
    PreferenceStore::setString(UserProfile::kUserNameKey, "Wren");
    MembershipTracker::purchasedMembership(MembershipType::Premium);
    MembershipTracker::setClaimedRewardMembershipToday(MembershipType::Premium);
    BattlePassProgress::addXp(41);
    BattlePassProgress::setClaimed(BattlePassTier::Premium, 2);
    PassDailyRewards::initPass("DailyLoginPass", 7);
    PassDailyRewards::setClaimedDayReward(1, "DailyLoginPass", PriceKind::Iap);
    PassDailyRewards::onPassPurchased("DailyLoginPass");
    // The test claims no day of this sale itself, yet day 1 must read as claimed after the
    // restart. The sale is named by a string here and by PackageType when it is read.
    PackageDayRewards::startPackageRewardPeriod("MythicSale", true);
    SeasonStarts::startRewardPeriod(TimedRewardId::DailyDeal);
    SurvivalPassTracker::onSpendStamina(45);
    SurvivalPassTracker::setLastClaimedPassFreeIndex(0);
    SurvivalPassTracker::setPurchasedVipPack();
    StaminaStore::init();
    StaminaStore::update(-7);
    const UserProfile written = UserProfile::loadStored();

    // Starts the helpers once on empty stores, so that the values checked later have to come from
    // the files.
    Engine::closeStores();
    PreferenceStore::openInMemory();
    PlainSettings::openInMemory();
    startHelpers();
    // Stops the test if the 0.3 written above is still in memory, because the reads below would
    // then prove nothing.
    ASSERT_EQ(SettingsStore::soundFx(), 1.f) << "in-memory values are replaced by a fresh start";
    Engine::closeStores();

    // Only 13 hours have passed, but the date has changed. The day counts below follow the date:
    // the sale has 1 elapsed day, and day 2 of the login pass is ready.
    world.setDeviceTime(DateTime(2026, 4, 3, 9, 0, 0));
    Engine::openStores(dir.string());
    // Limits the error check at the end to the restart and the reads after it.
    world.clearLog();
    startHelpers();

    EXPECT_EQ(SettingsStore::uuid(), uuid);
    // Counts the two starts on the disk files; the start on the in-memory stores leaves no trace
    // there.
    EXPECT_EQ(SettingsStore::sessionCount(), 2);
    // Compared exactly, so storage must return the same float and not a rounded one.
    EXPECT_EQ(SettingsStore::soundFx(), 0.3f);
    EXPECT_EQ(SettingsStore::music(), 0.6f);
    EXPECT_FALSE(SettingsStore::isVibrationEnabled());
    EXPECT_FALSE(SettingsStore::isNotificationsEnabled());
    EXPECT_TRUE(SettingsStore::hasPresentedTutorial());
    EXPECT_TRUE(RatingHelper::alreadyRated());
    EXPECT_EQ(RatingHelper::lastDayRequestRating(), 2);
    EXPECT_FALSE(RatingHelper::canRequestRating());
    EXPECT_EQ(HighScoreHelper::getWinningStreakPvp(), 2);
    EXPECT_EQ(HighScoreHelper::getBestCrossedRoundParty1(), 9);

    const UserProfile read = UserProfile::loadStored();
    EXPECT_EQ(read.userName, "Wren");
    EXPECT_EQ(read.accountId, "old-1");
    EXPECT_EQ(read.accountProvider, UserProfile::kProviderLegacy);
    EXPECT_EQ(read.xp, 5000000000LL);
    EXPECT_TRUE(read.isSignedIn());
    EXPECT_EQ(read.accountId, written.accountId);

    EXPECT_EQ(MembershipTracker::getDaysRemainActiveMembership(MembershipType::Premium), 29);
    EXPECT_TRUE(MembershipTracker::isClaimedListPackageRewardOnce(MembershipType::Premium));
    EXPECT_EQ(StaminaStore::hudLimit(), 50);
    // 50 - 7 = 43: the hours between the two starts add no refill.
    EXPECT_EQ(StaminaStore::stamina(), 43);
    EXPECT_FLOAT_EQ(BattlePassProgress::level(), 2.5f);
    EXPECT_TRUE(BattlePassProgress::isClaimed(BattlePassTier::Premium, 2));
    EXPECT_TRUE(PassDailyRewards::isPassPurchased("DailyLoginPass"));
    EXPECT_EQ(PassDailyRewards::getRewardStatus(1, "DailyLoginPass", PriceKind::Iap), DayRewardStatus::Claimed);
    EXPECT_EQ(PassDailyRewards::getRewardStatus(2, "DailyLoginPass", PriceKind::Free), DayRewardStatus::ReadyClaim);
    EXPECT_EQ(PackageDayRewards::getElapsedDayPackageRewardPeriod(PackageType::MythicSale), 1);
    EXPECT_TRUE(PackageDayRewards::isClaimedDayReward(1, PackageType::MythicSale));
    EXPECT_TRUE(SeasonStarts::isSeasonStarted(TimedRewardId::DailyDeal));
    EXPECT_EQ(SurvivalPassTracker::spentStamina(), 45);
    EXPECT_EQ(SurvivalPassTracker::currentLevelStaminaProgress(), 15);
    EXPECT_EQ(SurvivalPassTracker::lastClaimedPassFreeIndex(), 0);
    EXPECT_TRUE(SurvivalPassTracker::isPurchasedVipPack());
    // A helper can fall back to a default and merely log the problem, so a log line containing
    // "error" also fails the test.
    for (const auto& line : world.logLines()) EXPECT_EQ(line.find("error"), std::string::npos) << line;
}

} // namespace
