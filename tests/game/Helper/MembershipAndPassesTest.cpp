/*
 * Checks time-limited memberships and three reward passes against a test world whose device clock
 * the cases move forward. Memberships and the daily pass count calendar days since a stored start
 * day, while the battle pass and survival pass derive their level from an amount that is added up
 * and saved. Claims are kept per tier or track, so the cases repeatedly check that claiming or
 * buying one leaves the others alone. Progress of the two level-based passes is loaded by init,
 * which is why cases call it again after writing to the store or resetting.
 */
#include <gtest/gtest.h>

#include "Helper/BattlePassProgress.h"
#include "Helper/MembershipTracker.h"
#include "Helper/PassDailyRewards.h"
#include "Helper/SurvivalPassTracker.h"
#include "ZorvFoundation/Utility/PackageDayRewards.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

#include <vector>

using namespace Keldo;
using Engine::DateTime;
using Engine::PreferenceStore;
using Engine::Testing::TestWorld;
using M = MembershipType;
using Status = DayRewardStatus;

namespace {

// Each case gets its own world, with the clock starting in the evening of 25 January 2026. Unless
// a case moves the clock first, that is the day its purchases and passes begin.
class HelperMembership : public ::testing::Test {
protected:
    TestWorld world{5, DateTime(2026, 1, 25, 18, 0, 0)};
};

// One expected reward. Rows that leave out itemId expect it to be 0, so a stray item id on gold or
// a chest is also caught.
struct Item {
    RewardType type;
    int amount;
    int itemId = 0;
};

void expectItems(const std::vector<PackageItem>& actual, const std::vector<Item>& expected) {
    // Leaves this helper on a length mismatch, before the loop could index past the shorter list.
    // The calling test goes on with its next line.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].rewardType, expected[i].type) << i;
        EXPECT_EQ(actual[i].amount, expected[i].amount) << i;
        EXPECT_EQ(actual[i].itemId, expected[i].itemId) << i;
    }
}

TEST_F(HelperMembership, DaysRemainingCountCalendarDaysFromThePurchase) {
    // Before a purchase the remaining days are 0, the same number as on the day a membership runs
    // out.
    EXPECT_EQ(MembershipTracker::getDaysRemainActiveMembership(M::Standard), 0);
    EXPECT_FALSE(MembershipTracker::isPurchasedMembership(M::Standard));

    MembershipTracker::purchasedMembership(M::Standard);
    // The day is stored as one number, year, month and day in decimal digits, without the time.
    EXPECT_EQ(MembershipTracker::getDayPurchasedMembership(M::Standard), 20260125);
    // A purchase also lays out the claim record: 30 characters, one per day, with '0' for not yet
    // claimed.
    EXPECT_EQ(MembershipTracker::getStringDataMembership(M::Standard), std::string(30, '0'));
    struct Case {
        DateTime when;
        int remaining;
        bool active;
    };
    // The remaining days are 30 minus the calendar days since the purchase, so crossing midnight
    // counts even if only minutes have passed. 1 February is 7 days on and gives 23; 30 March is
    // 64 days on and gives -34. The value is not clamped: a clock set back to the day before gives
    // 31. Active therefore means 1 to 30.
    const Case cases[] = {
        {DateTime(2026, 1, 25, 23, 59, 59), 30, true}, {DateTime(2026, 1, 26, 0, 0, 1), 29, true},
        {DateTime(2026, 2, 1, 12, 0, 0), 23, true},    {DateTime(2026, 2, 23, 12, 0, 0), 1, true},
        {DateTime(2026, 2, 24, 0, 0, 0), 0, false},    {DateTime(2026, 3, 30, 0, 0, 0), -34, false},
        {DateTime(2026, 1, 24, 12, 0, 0), 31, false},
    };
    for (const Case& c : cases) {
        world.setDeviceTime(c.when);
        EXPECT_EQ(MembershipTracker::getDaysRemainActiveMembership(M::Standard), c.remaining) << c.when.toIsoString();
        EXPECT_EQ(MembershipTracker::isPurchasedMembership(M::Standard), c.active) << c.when.toIsoString();
    }
    EXPECT_FALSE(MembershipTracker::isPurchasedMembership(M::Premium));

    // A purchase on the last day of the year. Subtracting the stored numbers, 20260101 - 20251231,
    // would give 8870 days, so they must be turned back into dates first; the true distance of one
    // day leaves 29.
    world.setDeviceTime(DateTime(2025, 12, 31, 8, 0, 0));
    MembershipTracker::purchasedMembership(M::Premium);
    world.setDeviceTime(DateTime(2026, 1, 1, 8, 0, 0));
    EXPECT_EQ(MembershipTracker::getDaysRemainActiveMembership(M::Premium), 29);
}

