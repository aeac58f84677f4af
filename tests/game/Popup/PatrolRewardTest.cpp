/*
 * Moves the device clock forward and checks what a patrol has earned, what a claim pays and when
 * the next claim is open. Two clocks are at work: the device time sets what has accrued, while the
 * frames of the world run the popup's own displays. A claim pays, empties the grid and starts both
 * the accrual and the waiting interval again, so the later amounts are measured from the last
 * claim.
 */
#include <gtest/gtest.h>

#include "Helper/PatrolRewards.h"
#include "Popup/ILvPackageReward.h"
#include "Popup/PanelBonusReward.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupPatrolReward.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "tests/game/Popup/RewardPopupSupport.h"
#include "engine/ui/Text.h"

#include <map>

using namespace Keldo;
using namespace Keldo::Testing;
using Engine::Testing::TestWorld;

namespace {

class PatrolReward : public ::testing::Test {
protected:
    void SetUp() override {
        PersistenceAsset::install(chestRegistry());
        startRewardHelpers();
        // Asking for the time left is what starts the patrol, so it comes after the helpers are
        // up, and the tests count their time away from here.
        PatrolRewards::getSecondsLeftClaimFreeRewardInterval(); // the patrol sets out now
    }
    void TearDown() override {
        HeroRoster::listHeroAssetOwned.clear();
        PersistenceAsset::install(nullptr);
    }

    PopupPatrolReward* open() {
        showPopupPatrolReward(*scene.canvas);
        world.advance(0.5);
        return scene.shown<PopupPatrolReward>();
    }
    // Amounts of the same kind are added up, so the result does not depend on how many cells a
    // reward is split over; a kind without a cell is missing from the map.
    static std::map<RewardType, int> cells(const PopupPatrolReward& popup) {
        std::map<RewardType, int> out;
        for (const auto& ref : popup.listCellReward)
            if (const ILvPackageReward* cell = ref.get()) out[cell->packageReward().rewardType] += cell->packageReward().amount;
        return out;
    }
    // The list of paid rewards opens over the patrol popup. It has to be gone before the test can
    // check that a refused claim opens no new one.
    void closeRewardList() {
        if (auto* list = scene.shown<PopupListPackageReward>()) list->close();
        world.advance(0.5);
    }

    TestWorld world{135};
    RewardPopupScene scene{world};
};

TEST_F(PatrolReward, TenMinutesAwayShowsTheirRewardsAndOneClaimPaysThemOnce) {
    world.advanceDeviceTime(600);
    PopupPatrolReward* popup = open();
    ASSERT_NE(popup, nullptr);
    const std::map<RewardType, int> expected = {{RewardType::Gold, 78}, {RewardType::Diamond, 18}, {RewardType::UserXp, 2}};
    EXPECT_EQ(cells(*popup), expected);
    EXPECT_EQ(popup->textCountdownClaimFreeTime->text(), "00:00:00");
    EXPECT_TRUE(popup->nodeClaimedFree->itemPositive->activeSelf()) << "the claim is shown";
    EXPECT_EQ(popup->textCollectedTime->text(), "00:10:00");

    const int64_t gold = ResourceCoin::value(), diamonds = ResourceDiamond::value();
    scene.tapOn(popup, "buttonClaim");
    EXPECT_EQ(ResourceCoin::value(), gold + 78);
    EXPECT_EQ(ResourceDiamond::value(), diamonds + 18);
    EXPECT_TRUE(popup->listCellReward.empty()) << "the grid empties";
    EXPECT_EQ(popup->textCountdownClaimFreeTime->text(), "00:05:00");
    EXPECT_EQ(popup->textCollectedTime->text(), "00:00:00");
    EXPECT_FALSE(popup->nodeClaimedFree->itemPositive->activeSelf());
    closeRewardList();

    // Within the interval the claim pays nothing, however it is reached.
    world.advanceDeviceTime(120);
    // The claim button is hidden during the interval, so the handler is called directly to check
    // that it refuses by itself.
    popup->OnClickButtonClaim();
    world.steps(2);
    EXPECT_EQ(ResourceCoin::value(), gold + 78);
    EXPECT_EQ(scene.shown<PopupListPackageReward>(), nullptr);
    ASSERT_TRUE(scene.canvas->lastToast().has_value());
    EXPECT_EQ(scene.canvas->lastToast()->message, PopupPatrolReward::kTooEarlyText);

    // Five minutes on, the next claim pays what accrued since the first.
    world.advanceDeviceTime(180);
    // 120 and 180 make 300 s of device time since the claim; the frames then run just past the
    // five minutes the countdown started from.
    world.advance(300.5);
    EXPECT_TRUE(popup->nodeClaimedFree->itemPositive->activeSelf());
    scene.tapOn(popup, "buttonClaim");
    // A unit takes 45 s and pays 6 gold. The first 600 s held 13 units, 78 gold, with 15 s over;
    // had those been carried on, 315 s would give 7 units and 42 gold, so the claim drops the
    // remainder.
    EXPECT_EQ(ResourceCoin::value(), gold + 78 + 36) << "300 s: 6 gold units";
}

TEST_F(PatrolReward, TwentyHoursAwayAccrueTwelveAndTheTimeStopsAtTheCap) {
    world.advanceDeviceTime(20 * 3600);
    PopupPatrolReward* popup = open();
    ASSERT_NE(popup, nullptr);
    // Twelve hours are 43200 s, or 960 units of 45 s, and 5760 gold. Without the cap, twenty hours
    // would give 1600 units and 9600 gold.
    EXPECT_EQ(cells(*popup)[RewardType::Gold], 960 * 6);
    EXPECT_EQ(popup->textCollectedTime->text(), "12:00:00");
    // Three seconds of frames would move the shown time on if it still counted.
    world.advance(3.0);
    EXPECT_EQ(popup->textCollectedTime->text(), "12:00:00") << "not counted past the cap";
}

TEST_F(PatrolReward, TheBonusButtonOpensItsPanelWhichOnlySwitchesOff) {
    PopupPatrolReward* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->panelBonusReward->gameObject()->activeSelf());
    scene.tapOn(popup, "buttonBonus");
    world.advance(0.5);
    // This needs the parents to be on as well, so it shows that the panel is visible and not only
    // switched on.
    EXPECT_TRUE(popup->panelBonusReward->gameObject()->activeInHierarchy());
    scene.tapOn(popup, "bonusClose");
    EXPECT_FALSE(popup->panelBonusReward->gameObject()->activeSelf());
    EXPECT_NE(scene.shown<PopupPatrolReward>(), nullptr);
}

} // namespace
