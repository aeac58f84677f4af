/*
 * Checks rewards that depend on the device clock and on stored preferences: a market that opens
 * and closes in cycles, and patrol rewards that build up with elapsed time. Fixture tests install
 * a small asset registry, move the test clock and call static helpers whose state lives in
 * PreferenceStore, so the order of clock moves, writes and reads within a test matters. Random
 * rolls are checked by ranges, totals or sets gathered over many draws, while amounts tied to time
 * are checked exactly. The rate test adds stage progress as an input, and the two spin table tests
 * compare fixed lists without the fixture.
 */
#include <gtest/gtest.h>

#include "AssetData/PersistenceAsset.h"
#include "Helper/BlackMarketStore.h"
#include "Helper/GameConstants.h"
#include "Helper/GoldSpinTable.h"
#include "Helper/LuckySpinTable.h"
#include "Helper/PatrolRewardData.h"
#include "Helper/PatrolRewardRate.h"
#include "Helper/PatrolRewards.h"
#include "Helper/StageProgress.h"
#include "Helper/TimedRewardSchedule.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

#include <map>
#include <memory>
#include <set>

using namespace Keldo;
using Engine::DateTime;
using Engine::PreferenceStore;
using Engine::Testing::TestWorld;

namespace {

constexpr int64_t kHour = 3600;

// Formats a time with the fixed culture, so the result can be compared with a stored timestamp and
// also written under a preference key as one.
std::string text(const DateTime& t) { return GameConstants::fixedCulture().formatDateTime(t); }

// Heroes 1 to 12 with grades cycling Common, Rare, Epic, Legendary; relics 501 to 503.
std::unique_ptr<PersistenceAsset> makeRegistry() {
    auto registry = std::make_unique<PersistenceAsset>();
    // Ids start at 1 and are pushed in order, which heroGrade relies on for its index. Hero 7 gets
    // (7 - 1) % 4 + 1 = 3, which is Epic, and each grade ends up with three heroes.
    for (int id = 1; id <= 12; ++id) {
        HeroAsset hero;
        hero.id = id;
        hero.grade = Grade((id - 1) % 4 + 1);
        registry->listHero.push_back(hero);
    }
    for (int id = 501; id <= 503; ++id) {
        RelicAsset relic;
        relic.id = id;
        registry->listRelic.push_back(relic);
    }
    return registry;
}

// Shared by both suites through the aliases below, so market and patrol tests run under their own
// suite names with the same setup. The registry is installed before each test body and replaced by
// null afterwards, so no test inherits another's assets.
class RegistryWorld : public ::testing::Test {
protected:
    void SetUp() override { PersistenceAsset::install(makeRegistry()); }
    void TearDown() override { PersistenceAsset::install(nullptr); }

    // Must stay equal to the time given to world below: several tests compare stored times with
    // start() without first calling at().
    DateTime start() const { return DateTime(2026, 6, 15, 10, 0, 0); }
    // The offset counts from start(), not from the current device time, so successive calls do not
    // add up. A negative offset sets the clock back before the start.
    void at(int64_t secondsAfterStart) { world.setDeviceTime(start().addSeconds(double(secondsAfterStart))); }
    // Looks the hero up by position, not by searching for the id; this holds while makeRegistry
    // pushes heroes 1 to 12 in order with no gaps.
    Grade heroGrade(int heroId) const { return PersistenceAsset::instance().listHero[size_t(heroId - 1)].grade; }

    TestWorld world{77, DateTime(2026, 6, 15, 10, 0, 0)};
};

using HelperBlackMarket = RegistryWorld;
using HelperPatrolRewards = RegistryWorld;

// Tells whether a price lies in the band for its grade and currency and is a multiple of the
// band's step. An Epic offer in gold passes at 24900, fails at 24950 because of the step of 100,
// and fails at 25000 because of the upper bound.
bool priceFits(Grade grade, int currency, int price) {
    struct Band {
        int step, lo, hi;
    };
    const bool diamond = currency == int(CurrencyType::Diamond);
    // The starting band serves the grades below Epic; the next two lines replace it for Epic and
    // Legendary.
    Band band = diamond ? Band{10, 100, 190} : Band{100, 8000, 11900};
    if (grade == Grade::Epic) band = diamond ? Band{10, 400, 790} : Band{100, 16000, 24900};
    if (grade == Grade::Legendary) band = diamond ? Band{10, 1400, 2090} : Band{100, 40000, 79900};
    return price % band.step == 0 && price >= band.lo && price <= band.hi;
}

// Adds up amounts per type and item id, so two lists compare equal even if their entries are
// ordered or split differently. Tests that care about the number of entries check the list size
// separately.
std::map<std::pair<RewardType, int>, int> byTypeAndItem(const std::vector<PackageItem>& list) {
    std::map<std::pair<RewardType, int>, int> out;
    for (const PackageItem& item : list) out[{item.rewardType, item.itemId}] += item.amount;
    return out;
}

// Sums one reward type over all item ids, for rewards whose items are random but whose total is
// fixed by elapsed time.
int total(const std::vector<PackageItem>& list, RewardType type) {
    int sum = 0;
    for (const PackageItem& item : list)
        if (item.rewardType == type) sum += item.amount;
    return sum;
}

} // namespace