TEST_F(HelperMembership, AStoredPurchaseDayThatIsNoDateReadsAsNotBought) {
    // Month 13 and day 40 make this number no date. Reading it has to report an error and fall
    // back to "not bought" instead of calculating with it.
    PreferenceStore::setInt(MembershipTracker::purchaseDayKey(M::Standard), 20261340);
    // The error is announced before the reads that raise it.
    world.expectError("stored purchase day 20261340 of Standard is no date");
    EXPECT_EQ(MembershipTracker::getDaysRemainActiveMembership(M::Standard), 0);
    EXPECT_FALSE(MembershipTracker::isPurchasedMembership(M::Standard));
}

TEST_F(HelperMembership, DailyClaimsAndOnceRewards) {
    MembershipTracker::purchasedMembership(M::Standard);
    EXPECT_FALSE(MembershipTracker::isClaimedRewardMembershipToday(M::Standard));
    EXPECT_FALSE(MembershipTracker::isClaimedListPackageRewardOnce(M::Standard));
    // On the purchase day the one-time rewards come first and the daily ones follow in the same
    // list, so Diamond appears twice and is not merged.
    expectItems(MembershipTracker::buildListPackageItemRewardToday(M::Standard),
                {{RewardType::Diamond, 3000}, {RewardType::NormalChest, 5}, {RewardType::Diamond, 200}, {RewardType::Stamina, 10}});
    // Marks the character for today. The purchase day has index 0, so the first one turns to '1'.
    MembershipTracker::setClaimedRewardMembershipToday(M::Standard);
    EXPECT_EQ(MembershipTracker::getStringDataMembership(M::Standard), "1" + std::string(29, '0'));
    EXPECT_TRUE(MembershipTracker::isClaimedRewardMembershipToday(M::Standard));
    EXPECT_FALSE(MembershipTracker::isClaimedListPackageRewardOnce(M::Standard)) << "never on the purchase day";

    // On the next day the daily claim is open again, and the list has shrunk to the daily rewards
    // because the one-time part belongs to the purchase day.
    world.setDeviceTime(DateTime(2026, 1, 26, 9, 0, 0));
    EXPECT_FALSE(MembershipTracker::isClaimedRewardMembershipToday(M::Standard));
    EXPECT_TRUE(MembershipTracker::isClaimedListPackageRewardOnce(M::Standard));
    expectItems(MembershipTracker::buildListPackageItemRewardToday(M::Standard), {{RewardType::Diamond, 200}, {RewardType::Stamina, 10}});
    MembershipTracker::setClaimedRewardMembershipToday(M::Standard);
    EXPECT_EQ(MembershipTracker::getStringDataMembership(M::Standard), "11" + std::string(28, '0'));

    // Exactly 30 days after the purchase, today's index would be 30, one past the last character
    // of the record. Claiming must leave the string as it is, and the queries answer false.
    world.setDeviceTime(DateTime(2026, 2, 24, 9, 0, 0));
    const std::string before = MembershipTracker::getStringDataMembership(M::Standard);
    MembershipTracker::setClaimedRewardMembershipToday(M::Standard);
    EXPECT_EQ(MembershipTracker::getStringDataMembership(M::Standard), before) << "an ended membership changes nothing";
    EXPECT_FALSE(MembershipTracker::isClaimedRewardMembershipToday(M::Standard));
    EXPECT_FALSE(MembershipTracker::isClaimedListPackageRewardOnce(M::Standard));

    // Buying again after the end starts a new period: the day is today and the earlier claims are
    // wiped, otherwise the first days would already look claimed.
    MembershipTracker::purchasedMembership(M::Standard);
    EXPECT_EQ(MembershipTracker::getDaysRemainActiveMembership(M::Standard), 30);
    EXPECT_EQ(MembershipTracker::getStringDataMembership(M::Standard), std::string(30, '0'));
}

