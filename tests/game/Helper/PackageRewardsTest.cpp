/*
 * Tests how package rewards are built, validated, credited and paid for, using the game's own
 * stores and reading balances before and after. The fixture installs a small registry, starts the
 * stores and adds a canvas that records toasts. A package definition becomes a list of items,
 * validation scales amounts and fills in random ones, and saving moves the balances. The stores
 * are reached through static functions, so they must be set up before a test body runs. Tests that
 * compare absolute balances rely on a starting balance of zero.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Helper/AchievementProgress.h"
#include "Helper/BattlePassProgress.h"
#include "Helper/EquipmentForge.h"
#include "Helper/HeroRoster.h"
#include "Helper/PackageRewards.h"
#include "Helper/QuestProgress.h"
#include "Helper/RelicRoster.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/ResourceFreeAdTicket.h"
#include "Helper/ResourceGoldDungeonTicket.h"
#include "Helper/ResourceGoldenKey.h"
#include "Helper/ResourceMagicRune.h"
#include "Helper/ResourceSoulDungeonTicket.h"
#include "Helper/ResourceTimeDungeonTicket.h"
#include "Helper/ResourceTimeRune.h"
#include "Helper/StaminaStore.h"
#include "Helper/StorePurchases.h"
#include "Helper/UserProfile.h"
#include "tests/game/EventCounter.h"
#include "tests/game/Helper/RosterTestSupport.h"
#include "tests/game/Meta/PurchaseTestSupport.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using namespace Keldo::Testing;
using Engine::Testing::TestWorld;

namespace {

// Heroes 1 to 24 with grades cycling Common, Rare, Epic, Legendary; relics 1 to 12; a Gold package
// and a GoldenKey package.
std::unique_ptr<PersistenceAsset> rewardRegistry() {
    // The ids matter to the tests: relic 7 is credited by name, and hero draws are expected to
    // span 1 to 24.
    auto registry = Testing::makeRosterRegistry();
    for (int id = 1; id <= 12; ++id) {
        // Only the id is set; grade and the other fields keep the defaults of RelicAsset.
        RelicAsset relic;
        relic.id = id;
        registry->listRelic.push_back(relic);
    }
    // Each package has a single entry, so the merge test can multiply it: Gold1 gives 100 gold,
    // GoldenKey1 gives 5 keys. Diamond5 is left out because that test also needs a type that finds
    // nothing.
    registry->listProductPackage.push_back(
        product(PackageType::Gold1, CurrencyType::Diamond, 50, "", {{RewardType::Gold, 100, 0}}));
    registry->listProductPackage.push_back(
        product(PackageType::GoldenKey1, CurrencyType::Diamond, 50, "", {{RewardType::GoldenKey, 5, 0}}));
    return registry;
}

// Hands ownership of the new object to Testing::keepAlive and returns a reference, so SetUp can
// ignore the result while the object goes on existing for the static calls in the tests.
template <typename T> T& keepAlive() { return Testing::keepAlive(std::make_unique<T>()); }

using StaminaEvents = Testing::EventCounter<StaminaUpdatedEvent>;

// The stores and rosters behind the static calls are shared by the whole process, so SetUp brings
// them into a known state for each test instead of relying on new objects.
class HelperPackageRewards : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed first, so that whatever the init calls below look up is already in place.
        PersistenceAsset::install(rewardRegistry());
        addQuestRows();
        ResourceDiamond::instance().init();
        ResourceCoin::instance().init();
        ResourceGoldenKey::instance().init();
        ResourceMagicRune::instance().init();
        ResourceTimeRune::instance().init();
        ResourceGoldDungeonTicket::instance().init();
        ResourceSoulDungeonTicket::instance().init();
        ResourceTimeDungeonTicket::instance().init();
        ResourceFreeAdTicket::instance().init();
        StaminaStore::init();
        StorePurchases::init();
        UserProfile::initMainUser();
        BattlePassProgress::init();
        HeroRoster& heroes = keepAlive<HeroRoster>();
        heroes.init();
        heroes.lateInit();
        keepAlive<RelicRoster>().lateInit();
        keepAlive<EquipmentForge>().init();
        canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
    }
    void TearDown() override {
        // This list is static and would carry its entries into the next test. It is emptied before
        // the registry goes, so nothing can be read from it against a registry that is no longer
        // there.
        HeroRoster::listHeroAssetOwned.clear();
        PersistenceAsset::install(nullptr);
    }

    // Every store and count a reward could change, by name.
    std::map<std::string, int64_t> snapshot() const {
        // Widens the achievement value to fit the map; a fraction would be cut off.
        auto ach = [](AchievementType t) { return int64_t(AchievementProgress::getCurrentValue(t)); };
        // Flags such as AdFree or Relic7Owned become 0 or 1, so gaining one shows as a change of
        // 1. The two quest entries hold what is left, so they fall as rewards arrive: 300 gold
        // changes QdCollectCoinLeft by -300. Relic0Owned shows a relic credited under id 0 instead
        // of its own. A store missing from this map could change unnoticed, so a new reward type
        // needs an entry here.
        return {
            {"Diamond", ResourceDiamond::value()},
            {"Gold", ResourceCoin::value()},
            {"Stamina", StaminaStore::stamina()},
            {"StaminaEvents", staminaEvents.heard},
            {"GoldenKey", ResourceGoldenKey::value()},
            {"MagicRune", ResourceMagicRune::value()},
            {"TimeRune", ResourceTimeRune::value()},
            {"GoldDungeonTicket", ResourceGoldDungeonTicket::value()},
            {"SoulDungeonTicket", ResourceSoulDungeonTicket::value()},
            {"TimeDungeonTicket", ResourceTimeDungeonTicket::value()},
            {"FreeAdTicket", ResourceFreeAdTicket::value()},
            {"AdFree", StorePurchases::checkIsPurchasedNoAds()},
            {"Relic7Owned", RelicRoster::relicLevelStore().isOwned(7)},
            {"Relic7Cards", RelicRoster::reservedCards().getReservedCards(7)},
            {"Relic0Owned", RelicRoster::relicLevelStore().isOwned(0)},
            {"Skin52", HeroRoster::isSkinUnlocked(5, 2)},
            {"AdvancementStone", EquipmentForge::getReserveStone()},
            {"EnhancementStone3", EquipmentForge::getReserveStone(Profession(3))},
            {"Hero22Owned", HeroRoster::heroLevelStore().isOwned(22)},
            {"Hero22Cards", HeroRoster::reservedCards().getReservedCards(22)},
            {"Hero5Cards", HeroRoster::reservedCards().getReservedCards(5)},
            {"UserXp", UserProfile::mainUser()->xp},
            {"BattlePassXp", BattlePassProgress::getXp()},
            {"QdCollectCoinLeft", questAvailable(TimedRewardId::QdCollectCoin)},
            {"QdCollectionDiamondLeft", questAvailable(TimedRewardId::QdCollectionDiamond)},
            {"EarnDiamond", ach(AchievementType::EarnDiamond)},
            {"EarnGold", ach(AchievementType::EarnGold)},
            {"UnlockArtifact", ach(AchievementType::UnlockArtifact)},
            {"UnlockHeroSkin", ach(AchievementType::UnlockHeroSkin)},
            {"UnlockHero", ach(AchievementType::UnlockHero)},
        };
    }

    // Declared first, so it is built before the other members and destroyed after them.
    TestWorld world{99};
    // Not owned: it points at a component of an object created in the world, and is set in SetUp.
    CanvasGlobal* canvas = nullptr;
    // Keeps a running total, so a test has to compare two readings instead of expecting a fixed
    // number.
    StaminaEvents staminaEvents;
};

using Changes = std::map<std::string, int64_t>;

// Saves one reward at a time between two snapshots and judges only the difference. State carries
// over from row to row, so a new row must hold after the rows above it have been credited.
TEST_F(HelperPackageRewards, EachRewardTypeCreditsItsStoreAndItsCountsOnly) {
    // changes lists just the entries expected to move, with the signed difference.
    struct Row {
        RewardType type;
        int amount;
        int itemId;
        Changes changes;
    };
    // Ownership decides how fragments are split: hero 22 is not owned, so 3 fragments become 1 for
    // the unlock and 2 in reserve, while hero 5 is owned and all 4 go to the reserve. Skin id 52
    // means hero 5, skin 2. AdFree takes effect even with amount 0. RedBean is kept in the
    // TimeRune store. The Ad and chest rows expect no change at all.
    const Row rows[] = {
        {RewardType::Diamond, 50, 0, {{"Diamond", 50}, {"EarnDiamond", 50}, {"QdCollectionDiamondLeft", -50}}},
        {RewardType::Gold, 300, 0, {{"Gold", 300}, {"EarnGold", 300}, {"QdCollectCoinLeft", -300}}},
        {RewardType::Stamina, 7, 0, {{"Stamina", 7}, {"StaminaEvents", 1}}},
        {RewardType::GoldenKey, 4, 0, {{"GoldenKey", 4}}},
        {RewardType::MagicRune, 6, 0, {{"MagicRune", 6}}},
        {RewardType::RedBean, 8, 0, {{"TimeRune", 8}}},
        {RewardType::GoldDungeonTicket, 2, 0, {{"GoldDungeonTicket", 2}}},
        {RewardType::SoulDungeonTicket, 3, 0, {{"SoulDungeonTicket", 3}}},
        {RewardType::TimeDungeonTicket, 4, 0, {{"TimeDungeonTicket", 4}}},
        {RewardType::AdFree, 0, 0, {{"AdFree", 1}}},
        {RewardType::FreeAdTicket, 5, 0, {{"FreeAdTicket", 5}}},
        // The first card of a relic not owned makes it owned.
        {RewardType::Artifact, 3, 7, {{"Relic7Owned", 1}, {"Relic7Cards", 2}, {"UnlockArtifact", 1}}},
        {RewardType::HeroSkin, 1, 52, {{"Skin52", 1}, {"UnlockHeroSkin", 1}}},
        {RewardType::EquipmentAdvancementStone, 9, 0, {{"AdvancementStone", 9}}},
        {RewardType::EquipmentEnhancementStone, 6, 3, {{"EnhancementStone3", 6}}},
        {RewardType::HeroFragment, 3, 22, {{"Hero22Owned", 1}, {"Hero22Cards", 2}, {"UnlockHero", 1}}},
        {RewardType::HeroFragment, 4, 5, {{"Hero5Cards", 4}}},
        {RewardType::UserXp, 40, 0, {{"UserXp", 40}}},
        {RewardType::BattlePassXp, 25, 0, {{"BattlePassXp", 25}}},
        {RewardType::Ad, 5, 0, {}},
        {RewardType::NormalChest, 1, 0, {}},
        {RewardType::SpecialChest, 1, 0, {}},
    };
    // Hero 5 must be owned beforehand; otherwise its row would unlock it and leave 3 fragments in
    // reserve instead of 4.
    ASSERT_TRUE(HeroRoster::heroLevelStore().isOwned(5));
    for (const Row& row : rows) {
        const Changes before = snapshot();
        PackageRewards::saveReward(PackageItem(row.type, row.amount, row.itemId));
        const Changes after = snapshot();
        for (const auto& [name, value] : after) {
            // A name missing from the row counts as an expected 0, which catches a reward that
            // leaks into another store or achievement.
            const auto expected = row.changes.find(name);
            EXPECT_EQ(value - before.at(name), expected == row.changes.end() ? 0 : expected->second)
                << enumName(row.type) << ": " << name;
        }
    }
}

// Both items act on one balance: 0 + 10 - 4 = 6. Saving takes a negative amount off the balance,
// whereas validation drops such an item.
TEST_F(HelperPackageRewards, AListIsCreditedInOrderAndSaved) {
    PackageRewards::saveReward(std::vector<PackageItem>{{RewardType::Diamond, 10, 0}, {RewardType::Diamond, -4, 0}});
    EXPECT_EQ(ResourceDiamond::value(), 6);
    // A second instance loads the stored value into its own instanceValue, so the 6 must have
    // reached storage and not just the running instance. The test makes no separate save call.
    ResourceDiamond reloaded;
    reloaded.init();
    EXPECT_EQ(reloaded.instanceValue, 6);
}

// Ties decide here: 5 x 0.5 = 2.5 goes to 2 but 7 x 0.5 = 3.5 goes to 4, so rounding halves up
// would fail on the first. A result of zero or less removes the item: 1 x 0.5 = 0.5 becomes 0, and
// -5 x 0.5 = -2.5 becomes -2.
TEST_F(HelperPackageRewards, AmountsAreScaledInSinglePrecisionAndRoundedHalfToEven) {
    struct Case {
        int amount;
        float percent;
        int expected; // 0: dropped
    };
    const Case cases[] = {
        {5, 0.5f, 2}, {7, 0.5f, 4}, {1, 0.5f, 0}, {3, 0.5f, 2}, {9, 0.5f, 4},
        {-5, 0.5f, 0}, {10, 1.f, 10}, {3, 1.5f, 4}, {5, 1.5f, 8}, {100, 0.f, 0},
    };
    for (const Case& c : cases) {
        const auto result = PackageRewards::validateListPackageItem({{RewardType::GoldenKey, c.amount, 0}}, c.percent);
        if (c.expected == 0) {
            EXPECT_TRUE(result.empty()) << c.amount << " x " << c.percent;
        } else {
            ASSERT_EQ(result.size(), 1u) << c.amount << " x " << c.percent;
            EXPECT_EQ(result[0].amount, c.expected) << c.amount << " x " << c.percent;
        }
    }
}

// Both ends of the range 2 to 4 can be drawn. If the three values are equally likely, the chance
// that 200 draws miss one is about 3 x (2/3)^200, practically nil.
TEST_F(HelperPackageRewards, RandomAmountsCoverTheirWholeRangeAndLeaveTheDefinitionAlone) {
    // The plain amount is 0 and would get the item dropped, so an item that survives must have
    // taken its amount from rangedAmount.
    PackageItem definition(RewardType::GoldenKey, 0, 0);
    definition.randomAmount = true;
    definition.rangedAmount = MinMaxInt(2, 4);
    const std::vector<PackageItem> definitions{definition};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const auto result = PackageRewards::validateListPackageItem(definitions, 1.f);
        ASSERT_EQ(result.size(), 1u);
        seen.insert(result[0].amount);
        // A validated item is final: with the flag cleared, validating it again would not draw a
        // new amount.
        EXPECT_FALSE(result[0].randomAmount);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    // A definition is used for many purchases; writing the draw back into it would make later ones
    // repeat the first roll.
    EXPECT_TRUE(definitions[0].randomAmount);
    EXPECT_EQ(definitions[0].amount, 0);
}

// A stone with id 0 and a hero fragment with id -1 ask for a drawn id. The second half of the test
// covers ids that come back fixed.
TEST_F(HelperPackageRewards, ItemIdsAreDrawnOnlyWhereAskedAndKeptOtherwise) {
    // Names hero 9 but has a random amount; the range 1 to 1 keeps the item from being dropped.
    PackageItem randomFragment(RewardType::HeroFragment, 0, 9);
    randomFragment.randomAmount = true;
    randomFragment.rangedAmount = MinMaxInt(1, 1);
    std::set<int> professions, heroes;
    for (int i = 0; i < 200; ++i) {
        const auto result = PackageRewards::validateListPackageItem(
            {{RewardType::EquipmentEnhancementStone, 1, 0}, {RewardType::HeroFragment, 1, -1}}, 1.f);
        ASSERT_EQ(result.size(), 2u);
        professions.insert(result[0].itemId);
        heroes.insert(result[1].itemId);
        const auto drawn = PackageRewards::validateListPackageItem({randomFragment}, 1.f);
        heroes.insert(drawn[0].itemId);
    }
    EXPECT_EQ(professions, (std::set<int>{1, 2, 3, 4, 5}));
    // Checking the two ends bounds every id in the set: a leftover -1 or 0 would become the
    // smallest.
    EXPECT_EQ(*heroes.begin(), 1);
    EXPECT_EQ(*heroes.rbegin(), 24);

    struct Kept {
        RewardType type;
        int itemId;
        int expected;
    };
    // Zero depends on the type: for a stone it asks for a draw, for a hero fragment it stays 0. A
    // diamond reward has no item, so its id 7 comes back as 0.
    const Kept kept[] = {
        {RewardType::EquipmentEnhancementStone, 3, 3},
        {RewardType::HeroFragment, 0, 0},
        {RewardType::HeroFragment, 14, 14},
        {RewardType::Artifact, 11, 11},
        {RewardType::HeroSkin, 52, 52},
        {RewardType::Diamond, 7, 0},
    };
    for (const Kept& k : kept) {
        const auto result = PackageRewards::validateListPackageItem({{k.type, 2, k.itemId}}, 1.f);
        ASSERT_EQ(result.size(), 1u);
        EXPECT_EQ(result[0].itemId, k.expected) << enumName(k.type);
    }
}

// Joins validation and saving. If the id 7 were lost on the way, the credit would land on relic 0,
// hence the second check.
TEST_F(HelperPackageRewards, AValidatedRelicRewardCreditsTheRelicTheDataNames) {
    const auto rewards = PackageRewards::validateListPackageItem({{RewardType::Artifact, 1, 7}}, 1.f);
    PackageRewards::saveReward(rewards);
    EXPECT_TRUE(RelicRoster::relicLevelStore().isOwned(7));
    EXPECT_FALSE(RelicRoster::relicLevelStore().isOwned(0));
}

// The reward type decides whether repeats add up: three Gold1 packages become one entry of 3 x 100
// = 300, while three GoldenKey1 packages stay three entries of 5.
TEST_F(HelperPackageRewards, LikeRewardsMergeByTypeOrByItem) {
    const auto gold = PackageRewards::buildListPackageItem(PackageType::Gold1, 3);
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_EQ(gold[0].amount, 300);

    const auto keys = PackageRewards::buildListPackageItem(PackageType::GoldenKey1, 3);
    ASSERT_EQ(keys.size(), 3u);
    for (const PackageItem& k : keys) EXPECT_EQ(k.amount, 5);

    {
        // The block limits the expected error to this one call. An absent package is logged and
        // gives an empty list.
        Engine::Testing::ExpectError absent(world, "PackageRewards: no product package of type Diamond5");
        EXPECT_TRUE(PackageRewards::buildListPackageItem(PackageType::Diamond5, 1).empty());
    }

    std::vector<PackageItem> list;
    // Eight inputs become six entries, in order of first appearance. Hero 5 adds up to 2 + 3 = 5
    // and MagicRune to 4 + 1 = 5. Artifact 5 stays apart from hero 5, since type and id must both
    // match, and the two identical skins are not merged.
    PackageRewards::addUniqueRewardsToList({{RewardType::HeroFragment, 2, 5},
                                            {RewardType::Artifact, 1, 5},
                                            {RewardType::HeroFragment, 3, 5},
                                            {RewardType::HeroFragment, 1, 6},
                                            {RewardType::MagicRune, 4, 0},
                                            {RewardType::MagicRune, 1, 0},
                                            {RewardType::HeroSkin, 1, 51},
                                            {RewardType::HeroSkin, 1, 51}},
                                           list);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0].amount, 5);
    EXPECT_EQ(list[1].rewardType, RewardType::Artifact);
    EXPECT_EQ(list[2].itemId, 6);
    EXPECT_EQ(list[3].amount, 5);
    EXPECT_EQ(list[4].rewardType, RewardType::HeroSkin);
    EXPECT_EQ(list[5].rewardType, RewardType::HeroSkin);
}

// Amounts run from 1 to a cap that falls as the grade rises: 3 for a Common hero, 2 for Epic, 1
// for Legendary.
TEST_F(HelperPackageRewards, RandomHeroAndRelicRewardsFollowTheirGrade) {
    struct Case {
        Grade grade;
        int maxAmount;
    };
    for (const Case& c : {Case{Grade::Common, 3}, Case{Grade::Epic, 2}, Case{Grade::Legendary, 1}}) {
        std::set<int> amounts;
        for (int i = 0; i < 100; ++i) {
            const PackageItem hero = PackageRewards::getPackageItemHero(c.grade);
            EXPECT_EQ(hero.rewardType, RewardType::HeroFragment);
            // Looks the drawn id up again to show that the hero really has the requested grade.
            EXPECT_EQ(HeroRoster::getHeroAsset(hero.itemId)->grade, c.grade);
            amounts.insert(hero.amount);
        }
        EXPECT_EQ(*amounts.begin(), 1);
        EXPECT_EQ(*amounts.rbegin(), c.maxAmount) << enumName(c.grade);
    }
    std::set<int> relicAmounts;
    for (int i = 0; i < 50; ++i) relicAmounts.insert(PackageRewards::getPackageItemRelic(Grade::Common).amount);
    // Relics have a lower cap than heroes of the same grade: Common stops at 2, not 3.
    EXPECT_EQ(relicAmounts, (std::set<int>{1, 2}));
    EXPECT_EQ(PackageRewards::getPackageItemRelic(Grade::Rare).amount, 1);

    // With a single candidate, each draw gives Epic and so hero 3; four fragments of amount 1
    // merge into one entry of 4.
    const WeightedRandomizer<Grade> onlyEpic(std::vector<WeightedObject<Grade>>{{Grade::Epic, 1.f}});
    const auto built = PackageRewards::buildListPackageItem(onlyEpic, 4, [](Grade g) {
        return PackageItem(RewardType::HeroFragment, 1, g == Grade::Epic ? 3 : 0);
    });
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].amount, 4);
}

// Tries each currency twice: holding exactly the price, where 100 - 100 leaves 0 and the callback
// runs, and one short, where 99 stays untouched, the callback does not run and a toast appears.
TEST_F(HelperPackageRewards, APriceIsPaidInItsCurrencyOrNotAtAll) {
    // Wraps the static getter and setter of one store, so a single loop can treat all the
    // currencies alike.
    struct Row {
        CurrencyType currency;
        std::function<int()> value;
        std::function<void(int)> set;
    };
    const Row rows[] = {
        {CurrencyType::Diamond, [] { return ResourceDiamond::value(); }, [](int v) { ResourceDiamond::setValue(v); }},
        {CurrencyType::Gold, [] { return ResourceCoin::value(); }, [](int v) { ResourceCoin::setValue(v); }},
        {CurrencyType::GoldenKey, [] { return ResourceGoldenKey::value(); }, [](int v) { ResourceGoldenKey::setValue(v); }},
        {CurrencyType::MagicRune, [] { return ResourceMagicRune::value(); }, [](int v) { ResourceMagicRune::setValue(v); }},
        {CurrencyType::RedBean, [] { return ResourceTimeRune::value(); }, [](int v) { ResourceTimeRune::setValue(v); }},
        {CurrencyType::GoldDungeonTicket, [] { return ResourceGoldDungeonTicket::value(); },
         [](int v) { ResourceGoldDungeonTicket::setValue(v); }},
        {CurrencyType::SoulDungeonTicket, [] { return ResourceSoulDungeonTicket::value(); },
         [](int v) { ResourceSoulDungeonTicket::setValue(v); }},
        {CurrencyType::TimeDungeonTicket, [] { return ResourceTimeDungeonTicket::value(); },
         [](int v) { ResourceTimeDungeonTicket::setValue(v); }},
    };
    // Every other balance holds its own amount, so a price taken from the wrong one shows.
    auto othersUntouched = [&](const Row& paying) {
        // Must start from the same number and walk the rows in the same order as the loop that
        // sets the balances: the first row holds 1001, the eighth 1008. The counter also advances
        // for the paying row, or the values after it would be off by one.
        int held = 1000;
        for (const Row& other : rows) {
            ++held;
            // Compares addresses, so paying has to refer to an element of rows, not to a copy.
            if (&other == &paying) continue;
            EXPECT_EQ(other.value(), held) << enumName(paying.currency) << " took from " << enumName(other.currency);
        }
    };
    for (const Row& row : rows) {
        int held = 1000;
        // Runs before the paying balance is set to 100, which would otherwise be overwritten.
        for (const Row& other : rows) other.set(++held);
        int paid = 0;
        row.set(100);
        PackageRewards::checkToBuyWithPricingNonIap(PackagePricing(row.currency, 100, ""), [&] { ++paid; });
        EXPECT_EQ(paid, 1) << enumName(row.currency);
        EXPECT_EQ(row.value(), 0) << enumName(row.currency);
        othersUntouched(row);

        // Plants a known last toast, so one left by an earlier currency cannot pass for the
        // shortage message.
        canvas->showToast("-", 1.f);
        row.set(99);
        PackageRewards::checkToBuyWithPricingNonIap(PackagePricing(row.currency, 100, ""), [&] { ++paid; });
        // paid still holds the first purchase, so 1 means the second callback did not run.
        EXPECT_EQ(paid, 1) << enumName(row.currency) << ": paid while short";
        EXPECT_EQ(row.value(), 99) << enumName(row.currency);
        EXPECT_NE(canvas->lastToast()->message, "-") << enumName(row.currency) << ": no shortage toast";
        othersUntouched(row);
    }

    ResourceDiamond::setValue(5);
    // For these currencies the callback runs without a balance check, even at a price of 100 with
    // 5 diamonds held. The diamonds must still be 5 at the end.
    for (CurrencyType free : {CurrencyType::Free, CurrencyType::Iap, CurrencyType::Event, CurrencyType::Stamina,
                              CurrencyType::Undo, CurrencyType::AddBottle, CurrencyType::NextLevel}) {
        int paid = 0;
        PackageRewards::checkToBuyWithPricingNonIap(PackagePricing(free, 100, ""), [&] { ++paid; });
        EXPECT_EQ(paid, 1) << enumName(free);
    }
    // No callback is given here; the call has to cope with that, since invoking an empty
    // std::function throws.
    PackageRewards::checkToBuyWithPricingNonIap(PackagePricing(CurrencyType::Free, 0, ""), {});
    EXPECT_EQ(ResourceDiamond::value(), 5);
}

// paid is read straight after the call, with no world step between, so success must be reported
// before the call returns.
TEST_F(HelperPackageRewards, PayingByAdvertWhileAdFreeSucceedsAtOnce) {
    StorePurchases::setPurchasedAdFree();
    int paid = 0;
    PackageRewards::checkToBuyWithPricingNonIap(PackagePricing(CurrencyType::Ad, 0, ""), [&] { ++paid; });
    EXPECT_EQ(paid, 1);
}

// Needs no fixture, because the amounts come from the pack passed in. Two diamond entries tell the
// first match from a sum: 20, not 50. A type with no entry gives 0.
TEST(HelperPackageRewardsTables, PackAmountsReadTheFirstEntryOfTheirType) {
    ProductPackageAsset pack;
    pack.listPackage = {{RewardType::Gold, 10, 0}, {RewardType::Diamond, 20, 0}, {RewardType::Diamond, 30, 0}};
    EXPECT_EQ(PackageRewards::getDiamondAmount(pack), 20);
    EXPECT_EQ(PackageRewards::getGoldAmount(pack), 10);
    pack.listPackage.clear();
    EXPECT_EQ(PackageRewards::getDiamondAmount(pack), 0);
}

// Gold is multiplied, 25 x 3 = 75. A diamond item is not credited at all, not even with its plain
// 25.
TEST_F(HelperPackageRewards, OnlyGoldIsCreditedByFactor) {
    PackageRewards::saveRewardByAmount(PackageItem(RewardType::Gold, 25, 0), 3);
    PackageRewards::saveRewardByAmount(PackageItem(RewardType::Diamond, 25, 0), 3);
    EXPECT_EQ(ResourceCoin::value(), 75);
    EXPECT_EQ(ResourceDiamond::value(), 0);
}

} // namespace