TEST_F(HelperBlackMarket, FirstCheckStartsAShowUpWithSixOffersAndThreeRefreshes) {
    EXPECT_EQ(BlackMarketStore::checkShowUpCycle(), 14400);
    EXPECT_EQ(BlackMarketStore::getLastShowUpTime(), start());
    EXPECT_EQ(BlackMarketStore::getListPackageFromCache().size(), 6u);
    EXPECT_EQ(BlackMarketStore::getRefreshCountLeft(), 3);
    EXPECT_TRUE(BlackMarketStore::getListPurchasedIndex().empty());
}

TEST_F(HelperBlackMarket, ShowsForFourHoursAndComesBackOnlyAfterSix) {
    // Covers both sides of each limit. One second remains at 14399 and none at 14400; at 21600 the
    // market is still closed, and one second later a new show-up begins with the full 14400
    // seconds.
    const struct {
        int64_t elapsed;
        int64_t secondsLeft;
        bool newShowUp;
    } cases[] = {{0, 14400, false},     {3 * kHour, 3600, false}, {14399, 1, false}, {14400, 0, false},
                 {5 * kHour, 0, false}, {21600, 0, false},        {21601, 14400, true}};
    for (const auto& c : cases) {
        // Clears what the previous case stored, and the clock goes back to the start for the same
        // reason. Without this, a new show-up or a used refresh would leak into the next case.
        PreferenceStore::deleteAll();
        at(0);
        BlackMarketStore::setLastShowUpTime(start());
        // With nothing stored the count stands at 3, so this leaves 2. Together with the purchased
        // index it acts as a marker: a new show-up restores 3 and clears the index, while an
        // ongoing cycle leaves both alone.
        BlackMarketStore::decreaseRefreshCountLeft();
        BlackMarketStore::setPurchasedIndex(2);
        const auto offers = BlackMarketStore::getListPackageFromCache();

        at(c.elapsed);
        EXPECT_EQ(BlackMarketStore::checkShowUpCycle(), c.secondsLeft) << c.elapsed;
        // A new show-up is dated at the moment of the check, not at the old time plus six hours,
        // so a player who returns late still gets the whole window.
        EXPECT_EQ(BlackMarketStore::getLastShowUpTime(), c.newShowUp ? world.deviceTime() : start()) << c.elapsed;
        EXPECT_EQ(BlackMarketStore::getRefreshCountLeft(), c.newShowUp ? 3 : 2) << c.elapsed;
        EXPECT_EQ(BlackMarketStore::isIndexPurchased(2), !c.newShowUp) << c.elapsed;
        // Offers are compared only within the same show-up, since a new one rolls at random and no
        // exact result can be expected.
        if (!c.newShowUp) { EXPECT_EQ(BlackMarketStore::getListPackageFromCache(), offers) << c.elapsed; }
    }
}

TEST_F(HelperBlackMarket, AClockSetBackNeverOpensTheMarketLongerThanItsWindow) {
    at(0);
    BlackMarketStore::setLastShowUpTime(start());
    BlackMarketStore::decreaseRefreshCountLeft();
    BlackMarketStore::setPurchasedIndex(2);
    const auto offers = BlackMarketStore::getListPackageFromCache();

    at(-2 * kHour);
    // Measured from the old show-up time, two hours in the future, the window would be 14400 +
    // 7200 = 21600 seconds. Moving the show-up to the current time keeps it at 14400.
    EXPECT_EQ(BlackMarketStore::checkShowUpCycle(), 14400);
    EXPECT_EQ(BlackMarketStore::getLastShowUpTime(), world.deviceTime());
    EXPECT_EQ(BlackMarketStore::getListPackageFromCache(), offers) << "setting the clock back rolls nothing new";
    // The show-up time moves without starting a new show-up, so turning the clock back wins
    // neither refreshes nor another chance to buy the same offer.
    EXPECT_EQ(BlackMarketStore::getRefreshCountLeft(), 2);
    EXPECT_TRUE(BlackMarketStore::isIndexPurchased(2));

    at(-2 * kHour + 14400);
    EXPECT_EQ(BlackMarketStore::checkShowUpCycle(), 0) << "closed four hours after the moved show-up";
}