TEST_F(HelperMembership, ClaimingTodayWithoutAClaimStringMakesOneOfFullLength) {
    // Stores the purchase day alone, without the claim record that purchasedMembership would also
    // write.
    MembershipTracker::setDayPurchasedMembership(M::Premium);
    world.setDeviceTime(DateTime(2026, 1, 28, 9, 0, 0));
    EXPECT_FALSE(MembershipTracker::isClaimedRewardMembershipToday(M::Premium));
    MembershipTracker::setClaimedRewardMembershipToday(M::Premium);
    // Three days after the purchase the index is 3. The missing record is created at its full 30
    // characters with the earlier days unclaimed, so later days have a place to be marked.
    EXPECT_EQ(MembershipTracker::getStringDataMembership(M::Premium), "0001" + std::string(26, '0'));
    EXPECT_TRUE(MembershipTracker::isClaimedRewardMembershipToday(M::Premium));
}

TEST_F(HelperMembership, RewardRecordsAndStaminaBonus) {
    const MembershipReward& standard = MembershipTracker::getMembershipReward(M::Standard);
    const MembershipReward& premium = MembershipTracker::getMembershipReward(M::Premium);
    EXPECT_FLOAT_EQ(standard.bonusRate, 0.05f);
    EXPECT_FLOAT_EQ(premium.bonusRate, 0.15f);
    expectItems(premium.listRewardOnce, {{RewardType::Diamond, 5000}, {RewardType::SpecialChest, 5}});
    expectItems(premium.listRewardDaily, {{RewardType::Diamond, 200}, {RewardType::Stamina, 20}});
    EXPECT_NE(MembershipTracker::getDisplayNameMembership(M::Standard), MembershipTracker::getDisplayNameMembership(M::Premium));

    EXPECT_EQ(MembershipTracker::getStaminaLimitBonus(), 0);
    MembershipTracker::purchasedMembership(M::Premium);
    // The bonuses of active memberships add up: Premium gives 20 and Standard brings it to 30, so
    // Standard is worth 10.
    EXPECT_EQ(MembershipTracker::getStaminaLimitBonus(), 20);
    MembershipTracker::purchasedMembership(M::Standard);
    EXPECT_EQ(MembershipTracker::getStaminaLimitBonus(), 30);
    // Both were bought on the same day, so both have run out here and the bonus falls back to 0
    // without any further call.
    world.setDeviceTime(DateTime(2026, 2, 24, 0, 0, 0));
    EXPECT_EQ(MembershipTracker::getStaminaLimitBonus(), 0);
}

TEST(HelperBattlePass, XpCurve) {
    // Total XP needed to reach each level, with the level as index. Levels 0 and 1 both need 0, so
    // a new player is at level 1.
    const int thresholds[] = {0, 0, 25, 57, 93, 131, 172, 214, 258, 303, 349, 396, 444, 493, 542, 593, 644};
    for (int level = 0; level <= 16; ++level) EXPECT_EQ(BattlePassProgress::getXpOfLevel(level), thresholds[level]) << level;

    EXPECT_FLOAT_EQ(BattlePassProgress::xpToLevel(0), 1.f);
    // Between two thresholds the level grows evenly: level 2 starts at 25 and level 3 at 57, so 41
    // is 16 of 32 and gives 2.5.
    EXPECT_FLOAT_EQ(BattlePassProgress::xpToLevel(41), 2.5f);
    EXPECT_FLOAT_EQ(BattlePassProgress::xpToLevel(593), 15.f);
    // The rounded level always goes down: 24 is one short of level 2 and still counts as 1.
    EXPECT_EQ(BattlePassProgress::xpToLevelRounded(24), 1);
    EXPECT_EQ(BattlePassProgress::xpToLevelRounded(25), 2);
    EXPECT_EQ(BattlePassProgress::xpToLevelRounded(644), 16) << "no upper bound";
    // Large totals are compared with a plain walk up the thresholds. It stops at the highest level
    // whose threshold is not above the XP, which would expose a result that rounding pushed one
    // level too far.
    for (int64_t xp : {int64_t(5000), int64_t(777777), int64_t(300000000)}) {
        int walked = 1;
        while (BattlePassProgress::getXpOfLevel(walked + 1) <= xp) ++walked;
        EXPECT_EQ(BattlePassProgress::xpToLevelRounded(xp), walked) << xp;
    }
}

