/*
 * Checks the reward list popup and the chests it opens. A list credits its plain rewards at once,
 * reveals them one by one with equal ones merged, and leaves chests to the end; an opened chest
 * credits its contents and shows them in a list. Many checks sit between two reveal steps, so the
 * amounts of time advanced matter. Other tests check chest contents and card odds with fixed
 * random seeds, and one reopens the stores to see what was kept.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <vector>

#include "Popup/ILvPackageReward.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupOpenChest.h"
#include "ZorvFoundation/Ui/UiResourceCoin.h"
#include "ZorvFoundation/Ui/UiResourceDiamond.h"
#include "tests/game/Popup/RewardPopupSupport.h"
#include "engine/core/Random.h"
#include "engine/core/DesignSize.h"
#include "engine/platform/Backend.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/Templates.h"
#include <set>
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Text.h"

using namespace Keldo;
using namespace Keldo::Testing;
using Engine::Testing::TestWorld;
namespace fs = std::filesystem;

namespace {

// The scene and world are still alive in TearDown, since members are destroyed after it; the
// static hero list and the registry would otherwise carry over to the next test.
class RewardList : public ::testing::Test {
protected:
    void SetUp() override {
        PersistenceAsset::install(chestRegistry());
        startRewardHelpers();
    }
    void TearDown() override {
        HeroRoster::listHeroAssetOwned.clear();
        PersistenceAsset::install(nullptr);
    }

    // The cells of the shown list, by reward type and item, with the amount each shows.
    std::map<std::pair<RewardType, int>, int> cells() const {
        // Empty when no list is shown, and cells whose reference has gone are skipped. The size is
        // the number of different rewards revealed so far, which lets a test follow the reveal.
        std::map<std::pair<RewardType, int>, int> out;
        if (auto* list = scene.shown<PopupListPackageReward>())
            for (const auto& ref : list->listItemReward)
                if (const ILvPackageReward* cell = ref.get())
                    out[{cell->packageReward().rewardType, cell->packageReward().itemId}] = cell->packageReward().amount;
        return out;
    }
    // Adds up the spare cards of all the heroes in the registry, owned or not.
    int heroCardsInStore() const {
        int total = 0;
        for (const HeroAsset& hero : PersistenceAsset::instance().listHero) total += HeroRoster::reservedCards().getReservedCards(hero.id);
        return total;
    }

    TestWorld world{77};
    RewardPopupScene scene{world};
};

TEST_F(RewardList, CreditsAtOnceRevealsOneRewardAtATimeAndAddsEqualRewardsToOneCell) {
    const int64_t gold = ResourceCoin::value();
    // The two golds are split by a chest on purpose: the chest has to move behind both, and the
    // golds have to end in one cell.
    showPopupListPackageReward(*scene.canvas, 
        {PackageItem(RewardType::Gold, 100, 0), PackageItem(RewardType::NormalChest, 1, 0), PackageItem(RewardType::Gold, 50, 0)},
        "Shop", true);
    EXPECT_EQ(ResourceCoin::value(), gold + 150) << "credited in setData, before anything is shown";
    auto* list = scene.shown<PopupListPackageReward>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->textDescription->text(), "Shop");

    // The first reveal is due at 0.39 s, so at 0.35 s nothing is up yet. The checks that follow
    // fall at 0.45 s with the first gold, 0.55 s with the second added, and 0.67 s with the chest
    // open.
    world.advance(0.35);
    EXPECT_TRUE(cells().empty()) << "0.3 s, then 0.09 s before the first";
    world.advance(0.1);
    ASSERT_EQ(cells().size(), 1u);
    EXPECT_EQ((cells()[{RewardType::Gold, 0}]), 100);
    EXPECT_EQ(list->listItemReward[0]->rewardIcon()->textAmount->text(), "100");
    world.advance(0.1);
    ASSERT_EQ(cells().size(), 1u) << "the second gold adds to the first cell";
    EXPECT_EQ((cells()[{RewardType::Gold, 0}]), 150);
    EXPECT_EQ(list->listItemReward[0]->rewardIcon()->textAmount->text(), "150");
    EXPECT_EQ(scene.shown<PopupOpenChest>(), nullptr) << "the chest comes last";
    world.advance(0.12);
    ASSERT_NE(scene.shown<PopupOpenChest>(), nullptr);
    EXPECT_EQ(ResourceCoin::value(), gold + 150) << "a chest is credited only by opening it";
}

TEST_F(RewardList, MoveChestsLastKeepsBothPartsInOrderAndLeavesItsInputAlone) {
    // The four amounts differ, so comparing type and amount is enough to tell the items apart.
    const PackageItem chestA(RewardType::NormalChest, 1, 0), chestB(RewardType::SpecialChest, 2, 0), coins(RewardType::Gold, 10, 0),
        gems(RewardType::Diamond, 5, 0);
    struct Row {
        const char* name;
        std::vector<PackageItem> in, out;
    };
    // Chests keep their own order as well: in the interleaved row chestB comes before chestA going
    // in, and still does at the end.
    const std::vector<Row> rows = {
        {"chests first", {chestA, chestB, coins, gems}, {coins, gems, chestA, chestB}},
        {"two chests before one reward", {chestA, chestB, coins}, {coins, chestA, chestB}},
        {"interleaved", {chestB, coins, chestA, gems}, {coins, gems, chestB, chestA}},
        {"no chest", {gems, coins}, {gems, coins}},
        {"empty", {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<PackageItem> input = row.in;
        const std::vector<PackageItem> moved = PopupListPackageReward::moveChestsLast(input);
        ASSERT_EQ(moved.size(), row.out.size());
        for (size_t i = 0; i < moved.size(); ++i) {
            EXPECT_EQ(moved[i].rewardType, row.out[i].rewardType) << i;
            EXPECT_EQ(moved[i].amount, row.out[i].amount) << i;
        }
        for (size_t i = 0; i < input.size(); ++i) EXPECT_EQ(input[i].rewardType, row.in[i].rewardType) << "input changed at " << i;
    }
}

TEST_F(RewardList, AnEmptyListOpensNothingAndTheCallerGoesOn) {
    int goOn = 0;
    // With nothing to show, the callback runs inside the call itself and null is returned. Callers
    // that wait for the callback are therefore not left hanging.
    Popup* popup = showPopupListPackageReward(*scene.canvas, std::vector<PackageItem>{}, "Raid", true, [&goOn] { ++goOn; });
    EXPECT_EQ(popup, nullptr);
    EXPECT_EQ(goOn, 1);
    // The canvas holds no hidden instance either, so the popup was not created and then closed.
    EXPECT_EQ(scene.canvas->cachedPopup(CanvasGlobal::popupKey<PopupListPackageReward>()), nullptr);

    popup = showPopupListPackageReward(*scene.canvas, {PackageItem(RewardType::Gold, 5, 0)}, "Shop", true, [&goOn] { ++goOn; });
    ASSERT_NE(popup, nullptr);
    world.steps(2);
    EXPECT_EQ(goOn, 1) << "a shown list calls back when it has closed";
    popup->close();
    world.advance(0.5);
    EXPECT_EQ(goOn, 2);
}

TEST_F(RewardList, ClosingTheListRedrawsTheTopBarCounters) {
    auto* coins = world.create("CoinCounter")->addComponent<UiResourceCoin>();
    auto* gems = world.create("DiamondCounter")->addComponent<UiResourceDiamond>();
    // One step lets the new counters draw before their texts are taken as the baseline.
    world.step();
    const std::string coinsBefore = coins->valueText, gemsBefore = gems->valueText;
    Popup* list = showPopupListPackageReward(*scene.canvas, {PackageItem(RewardType::Gold, 700, 0), PackageItem(RewardType::Diamond, 90, 0)},
                                                           "Quest", true);
    world.advance(1.0);
    EXPECT_EQ(coins->valueText, coinsBefore) << "crediting alone redraws nothing";
    list->close();
    world.advance(0.5);
    // The expected text uses the counter's own threshold, so the check follows the display format
    // instead of a fixed string.
    EXPECT_EQ(coins->valueText, TextFormat::shortenAmountLong(ResourceCoin::value(), {}, coins->shorteningThreshold));
    EXPECT_NE(coins->valueText, coinsBefore);
    EXPECT_NE(gems->valueText, gemsBefore);
}

TEST_F(RewardList, AChestStillWaitingWhenThePlayerClosesTheListIsOpenedAndCredited) {
    const int64_t gold = ResourceCoin::value();
    showPopupListPackageReward(*scene.canvas, {PackageItem(RewardType::Diamond, 10, 0), PackageItem(RewardType::NormalChest, 1, 0)},
                                             "Pass", true);
    // Closed at 0.1 s, before the first reveal at 0.39 s, so neither the diamonds nor the chest
    // have had their turn.
    world.advance(0.1);
    scene.tapOn(scene.shown<PopupListPackageReward>(), "close");
    world.advance(0.5);
    EXPECT_EQ(scene.shown<PopupListPackageReward>(), nullptr);
    ASSERT_NE(scene.shown<PopupOpenChest>(), nullptr) << "the waiting chest opens on closing";
    // Long enough for the burst at 2 s and for the chest to close and hand over its contents. The
    // diamonds do not touch the gold balance, so the 500 comes from the chest alone.
    world.advance(2.5);
    EXPECT_EQ(ResourceCoin::value(), gold + 500);
    EXPECT_EQ(AchievementProgress::getCurrentValue(AchievementType::OpenChest), 1.f);
    EXPECT_GE(heroCardsInStore(), 3);
    ASSERT_NE(scene.shown<PopupListPackageReward>(), nullptr) << "its contents are shown";
}

// A plain TEST, because it needs two worlds one after the other over the same store directory,
// which the fixture's single world cannot give.
TEST(RewardListRestart, EveryEntryOfAChainOfChestsIsCreditedOnceAndKeptAfterARestart) {
    // The process id keeps test processes running side by side out of each other's directory.
    // Anything left there is removed first, so the balances start from nothing stored.
    const fs::path dir = fs::temp_directory_path() / Engine::str("keldo-reward-list-", getpid());
    fs::remove_all(dir);
    std::map<std::pair<RewardType, int>, int> shown;
    std::map<int, bool> ownedBefore;
    int64_t gold = 0, diamonds = 0;
    int heroCards = 0;
    {
        TestWorld world{5};
        Engine::openStores(dir.string());
        PersistenceAsset::install(chestRegistry());
        startRewardHelpers();
        RewardPopupScene scene{world};
        // Ownership has to be noted before a chest opens, because a first card changes it and the
        // card count after the restart depends on it.
        for (const HeroAsset& hero : PersistenceAsset::instance().listHero) ownedBefore[hero.id] = HeroRoster::heroLevelStore().isOwned(hero.id);
        showPopupListPackageReward(*scene.canvas, 
            {PackageItem(RewardType::NormalChest, 1, 0), PackageItem(RewardType::Diamond, 10, 0), PackageItem(RewardType::SpecialChest, 1, 0)},
            "Deposit gift", true);
        // At 0.4 s only the diamonds are up; at 0.54 s the first chest has opened.
        world.advance(0.4);
        EXPECT_EQ(scene.shown<PopupOpenChest>(), nullptr) << "the diamonds come first";
        world.advance(0.14);
        auto* chest = scene.shown<PopupOpenChest>();
        ASSERT_NE(chest, nullptr) << "the first chest, after the diamonds";
        EXPECT_EQ(chest->packageType, PackageType::NormalChest);
        world.pressBack();
        // The burst comes at 2 s: 1.9 s is just before it and 2.1 s just after. Were the back key
        // to skip ahead or close the chest, the first of these checks would catch it.
        world.advance(1.9);
        EXPECT_FALSE(chest->fxExplosion->activeSelf());
        EXPECT_FALSE(chest->isClosing()) << "the back key does nothing";
        world.advance(0.2);
        EXPECT_TRUE(chest->fxExplosion->activeSelf()) << "the burst at 2 s";
        world.advance(3.0);
        auto* second = scene.shown<PopupOpenChest>();
        ASSERT_NE(second, nullptr) << "the special chest opens from the same list";
        EXPECT_EQ(second->packageType, PackageType::SpecialChest);
        world.advance(3.0);
        auto* list = scene.shown<PopupListPackageReward>();
        ASSERT_NE(list, nullptr);
        // Gives the list time to reveal what is left, since the loop below reads only cells that
        // are already up.
        world.advance(1.5);
        EXPECT_EQ(scene.shown<PopupOpenChest>(), nullptr);
        EXPECT_EQ(AchievementProgress::getCurrentValue(AchievementType::OpenChest), 2.f) << "each chest opened once";
        for (const auto& ref : list->listItemReward)
            if (const ILvPackageReward* cell = ref.get())
                shown[{cell->packageReward().rewardType, cell->packageReward().itemId}] += cell->packageReward().amount;
        EXPECT_EQ((shown[{RewardType::Gold, 0}]), 500);
        // The list's own 10 diamonds and 50 from the special chest make 60.
        EXPECT_EQ((shown[{RewardType::Diamond, 0}]), 60) << "the first diamonds and the special chest's merge into one cell";
        // Two chests with at least three cards each give the lower bound of 6.
        for (const auto& [key, amount] : shown)
            if (key.first == RewardType::HeroFragment) heroCards += amount;
        EXPECT_GE(heroCards, 6);
        // Balances are noted while the stores are open and compared after the reopening.
        gold = ResourceCoin::value();
        diamonds = ResourceDiamond::value();
        scene.tapOn(list, "close");
        world.advance(0.5);
        // The stores are closed and the static hero list emptied, so the second block can only see
        // what was written to the directory.
        Engine::closeStores();
        HeroRoster::listHeroAssetOwned.clear();
    }
    {
        // The registry from the first block is still installed; only the stores and the helpers
        // start anew.
        TestWorld world{6};
        Engine::openStores(dir.string());
        startRewardHelpers();
        EXPECT_EQ(ResourceCoin::value(), gold);
        EXPECT_EQ(ResourceDiamond::value(), diamonds);
        // Only spare cards are counted here. The cards that unlocked a hero are added separately
        // below.
        int stored = 0;
        for (const auto& [key, amount] : shown)
            if (key.first == RewardType::HeroFragment) stored += HeroRoster::reservedCards().getReservedCards(key.second);
        // A hero not owned yet is made owned by its first card, which is not kept as a spare.
        int firstCards = 0;
        // Cells are keyed by hero, so a new hero counts once however many cards it got. Three
        // cards for a hero not owned before are kept as 2 spares, and 2 + 1 matches the 3 shown.
        for (const auto& [key, amount] : shown)
            if (key.first == RewardType::HeroFragment && !ownedBefore[key.second]) ++firstCards;
        EXPECT_EQ(stored + firstCards, heroCards);
        EXPECT_EQ(AchievementProgress::getCurrentValue(AchievementType::OpenChest), 2.f);
        Engine::closeStores();
        HeroRoster::listHeroAssetOwned.clear();
        PersistenceAsset::install(nullptr);
    }
    fs::remove_all(dir);
}

TEST_F(RewardList, ChestsDrawTheirHeroCardsByTheChestWeights) {
    struct Row {
        const char* name;
        const WeightedRandomizer<Grade>& rate;
        std::map<Grade, double> expected;
    };
    // The special shares are weights divided by their sum, 18 + 6 + 1.6 = 25.6: about 0.703 Rare,
    // 0.234 Epic and 0.0625 Legendary.
    const std::vector<Row> rows = {
        {"normal", HeroRoster::normalChestGradeRate, {{Grade::Common, 0.9}, {Grade::Rare, 0.1}}},
        {"special", HeroRoster::specialChestGradeRate, {{Grade::Rare, 18 / 25.6}, {Grade::Epic, 6 / 25.6}, {Grade::Legendary, 1.6 / 25.6}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Seeding again for each row makes its draws repeatable and independent of the row before.
        Engine::Random::seed(11);
        std::map<Grade, int> drawn;
        // At this many draws the standard deviation of a share is at most about 0.0032, so the
        // tolerance of 0.01 is roughly three of them.
        const int draws = 20000;
        for (int i = 0; i < draws; ++i) ++drawn[row.rate.getRandomObject()];
        // Two directions are checked: no grade may appear that has no expected share, and a grade
        // that was not drawn reads as 0 in the next loop and misses its share.
        for (const auto& [grade, share] : drawn) EXPECT_TRUE(row.expected.count(grade)) << "grade " << int(grade) << " drawn";
        for (const auto& [grade, share] : row.expected) EXPECT_NEAR(double(drawn[grade]) / draws, share, 0.01) << int(grade);
    }
}

TEST_F(RewardList, ChestContentsArePackageItemsTimesCountPlusThreeCardsPerChestOrOneRelic) {
    // The total counts cards, while the grade map counts entries, so an entry of 3 cards adds 3 to
    // one and 1 to the other. Pass null to skip the grades.
    auto heroCards = [](const std::vector<PackageItem>& contents, std::map<Grade, int>* grades) {
        int total = 0;
        for (const PackageItem& item : contents)
            if (item.rewardType == RewardType::HeroFragment) {
                total += item.amount;
                if (grades) ++(*grades)[HeroRoster::getHeroAsset(item.itemId)->grade];
            }
        return total;
    };
    Engine::Random::seed(3);
    const auto normal = PopupOpenChest::buildContents(PackageType::NormalChest, 2, HeroRoster::normalChestGradeRate);
    // Back to the same seed just before the second build; without this it would go on from where
    // the first one stopped.
    Engine::Random::seed(3);
    const auto again = PopupOpenChest::buildContents(PackageType::NormalChest, 2, HeroRoster::normalChestGradeRate);
    ASSERT_EQ(normal.size(), again.size()) << "the same seed draws the same chest";
    for (size_t i = 0; i < normal.size(); ++i) EXPECT_EQ(normal[i].itemId, again[i].itemId);
    EXPECT_EQ(normal.front().rewardType, RewardType::Gold);
    // One normal chest holds 500 gold, so two hold 1000.
    EXPECT_EQ(normal.front().amount, 1000);
    std::map<Grade, int> grades;
    const int cards = heroCards(normal, &grades);
    // Two chests with three to nine cards each give 6 to 18.
    EXPECT_GE(cards, 6);
    EXPECT_LE(cards, 18);
    for (const auto& [grade, n] : grades) EXPECT_TRUE(grade == Grade::Common || grade == Grade::Rare) << int(grade);

    // One seed could miss Common by luck, so twenty are tried. Looking up with count() leaves the
    // map unchanged, where indexing would add the grade.
    for (int seed = 1; seed <= 20; ++seed) {
        Engine::Random::seed(uint64_t(seed));
        std::map<Grade, int> special;
        heroCards(PopupOpenChest::buildContents(PackageType::SpecialChest, 3, HeroRoster::specialChestGradeRate), &special);
        EXPECT_EQ(special.count(Grade::Common), 0u) << "seed " << seed;
    }

    // A relic chest draws no hero cards, so it is built without grade weights. The count of 3
    // multiplies the package items but not the relic.
    const auto relic = PopupOpenChest::buildContents(PackageType::Artifact, 3, std::nullopt);
    int relics = 0;
    for (const PackageItem& item : relic)
        if (item.rewardType == RewardType::Artifact) relics += item.amount;
    EXPECT_EQ(relics, 1) << "one relic whatever the count";
    EXPECT_EQ(heroCards(relic, nullptr), 0);
}

TEST_F(RewardList, TheRelicChestOpenedFromTheShopCreditsItsPackageAndOneRelic) {
    const int64_t gold = ResourceCoin::value();
    int closed = 0;
    // Opened directly instead of from a list, so the chest itself has to bring up the list with
    // its contents.
    Popup* chest = showPopupOpenChest(*scene.canvas, PackageType::Artifact, 2);
    ASSERT_NE(chest, nullptr);
    chest->setOnClosedListener([&closed] { ++closed; });
    // At 2.1 s the burst has just happened and the chest is still up; by 2.6 s it has closed and
    // called the listener once.
    world.advance(2.1);
    EXPECT_EQ(closed, 0);
    world.advance(0.5);
    EXPECT_EQ(closed, 1) << "it closes itself after the burst";
    auto* list = scene.shown<PopupListPackageReward>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ResourceCoin::value(), gold + 200);
    int relicId = 0;
    // Reads the list's data instead of its cells, because the relic may not be revealed yet at
    // this point.
    for (const PackageItem& item : list->listReward)
        if (item.rewardType == RewardType::Artifact) relicId = item.itemId;
    ASSERT_GT(relicId, 0);
    // A relic that is new becomes owned, and one already owned may be kept as a spare card, so
    // either counts as credited.
    EXPECT_EQ(RelicRoster::relicLevelStore().isOwned(relicId) || RelicRoster::reservedCards().getReservedCards(relicId) > 0, true);
    world.advance(1.0);
    // The gold and the relic, once both are revealed.
    EXPECT_EQ(cells().size(), 2u);
}

TEST_F(RewardList, ARevealedCellShowsTwiceItsAmountOnClaimOnceMoreHoweverOftenAndPops) {
    // The cell is built on its own under the canvas, so no list drives its timing.
    auto* cell = Engine::Templates::instantiate(ILvPackageReward::kTemplate, CanvasGlobal::instanceTransform())->getComponent<ILvPackageReward>();
    ASSERT_NE(cell, nullptr);
    cell->setData(PackageItem(RewardType::Diamond, 30, 0));
    // The pop starts at 1.4 times the size as soon as data is set and has settled at 1 within half
    // a second.
    EXPECT_FLOAT_EQ(cell->transform()->localScale().x, 1.4f);
    world.advance(0.5);
    EXPECT_FLOAT_EQ(cell->transform()->localScale().x, 1.f);
    // Only the shown text doubles. It is worked out from the stored amount, which stays at 30, so
    // the second call shows 60 again and not 120.
    cell->onClaimOnceMore();
    cell->onClaimOnceMore();
    EXPECT_EQ(cell->rewardIcon()->textAmount->text(), "60");
    EXPECT_EQ(cell->packageReward().amount, 30);
    EXPECT_FLOAT_EQ(cell->transform()->localScale().x, 1.4f);
    // Setting data again reuses the cell. The children are counted after a step, when a single
    // icon must remain in the holder.
    cell->setData(PackageItem(RewardType::Gold, 7, 0));
    world.step();
    EXPECT_EQ(cell->iconHolder->childCount(), 1u) << "an icon of another type replaces the old one";
}

// The list halfway through its reveal, kept as a picture: the first cells are up, the rest to come.
TEST_F(RewardList, ScreenshotShowsTheListHalfwayThroughItsReveal) {
    // Six different rewards, so none merge and the number of cells equals the number revealed.
    showPopupListPackageReward(*scene.canvas, {PackageItem(RewardType::Diamond, 120, 0), PackageItem(RewardType::Gold, 2500, 0),
                                              PackageItem(RewardType::GoldenKey, 3, 0), PackageItem(RewardType::Stamina, 10, 0),
                                              PackageItem(RewardType::HeroFragment, 4, 5), PackageItem(RewardType::MagicRune, 6, 0)},
                                             "Daily reward", false);
    world.advance(0.70);
    auto* list = scene.shown<PopupListPackageReward>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->listItemReward.size(), 3u) << "half of the six are revealed";
    const std::filesystem::path dir = std::filesystem::path(KELDO_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    const std::string shot = (dir / "reward_list_mid_reveal.png").string();
    // The picture is read back from the file, so the checks below cover what was written as well
    // as what was drawn.
    ASSERT_TRUE(Engine::renderToPng(world.engine().drawList(), shot, int(Engine::kDesignWidth), int(Engine::kDesignHeight)));
    Engine::ImageFile image;
    ASSERT_TRUE(Engine::readImageFile(shot, image));
    // Sampling every 16th pixel both ways is enough to tell a drawn screen from a flat one.
    std::set<uint32_t> colours;
    for (int y = 0; y < image.height; y += 16)
        for (int x = 0; x < image.width; x += 16) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 20u) << "not a blank picture";
    EXPECT_NE(image.pixel(540, 960), image.pixel(10, 10)) << "the list's panel over the dim layer";
}

} // namespace