TEST_F(HelperBlackMarket, UnreadableShowUpTimeCountsAsLongAgo) {
    PreferenceStore::setString(BlackMarketStore::kLastShowUpKey, "not a date");
    // Text that cannot be parsed reads as the first day of year 1. That is far more than six hours
    // ago, so the check that follows starts a new show-up instead of leaving the market shut.
    EXPECT_EQ(BlackMarketStore::getLastShowUpTime(), DateTime(1, 1, 1));
    EXPECT_EQ(BlackMarketStore::checkShowUpCycle(), 14400);
    EXPECT_EQ(BlackMarketStore::getLastShowUpTime(), start());
    EXPECT_EQ(BlackMarketStore::getRefreshCountLeft(), 3);
}

TEST_F(HelperBlackMarket, OffersAreFragmentsOrRelicsPricedByGrade) {
    std::set<int> kinds, currencies;
    std::set<Grade> heroGrades;
    // Sixty rolls of six offers give 360 samples, enough for the sets below to collect every kind,
    // currency and grade despite the random draw.
    for (int roll = 0; roll < 60; ++roll) {
        BlackMarketStore::refreshListPackage();
        const auto offers = BlackMarketStore::getListPackageFromCache();
        ASSERT_EQ(offers.size(), 6u);
        for (const BlackMarketPackageItem& offer : offers) {
            kinds.insert(offer.rewardType);
            currencies.insert(offer.priceCurrency);
            if (offer.rewardType == int(RewardType::HeroFragment)) {
                const Grade grade = heroGrade(offer.itemId);
                heroGrades.insert(grade);
                EXPECT_TRUE(priceFits(grade, offer.priceCurrency, offer.price))
                    << "hero " << offer.itemId << " currency " << offer.priceCurrency << " price " << offer.price;
            } else {
                EXPECT_EQ(offer.rewardType, int(RewardType::Artifact));
                EXPECT_GE(offer.itemId, 501);
                EXPECT_LE(offer.itemId, 503);
            }
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{int(RewardType::Artifact), int(RewardType::HeroFragment)}));
    EXPECT_EQ(currencies, (std::set<int>{int(CurrencyType::Diamond), int(CurrencyType::Gold)}));
    // Common is absent although the registry holds Common heroes, so this also checks that the
    // market does not offer their fragments.
    EXPECT_EQ(heroGrades, (std::set<Grade>{Grade::Rare, Grade::Epic, Grade::Legendary}));
}

TEST_F(HelperBlackMarket, GradeWeightsAre60To32To8) {
    const auto& weights = BlackMarketStore::offerGradeWeights;
    // The draws run on a scale of 10, so the limits lie at 6.0 and 9.2. A draw of exactly 6 still
    // belongs to Rare; 9.1 and 9.3 sit on either side of the second limit.
    EXPECT_EQ(weights.objectAtDraw(6.f), Grade::Rare);
    EXPECT_EQ(weights.objectAtDraw(6.1f), Grade::Epic);
    EXPECT_EQ(weights.objectAtDraw(9.1f), Grade::Epic);
    EXPECT_EQ(weights.objectAtDraw(9.3f), Grade::Legendary);
}