TEST(HelperBattlePass, FifteenRows) {
    using R = RewardType;
    // Each row lists the free, Standard and Premium reward of one level, in that order. The last
    // Premium reward also names an item: 10 fragments with item id 9.
    const std::vector<std::vector<Item>> rows = {
        {{R::Gold, 300}, {R::Gold, 1500}, {R::Gold, 3000}},
        {{R::Diamond, 30}, {R::Gold, 2000}, {R::Diamond, 300}},
        {{R::Gold, 400}, {R::NormalChest, 1}, {R::SpecialChest, 1}},
        {{R::EquipmentAdvancementStone, 3}, {R::EquipmentAdvancementStone, 10}, {R::Diamond, 500}},
        {{R::Diamond, 50}, {R::Diamond, 200}, {R::Diamond, 800}},
        {{R::Gold, 500}, {R::NormalChest, 2}, {R::SpecialChest, 2}},
        {{R::EquipmentAdvancementStone, 5}, {R::Gold, 3000}, {R::EquipmentAdvancementStone, 20}},
        {{R::Diamond, 70}, {R::Diamond, 300}, {R::SpecialChest, 3}},
        {{R::Gold, 600}, {R::NormalChest, 3}, {R::Diamond, 1000}},
        {{R::Diamond, 100}, {R::Gold, 5000}, {R::EquipmentAdvancementStone, 30}},
        {{R::EquipmentAdvancementStone, 5}, {R::EquipmentAdvancementStone, 15}, {R::SpecialChest, 4}},
        {{R::Gold, 800}, {R::Diamond, 400}, {R::Diamond, 1500}},
        {{R::NormalChest, 1}, {R::NormalChest, 4}, {R::SpecialChest, 5}},
        {{R::Diamond, 120}, {R::Gold, 7000}, {R::EquipmentAdvancementStone, 40}},
        {{R::SpecialChest, 1}, {R::Diamond, 600}, {R::HeroFragment, 10, 9}},
    };
    const auto& list = BattlePassProgress::listReward();
    ASSERT_EQ(list.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        // expectItems reports only the position within a row, so the trace adds which row failed.
        SCOPED_TRACE(i);
        // Rows must be in level order, since row i belongs to level i + 1.
        EXPECT_EQ(list[i].levelRequired, int(i) + 1);
        expectItems({list[i].packageRewardFree, list[i].packageRewardStandard, list[i].packageRewardPremium}, rows[i]);
    }
}

TEST_F(HelperMembership, BattlePassXpLevelAndClaims) {
    BattlePassProgress::init();
    EXPECT_FLOAT_EQ(BattlePassProgress::level(), 1.f);
    // Added XP goes to the store straight away as well as to the running total.
    BattlePassProgress::addXp(41);
    EXPECT_EQ(BattlePassProgress::getXp(), 41);
    EXPECT_EQ(PreferenceStore::getLong(BattlePassProgress::kXpKey), 41);
    EXPECT_EQ(BattlePassProgress::levelRounded(), 2);
    // The progress is a fraction from 0 towards 1, not a number up to 100.
    EXPECT_FLOAT_EQ(BattlePassProgress::getPercentToLevelUp(), 0.5f);
    // 41 + 552 = 593 is exactly the start of level 15, so the fraction begins again at 0 instead
    // of showing a full bar.
    BattlePassProgress::addXp(552);
    EXPECT_FLOAT_EQ(BattlePassProgress::level(), 15.f);
    EXPECT_FLOAT_EQ(BattlePassProgress::getPercentToLevelUp(), 0.f);

    // Changes the saved value directly; init has to read it again and replace the total held so
    // far. 93 is the threshold of level 4.
    PreferenceStore::setLong(BattlePassProgress::kXpKey, 93);
    BattlePassProgress::init();
    EXPECT_EQ(BattlePassProgress::levelRounded(), 4);

    EXPECT_FALSE(BattlePassProgress::isClaimed(BattlePassTier::Standard, 3));
    // A claim is tied to both tier and number. Neither Premium 3 nor Standard 13, which ends in
    // the same digit, may read as claimed.
    BattlePassProgress::setClaimed(BattlePassTier::Standard, 3);
    EXPECT_TRUE(BattlePassProgress::isClaimed(BattlePassTier::Standard, 3));
    EXPECT_FALSE(BattlePassProgress::isClaimed(BattlePassTier::Premium, 3));
    EXPECT_FALSE(BattlePassProgress::isClaimed(BattlePassTier::Standard, 13));
}