TEST_F(HelperBlackMarket, BoughtIndexesAreKeptOnceAndClearedByARefresh) {
    BlackMarketStore::refreshListPackage();
    BlackMarketStore::setPurchasedIndex(4);
    BlackMarketStore::setPurchasedIndex(1);
    BlackMarketStore::setPurchasedIndex(4);
    // A repeated index is ignored and the order of first purchase is kept: 4, 1, 4 is stored as 4,
    // 1.
    EXPECT_EQ(BlackMarketStore::getListPurchasedIndex(), (std::vector<int>{4, 1}));
    EXPECT_TRUE(BlackMarketStore::isIndexPurchased(1));
    EXPECT_FALSE(BlackMarketStore::isIndexPurchased(0));

    BlackMarketStore::resetRefreshCountLeft();
    BlackMarketStore::refreshListPackage();
    // Refreshing clears the purchases but does not use up a refresh by itself. The count is reset
    // to 3 and is 2 after this call, so code that offers a refresh has to lower the count too.
    BlackMarketStore::decreaseRefreshCountLeft();
    EXPECT_TRUE(BlackMarketStore::getListPurchasedIndex().empty());
    EXPECT_EQ(BlackMarketStore::getRefreshCountLeft(), 2);
}

TEST_F(HelperBlackMarket, CacheJsonKeepsItsMemberOrderAndReadsBack) {
    BlackMarketPackageCache cache;
    // Values follow the member order rewardType, amount, itemId, priceCurrency, price, the same
    // order the JSON below must show.
    cache.listPackage = {{16, 2, 5, 1, 150}, {11, 1, 502, 2, 40000}};
    const std::string json = cache.toJson();
    EXPECT_EQ(json, R"({"listPackage":[{"rewardType":16,"amount":2,"itemId":5,"priceCurrency":1,"price":150},)"
                    R"({"rewardType":11,"amount":1,"itemId":502,"priceCurrency":2,"price":40000}]})");
    EXPECT_EQ(BlackMarketPackageCache::fromJson(json).listPackage, cache.listPackage);

    // Caught by hand rather than with EXPECT_THROW because the message matters: it has to name the
    // position of the bad offer and the missing member.
    try {
        BlackMarketPackageCache::fromJson(R"({"listPackage":[{"rewardType":16,"amount":2,"itemId":5,"price":1}]})");
        FAIL() << "a missing member is an error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("offer 0"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("priceCurrency"), std::string::npos) << e.what();
    }
}

TEST_F(HelperBlackMarket, UnreadableStoredOffersReadAsNoneWithALogLine) {
    // The first text is broken JSON; the second is well formed but holds an amount of 2^32 + 1.
    // Cut down to 32 bits that would become 1 and pass as a normal offer, so it must be rejected
    // instead.
    for (const char* stored : {"{broken", R"({"listPackage":[{"rewardType":16,"amount":4294967297,"itemId":1,)"
                                          R"("priceCurrency":1,"price":100}]})"}) {
        SCOPED_TRACE(stored);
        Engine::Testing::ExpectError unreadable(world, "BlackMarketStore: stored offers unreadable");
        PreferenceStore::setString(BlackMarketStore::kCacheKey, stored);
        EXPECT_TRUE(BlackMarketStore::getListPackageFromCache().empty());
    }
}

TEST_F(HelperBlackMarket, OffersConvertToAndFromPackageItems) {
    PackageItem ranged(RewardType::HeroFragment, 9, 7);
    ranged.randomAmount = true;
    ranged.rangedAmount = MinMaxInt(2, 4);
    std::set<int> amounts;
    // The range replaces the fixed amount of 9 when randomAmount is set, and both ends can be
    // drawn. With 200 draws over three values, missing one by chance is practically ruled out.
    for (int i = 0; i < 200; ++i) amounts.insert(BlackMarketPackageItem::fromPackageItem(ranged).amount);
    EXPECT_EQ(amounts, (std::set<int>{2, 3, 4}));

    const BlackMarketPackageItem offer = BlackMarketPackageItem::fromPackageItem(PackageItem(RewardType::Artifact, 2, 501));
    // A converted item has currency 0 and price 0, so the price has to be filled in separately.
    EXPECT_EQ(offer, (BlackMarketPackageItem{int(RewardType::Artifact), 2, 501, 0, 0}));
    const PackageItem back = offer.toPackageItem();
    EXPECT_EQ(back.rewardType, RewardType::Artifact);
    EXPECT_EQ(back.amount, 2);
    EXPECT_EQ(back.itemId, 501);
    EXPECT_FALSE(back.randomAmount);
}

TEST_F(HelperPatrolRewards, NewPlayerStartsPatrolWhenAskedForTheTimeLeft) {
    EXPECT_EQ(PatrolRewards::getSecondsCollectedReward(), 0);
    EXPECT_TRUE(PatrolRewards::buildListPackageRewardOverTime().empty());
    // Asking for the time left stores the current time as the last claim when there is none yet,
    // and that starts the patrol: 100 seconds later there are 200 left and 100 collected.
    EXPECT_EQ(PatrolRewards::getSecondsLeftClaimFreeRewardInterval(), 300);
    EXPECT_EQ(PatrolRewards::getLastClaimFreeRewardTimestamp(), text(start()));
    at(100);
    EXPECT_EQ(PatrolRewards::getSecondsLeftClaimFreeRewardInterval(), 200);
    EXPECT_EQ(PatrolRewards::getSecondsCollectedReward(), 100);
    at(400);
    // The result is not clamped at zero: 300 - 400 gives -100, so callers must treat any value of
    // zero or less as ready.
    EXPECT_EQ(PatrolRewards::getSecondsLeftClaimFreeRewardInterval(), -100);

    // The advert interval starts when it is first asked for, here at 400 seconds. At 1000 seconds
    // 600 have passed, which leaves 1200; counted from the patrol start it would be 800.
    EXPECT_EQ(PatrolRewards::getSecondsLeftClaimAdRewardInterval(), 1800);
    at(1000);
    EXPECT_EQ(PatrolRewards::getSecondsLeftClaimAdRewardInterval(), 1200);
}

TEST_F(HelperPatrolRewards, UnreadableClaimTimesNeverBlock) {
    PreferenceStore::setString(PatrolRewards::kFreeClaimKey, "garbled");
    PreferenceStore::setString(PatrolRewards::kAdClaimKey, "garbled");
    // A garbled time gives zero seconds left, so a claim is open at once, but also zero seconds
    // collected, so it does not count as a long patrol with a full reward.
    EXPECT_EQ(PatrolRewards::getSecondsLeftClaimFreeRewardInterval(), 0);
    EXPECT_EQ(PatrolRewards::getSecondsLeftClaimAdRewardInterval(), 0);
    EXPECT_EQ(PatrolRewards::getSecondsCollectedReward(), 0);
    EXPECT_TRUE(PatrolRewards::buildListPackageRewardOverTime().empty());
}

TEST_F(HelperPatrolRewards, ThirtyMinutesPayPlainUnitsAndShowingTwiceChangesNothing) {
    PatrolRewards::setLastClaimFreeRewardTimestamp();
    at(30 * 60);
    const auto first = PatrolRewards::buildListPackageRewardOverTime();
    // Only whole units pay. Twelve hours give 205 experience, so half an hour is worth a little
    // over 8.5 and pays 8. Stones and fragments have not completed a unit yet and are missing from
    // the list.
    const std::map<std::pair<RewardType, int>, int> expected{
        {{RewardType::Gold, 0}, 240}, {{RewardType::Diamond, 0}, 54}, {{RewardType::UserXp, 0}, 8}};
    EXPECT_EQ(byTypeAndItem(first), expected);
    // One entry per type: the many small gold units are merged instead of being listed one by one.
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(byTypeAndItem(PatrolRewards::buildListPackageRewardOverTime()), expected);
}

TEST_F(HelperPatrolRewards, AccrualStopsAtTwelveHours) {
    PatrolRewards::setLastClaimFreeRewardTimestamp();
    at(13 * kHour);
    const auto list = PatrolRewards::buildListPackageRewardOverTime();
    // Thirteen hours pay the same as twelve: 480 gold an hour times 12 is 5760, where 13 hours
    // would make 6240.
    EXPECT_EQ(total(list, RewardType::Gold), 5760);
    EXPECT_EQ(total(list, RewardType::Diamond), 1296);
    EXPECT_EQ(total(list, RewardType::UserXp), 205);
    EXPECT_EQ(total(list, RewardType::EquipmentAdvancementStone), 2);
    EXPECT_EQ(total(list, RewardType::EquipmentEnhancementStone), 12);
    EXPECT_EQ(total(list, RewardType::HeroFragment), 8);
    for (const PackageItem& item : list) {
        if (item.rewardType == RewardType::EquipmentEnhancementStone) {
            EXPECT_GE(item.itemId, 1);
            EXPECT_LE(item.itemId, 5);
        }
        if (item.rewardType == RewardType::HeroFragment) {
            EXPECT_NE(heroGrade(item.itemId), Grade::Legendary) << "fragments are drawn Common, Rare or Epic";
        }
    }
    at(20 * kHour);
    // Compared per item and not just by total, so past the limit the fragments and stones already
    // rolled must stay the same as well.
    EXPECT_EQ(byTypeAndItem(PatrolRewards::buildListPackageRewardOverTime()), byTypeAndItem(list));
}