TEST_F(HelperMembership, DayRewardPassTracks) {
    const std::string pass = enumName(PackageType::DailyLoginPass).data();
    // One call starts two day counters, named after the pass with "Free" and "Iap" added.
    PassDailyRewards::initPass(pass, 7);
    EXPECT_TRUE(PackageDayRewards::isPackageStarted("DailyLoginPassFree"));
    EXPECT_TRUE(PackageDayRewards::isPackageStarted("DailyLoginPassIap"));
    // Day n opens once n - 1 days have passed, so on the starting day the first is ready and the
    // second is not.
    EXPECT_EQ(PassDailyRewards::getRewardStatus(1, pass, PriceKind::Free), Status::ReadyClaim);
    EXPECT_EQ(PassDailyRewards::getRewardStatus(2, pass, PriceKind::Free), Status::InProgress);

    PassDailyRewards::setClaimedDayReward(1, pass, PriceKind::Free);
    EXPECT_EQ(PassDailyRewards::getRewardStatus(1, pass, PriceKind::Free), Status::Claimed);
    // The status does not depend on the purchase: the paid track shows its first day as ready
    // while isPassPurchased is still false.
    EXPECT_EQ(PassDailyRewards::getRewardStatus(1, pass, PriceKind::Iap), Status::ReadyClaim) << "tracks are separate";
    EXPECT_FALSE(PassDailyRewards::isPassPurchased(pass));
    PassDailyRewards::onPassPurchased(pass);
    EXPECT_TRUE(PassDailyRewards::isPassPurchased(pass));

    // Six days have passed, so day 7 has just opened. Calling initPass now must not restart the
    // pass, or its last reward could never be claimed.
    world.setDeviceTime(DateTime(2026, 1, 31, 12, 0, 0));
    PassDailyRewards::initPass(pass, 7);
    EXPECT_EQ(PassDailyRewards::getRewardStatus(1, pass, PriceKind::Free), Status::Claimed) << "6 of 7 days: left running";
    EXPECT_EQ(PassDailyRewards::getRewardStatus(7, pass, PriceKind::Free), Status::ReadyClaim);

    // After the full seven days the same call starts a new round: claims are cleared, the elapsed
    // days return to 0 and day 2 is closed again.
    world.setDeviceTime(DateTime(2026, 2, 1, 12, 0, 0));
    PassDailyRewards::initPass(pass, 7);
    EXPECT_EQ(PassDailyRewards::getRewardStatus(1, pass, PriceKind::Free), Status::ReadyClaim) << "restarted";
    EXPECT_EQ(PassDailyRewards::getRewardStatus(2, pass, PriceKind::Free), Status::InProgress);
    EXPECT_EQ(PackageDayRewards::getElapsedDayPackageRewardPeriod("DailyLoginPassIap"), 0);
    // The restart clears claims but keeps the purchase.
    EXPECT_TRUE(PassDailyRewards::isPassPurchased(pass));
}

TEST_F(HelperMembership, SurvivalPassLevelsFromSpentStamina) {
    SurvivalPassTracker::init();
    EXPECT_EQ(SurvivalPassTracker::spentStamina(), 0);
    // Claims are stored as the last claimed index, so -1 stands for none; 0 would mean that the
    // first reward is taken.
    EXPECT_EQ(SurvivalPassTracker::lastClaimedPassFreeIndex(), -1);
    SurvivalPassTracker::onSpendStamina(30);
    SurvivalPassTracker::onSpendStamina(15);
    // A level takes 30 stamina, so 45 gives 1.5: one full level and 15 towards the next. The
    // rounded index drops the fraction.
    EXPECT_FLOAT_EQ(SurvivalPassTracker::nextPassIndex(), 1.5f);
    EXPECT_EQ(SurvivalPassTracker::nextPassIndexRounded(), 1);
    EXPECT_EQ(SurvivalPassTracker::currentLevelStaminaProgress(), 15);
    EXPECT_EQ(PreferenceStore::getInt(SurvivalPassTracker::kSpentStaminaKey), 45);

    // At 60 stamina two levels are complete, which opens indexes 0 and 1; index 2 would need 90.
    SurvivalPassTracker::onSpendStamina(15);
    EXPECT_EQ(SurvivalPassTracker::nextPassIndexRounded(), 2);
    EXPECT_EQ(SurvivalPassTracker::getPassFreeRewardStatus(0), Status::ReadyClaim);
    EXPECT_EQ(SurvivalPassTracker::getPassFreeRewardStatus(1), Status::ReadyClaim);
    EXPECT_EQ(SurvivalPassTracker::getPassFreeRewardStatus(2), Status::InProgress);
    // Up to the stored index rewards count as claimed and the next open one is ready. The VIP
    // claim leaves the free and premium tracks untouched.
    SurvivalPassTracker::setLastClaimedPassVipIndex(0);
    EXPECT_EQ(SurvivalPassTracker::getPassVipRewardStatus(0), Status::Claimed);
    EXPECT_EQ(SurvivalPassTracker::getPassVipRewardStatus(1), Status::ReadyClaim);
    // As with the daily pass, the status shows ready although the premium pack is not bought at
    // this point.
    EXPECT_EQ(SurvivalPassTracker::getPassPremiumRewardStatus(0), Status::ReadyClaim);

    SurvivalPassTracker::setPurchasedVipPack();
    SurvivalPassTracker::setPurchasedPremiumPack();
    SurvivalPassTracker::setLastClaimedPassPremiumIndex(1);
    // Loads again from the store to show that stamina and both claim indexes were saved and not
    // just held in memory.
    SurvivalPassTracker::init();
    EXPECT_EQ(SurvivalPassTracker::spentStamina(), 60);
    EXPECT_EQ(SurvivalPassTracker::lastClaimedPassVipIndex(), 0);
    EXPECT_EQ(SurvivalPassTracker::lastClaimedPassPremiumIndex(), 1);

    // Starts the pass over: stamina, claims and both pack purchases go, unlike the daily pass,
    // where the purchase outlives a restart.
    SurvivalPassTracker::resetSurvivalPass();
    EXPECT_EQ(SurvivalPassTracker::spentStamina(), 0);
    EXPECT_EQ(SurvivalPassTracker::nextPassIndexRounded(), 0);
    EXPECT_FALSE(SurvivalPassTracker::isPurchasedVipPack());
    EXPECT_FALSE(SurvivalPassTracker::isPurchasedPremiumPack());
    // The key itself is removed, not merely set to a false value.
    EXPECT_FALSE(PreferenceStore::hasKey(SurvivalPassTracker::kVipPackKey));
    // A further load makes sure the reset reached the store; old indexes left there would come
    // back now. With no stamina spent, even index 0 is closed again.
    SurvivalPassTracker::init();
    EXPECT_EQ(SurvivalPassTracker::lastClaimedPassFreeIndex(), -1);
    EXPECT_EQ(SurvivalPassTracker::lastClaimedPassVipIndex(), -1);
    EXPECT_EQ(SurvivalPassTracker::lastClaimedPassPremiumIndex(), -1);
    EXPECT_EQ(SurvivalPassTracker::getPassFreeRewardStatus(0), Status::InProgress);
}

} // namespace