// Over many patrols every profession of a stone is a real one (1 to 5), and each of them turns up.
TEST_F(HelperPatrolRewards, EnhancementStonesAreDrawnAmongTheRealProfessions) {
    std::set<int> professions;
    for (int patrol = 0; patrol < 30; ++patrol) {
        // Removes the stored rolls, which would otherwise be kept and repeated. Each patrol then
        // draws 12 new stones, 360 over the whole loop.
        PreferenceStore::deleteAll();
        at(0);
        PatrolRewards::setLastClaimFreeRewardTimestamp();
        at(12 * kHour);
        for (const PackageItem& item : PatrolRewards::buildListPackageRewardOverTime())
            if (item.rewardType == RewardType::EquipmentEnhancementStone) professions.insert(item.itemId);
    }
    EXPECT_EQ(professions, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(HelperPatrolRewards, LaterShowingsAddOnlyNewUnitsAndKeepRolledItems) {
    PatrolRewards::setLastClaimFreeRewardTimestamp();
    at(4 * kHour);
    const auto atFour = byTypeAndItem(PatrolRewards::buildListPackageRewardOverTime());
    at(6 * kHour);
    const auto atSix = byTypeAndItem(PatrolRewards::buildListPackageRewardOverTime());
    EXPECT_EQ((atSix.at({RewardType::Gold, 0})), 480 * 6);
    int fourStones = 0, sixStones = 0;
    for (const auto& [key, amount] : atFour)
        if (key.first == RewardType::EquipmentEnhancementStone) {
            fourStones += amount;
            // At least, not exactly, because the two stones added between hour four and hour six
            // may share a profession with earlier ones. If a profession had vanished, at() would
            // throw and fail the test.
            EXPECT_GE(atSix.at(key), amount) << "a rolled stone keeps its profession";
        }
    for (const auto& [key, amount] : atSix)
        if (key.first == RewardType::EquipmentEnhancementStone) sixStones += amount;
    EXPECT_EQ(fourStones, 4);
    EXPECT_EQ(sixStones, 6);
}

TEST_F(HelperPatrolRewards, AClockSetBackDoesNotPayTheSameUnitsAgain) {
    PatrolRewards::setLastClaimFreeRewardTimestamp();
    at(30 * 60);
    const auto paid = byTypeAndItem(PatrolRewards::buildListPackageRewardOverTime());
    at(10 * 60);
    // After ten minutes a fresh count would give less, but what was already counted stays. When
    // the clock reaches thirty minutes again, the same units must not be added a second time.
    EXPECT_EQ(byTypeAndItem(PatrolRewards::buildListPackageRewardOverTime()), paid);
    at(30 * 60);
    EXPECT_EQ(byTypeAndItem(PatrolRewards::buildListPackageRewardOverTime()), paid);
}

TEST_F(HelperPatrolRewards, AClaimRestartsAccrualFromZero) {
    PatrolRewards::setLastClaimFreeRewardTimestamp();
    at(kHour);
    PatrolRewards::buildListPackageRewardOverTime();
    PatrolRewards::setLastClaimFreeRewardTimestamp();
    // A claim takes both steps, a new timestamp and emptied data. Stored amounts do not shrink
    // when the elapsed time does, so the hour already paid would otherwise still show up in the
    // next patrol.
    PatrolRewards::savePatrolRewardOverTimeData("");
    at(kHour + 30 * 60);
    EXPECT_EQ(total(PatrolRewards::buildListPackageRewardOverTime(), RewardType::Gold), 240);
}

TEST_F(HelperPatrolRewards, StoredDataIsJsonWithDeclaredNamesAndReadsBack) {
    PatrolRewardData data = PatrolRewardData::makeNew();
    ASSERT_EQ(data.listPatrolRewardInfo.size(), 6u);
    // The order is part of the stored format, and the checks on entries 0 and 3 further down
    // depend on it.
    const RewardType order[] = {RewardType::Gold,         RewardType::Diamond,
                                RewardType::UserXp,       RewardType::HeroFragment,
                                RewardType::EquipmentEnhancementStone, RewardType::EquipmentAdvancementStone};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(data.listPatrolRewardInfo[i].rewardType, order[i]);

    PatrolRewardData one;
    PackageItem item(RewardType::HeroFragment, 4, 7);
    item.rangedAmount = MinMaxInt(1, 3);
    one.listPatrolRewardInfo = {{RewardType::HeroFragment, 2, {item}}};
    EXPECT_EQ(one.toJson(), R"({"listPatrolRewardInfo":[{"rewardType":16,"milestone":2,"listPackageReward":)"
                            R"([{"rewardType":16,"randomAmount":false,"amount":4,"rangedAmount":{"min":1,"max":3},"itemId":7}]}]})");

    PatrolRewards::setLastClaimFreeRewardTimestamp();
    at(13 * kHour);
    const auto list = PatrolRewards::buildListPackageRewardOverTime();
    const PatrolRewardData stored = PatrolRewardData::fromJson(PatrolRewards::getPatrolRewardOverTimeData());
    // Parsing and writing again must give the same text, so nothing is lost or reordered in the
    // stored form.
    EXPECT_EQ(stored.toJson(), PatrolRewards::getPatrolRewardOverTimeData());
    ASSERT_EQ(stored.listPatrolRewardInfo.size(), 6u);
    // The milestone counts units already paid. Gold has 960 in twelve hours, one every 45 seconds,
    // each worth 5760 / 960 = 6; fragments have 4 units of 2 each.
    EXPECT_EQ(stored.listPatrolRewardInfo[0].milestone, 960);
    EXPECT_EQ(stored.listPatrolRewardInfo[3].milestone, 4);

    // An unknown reward type and cut-off JSON raise the same exception type, so one handler can
    // cover both.
    EXPECT_THROW(PatrolRewardData::fromJson(R"({"listPatrolRewardInfo":[{"rewardType":99,"milestone":0,"listPackageReward":[]}]})"),
                 std::invalid_argument);
    EXPECT_THROW(PatrolRewardData::fromJson("[1,2"), std::invalid_argument);
}

TEST_F(HelperPatrolRewards, UnreadableStoredDataIsCountedAgainFromFreshData) {
    PatrolRewards::setLastClaimFreeRewardTimestamp();
    at(30 * 60);
    PatrolRewards::savePatrolRewardOverTimeData(R"({"listPatrolRewardInfo":"oops"})");
    // Has to be announced before the build call that logs the error.
    world.expectError("PatrolRewards: stored patrol data unreadable, counted again");
    EXPECT_EQ(total(PatrolRewards::buildListPackageRewardOverTime(), RewardType::Gold), 240);
    // Counting again also replaces the bad text with readable data, so the error does not come
    // back at the next showing.
    EXPECT_NO_THROW(PatrolRewardData::fromJson(PatrolRewards::getPatrolRewardOverTimeData()));
}

TEST_F(HelperPatrolRewards, StoredNumbersOutOfRangeAreRecountedNeverLoopedOrOverflowed) {
    // Milestones and amounts are passed as text so that a case can hold a number that does not fit
    // in an int.
    auto info = [](int type, const std::string& milestone, const std::string& items = "") {
        return R"({"listPatrolRewardInfo":[{"rewardType":)" + std::to_string(type) + R"(,"milestone":)" + milestone +
               R"(,"listPackageReward":[)" + items + "]}]}";
    };
    auto item = [](int type, const std::string& amount) {
        return R"({"rewardType":)" + std::to_string(type) + R"(,"randomAmount":false,"amount":)" + amount +
               R"(,"rangedAmount":{"min":0,"max":0},"itemId":0})";
    };
    const int fragment = int(RewardType::HeroFragment), gold = int(RewardType::Gold);
    // Each entry would do harm if taken at face value. Subtracting INT_MIN from the 40 gold units
    // due at thirty minutes overflows, a fragment milestone of minus two billion asks for that
    // many rolls, 961 exceeds the 960 units of a full patrol, and adding gold to INT_MAX
    // overflows.
    const struct {
        const char* name;
        std::string stored;
    } cases[] = {
        {"two billion units to roll", info(fragment, "-2000000000")},
        {"milestone at INT_MIN", info(gold, "-2147483648")},
        {"milestone beyond an int", info(gold, "3000000000")},
        {"milestone beyond twelve hours", info(gold, "961")},
        {"amount at INT_MAX", info(gold, "0", item(gold, "2147483647"))},
        {"negative amount", info(gold, "0", item(gold, "-5"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Testing::ExpectError unreadable(world, "PatrolRewards: stored patrol data unreadable, counted again");
        at(0);
        PatrolRewards::setLastClaimFreeRewardTimestamp();
        PatrolRewards::savePatrolRewardOverTimeData(c.stored);
        at(30 * 60);
        // The stored data is dropped as a whole, not corrected: the fragment cases hold no gold
        // entry, yet gold still comes out at 40 units times 6.
        EXPECT_EQ(total(PatrolRewards::buildListPackageRewardOverTime(), RewardType::Gold), 240) << "counted again";
        PatrolRewards::savePatrolRewardOverTimeData("");
    }
}

TEST_F(HelperPatrolRewards, AdvertBonusDataIsKeptAsGiven) {
    EXPECT_EQ(PatrolRewards::getPatrolRewardBonusAdData(), "");
    PatrolRewards::savePatrolRewardBonusAdData("bonus");
    EXPECT_EQ(PatrolRewards::getPatrolRewardBonusAdData(), "bonus");
}

TEST_F(HelperPatrolRewards, RateScalesWithStageProgress) {
    const struct {
        int progress;
        // The rows fit 15 percent more per stage: 310 * 1.45 = 449.5 is cut to 449. The quick
        // reward is five times the hourly rate after that cut, so 449 * 5 = 2245 and not 2247.
        Pair<int> perHour, quick;
    } cases[] = {{0, {310, 540}, {1550, 2700}}, {6, {589, 1026}, {2945, 5130}}, {3, {449, 783}, {2245, 3915}}};
    for (const auto& c : cases) {
        StageProgress::setReached(c.progress);
        EXPECT_TRUE(PatrolRewardRate::getRewardPerHour().isEqual(c.perHour)) << c.progress;
        EXPECT_TRUE(PatrolRewardRate::getOneTimeQuickReward().isEqual(c.quick)) << c.progress;
    }
    StageProgress::setReached(0);
    // Places the last claim 45 minutes in the past, so three quarters of the hourly rate have
    // built up: 310 * 0.75 = 232.5 is cut to 232, and 540 * 0.75 is exactly 405.
    PreferenceStore::setString(TimedRewardSchedule::timeKey(TimedRewardId::CumulativeReward),
                               text(start().addSeconds(-45 * 60)));
    PreferenceStore::setInt(TimedRewardSchedule::countKey(TimedRewardId::CumulativeReward), 0);
    const Pair<int> current = PatrolRewardRate::getCurrentReward();
    EXPECT_EQ(current.value1, 232);
    EXPECT_EQ(current.value2, 405);
}

TEST(HelperSpinTables, LuckySpinScalesANewListByRound) {
    using T = RewardTypeInGame;
    const std::vector<LuckySpinItem> base{{25, T::Diamond}, {800, T::Gold}, {50, T::Diamond}, {1500, T::Gold},
                                          {25, T::Diamond}, {800, T::Gold}, {50, T::Diamond}, {1500, T::Gold}};
    EXPECT_EQ(LuckySpinTable::listLuckySpin(), base);
    const struct {
        int round, factor, state;
    } cases[] = {{1, 1, 0}, {2, 2, 1}, {2, 2, 1}, {3, 3, 2}, {7, 3, 2}};
    for (const auto& c : cases) {
        const auto list = LuckySpinTable::getListLuckySpinByAmount(c.round);
        ASSERT_EQ(list.size(), 8u);
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(list[i].amount, base[i].amount * c.factor) << "round " << c.round;
            EXPECT_EQ(list[i].rewardTypeInGame, base[i].rewardTypeInGame);
        }
        EXPECT_EQ(LuckySpinTable::getReachingState(c.round), c.state);
    }
    // Confirms that the scaling worked on copies and left the base list as it was.
    EXPECT_EQ(LuckySpinTable::listLuckySpin(), base);
}

TEST(HelperSpinTables, GoldSpinSlotsInWheelOrder) {
    using T = RewardTypeInGame;
    // Comparing whole vectors checks the order as well as the contents, so swapping two different
    // slots fails even though the same rewards remain.
    EXPECT_EQ(GoldSpinTable::listSlot(), (std::vector<GoldSpinSlot>{{1, T::Hero},
                                                                    {1, T::MagicCard},
                                                                    {500, T::Gold},
                                                                    {100, T::Diamond},
                                                                    {1, T::Hero},
                                                                    {1, T::MagicCard},
                                                                    {1, T::Hero},
                                                                    {1, T::MagicCard}}));
}
