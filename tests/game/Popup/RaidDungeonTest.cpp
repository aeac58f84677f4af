/*
 * Checks the raid popup for the Gold, Soul and Time dungeons: how its ticket count moves, what a
 * raid spends and credits, and when it refuses to run. The fixture starts the ticket, rune and
 * progress stores; a test then sets the cleared stage and the tickets, opens the popup through
 * open(), taps buttons by name and reads the balances back. Time moves only when the test advances
 * the world. A last test covers the separate raid ticket popup and its countdown.
 */
#include <gtest/gtest.h>

#include "Helper/DungeonProgress.h"
#include "Helper/ResourceGoldDungeonTicket.h"
#include "Helper/ResourceMagicRune.h"
#include "Helper/ResourceSoulDungeonTicket.h"
#include "Helper/ResourceTimeDungeonTicket.h"
#include "Helper/ResourceTimeRune.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupRaidDungeon.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "tests/game/Popup/RewardPopupSupport.h"
#include "engine/ui/Text.h"

using namespace Keldo;
using namespace Keldo::Testing;
using Engine::Testing::TestWorld;

namespace {

class RaidDungeon : public ::testing::Test {
protected:
    // The world and scene members are built before this runs, so the stores start inside a live
    // TestWorld.
    void SetUp() override {
        PersistenceAsset::install(chestRegistry());
        startRewardHelpers();
        ResourceGoldDungeonTicket::instance().init();
        ResourceSoulDungeonTicket::instance().init();
        ResourceTimeDungeonTicket::instance().init();
        ResourceMagicRune::instance().init();
        ResourceTimeRune::instance().init();
        DungeonProgress::instance().init();
    }
    // The owned hero list is static and outlives the fixture, so heroes left in it would still be
    // there when the next test starts.
    void TearDown() override {
        HeroRoster::listHeroAssetOwned.clear();
        PersistenceAsset::install(nullptr);
    }

    // Replaces the balance instead of adding to it, so a row owns exactly the count it names
    // whatever an earlier row left. A new dungeon type needs its own case here and in
    // rewardHeld().
    static void setTickets(DungeonType type, int count) {
        switch (type) {
        case DungeonType::Gold: ResourceGoldDungeonTicket::setValue(count); break;
        case DungeonType::Soul: ResourceSoulDungeonTicket::setValue(count); break;
        case DungeonType::Time: ResourceTimeDungeonTicket::setValue(count); break;
        }
    }
    // Maps a dungeon to the resource its raid credits: coins for Gold, magic runes for Soul, time
    // runes for Time.
    static int64_t rewardHeld(DungeonType type) {
        switch (type) {
        case DungeonType::Gold: return ResourceCoin::value();
        case DungeonType::Soul: return ResourceMagicRune::value();
        case DungeonType::Time: return ResourceTimeRune::value();
        }
        return 0;
    }

    // Half a second passes before the lookup, so the result is the popup that is really up, or
    // null if none is. Callers assert on it before use.
    PopupRaidDungeon* open(DungeonType type) {
        showPopupRaidDungeon(*scene.canvas, type);
        world.advance(0.5);
        return scene.shown<PopupRaidDungeon>();
    }
    void closeRewardList() {
        if (auto* list = scene.shown<PopupListPackageReward>()) list->close();
        world.advance(0.5);
    }

    // The scene is built from the world, so the world has to be declared first; it is also
    // destroyed last.
    TestWorld world{41};
    RewardPopupScene scene{world};
};

TEST_F(RaidDungeon, EachDungeonPaysItsTicketsAndCreditsTheRangeTimesTheCount) {
    struct Row {
        DungeonType type;
        int cleared, owned, taps;
        // The bounds cover all the tickets of the row, not one. Gold at stage 1 pays 800 to 1200 a
        // ticket, so 2 taps give 1600 to 2400; Soul at stage 2 pays 6 to 12, so 3 taps give 18 to
        // 36.
        int64_t low, high; // credited for `taps` tickets
    };
    const Row rows[] = {
        {DungeonType::Gold, 1, 3, 2, 1600, 2400},
        {DungeonType::Soul, 2, 4, 3, 18, 36},
        {DungeonType::Time, 1, 2, 2, 2, 2},  // half a bean would be nothing: at least one a ticket
        {DungeonType::Time, 5, 3, 3, 6, 6},  // 2.5 a ticket truncated (cleared counts only grow)
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(enumName(row.type)) + " cleared " + std::to_string(row.cleared));
        DungeonProgress::setClearedStageValidated(row.type, row.cleared);
        setTickets(row.type, row.owned);
        // The rows share one world and the two Time rows credit the same resource, so the gain is
        // measured from a fresh baseline.
        const int64_t before = rewardHeld(row.type);
        PopupRaidDungeon* popup = open(row.type);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->buttonRaid->interactable()) << "the count starts at 0";
        for (int i = 0; i < row.taps; ++i) scene.tapOn(popup, "plus1");
        EXPECT_EQ(popup->textTicketAmount->text(), std::to_string(row.taps));
        scene.tapOn(popup, "buttonRaid");
        // In the first row 3 owned less 2 spent leaves 1 and the count drops to 1, so a second
        // raid could have been paid for; it would leave 0 tickets instead of the 1 expected.
        scene.tapOn(popup, "buttonRaid");
        EXPECT_EQ(PopupRaidDungeon::ownedTickets(row.type), row.owned - row.taps) << "a double tap pays once";
        const int64_t gained = rewardHeld(row.type) - before;
        EXPECT_GE(gained, row.low);
        EXPECT_LE(gained, row.high);
        EXPECT_NE(scene.shown<PopupListPackageReward>(), nullptr);
        EXPECT_EQ(popup->ticketCount, std::min(row.taps, row.owned - row.taps)) << "the count is clamped to what is left";
        closeRewardList();
        // The next row looks its popup up by class, so this one has to be gone before then.
        popup->close();
        world.advance(0.5);
    }
}

TEST_F(RaidDungeon, TheCountStaysWithinTheOwnedTicketsAndOnlyTheTimeDungeonShowsItsBest) {
    DungeonProgress::setClearedStageValidated(DungeonType::Time, 4);
    setTickets(DungeonType::Time, 3);
    PopupRaidDungeon* popup = open(DungeonType::Time);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->bestScore->gameObject()->activeSelf());
    EXPECT_EQ(popup->bestScore->text(), "Best: stage 4");
    // Ten more than 0 stops at the 3 tickets owned. On the way down, minus10 takes 3 to 0 and
    // minus1 leaves it at 0, so the count does not go negative.
    scene.tapOn(popup, "plus10");
    EXPECT_EQ(popup->ticketCount, 3);
    scene.tapOn(popup, "minus10");
    scene.tapOn(popup, "minus1");
    EXPECT_EQ(popup->ticketCount, 0);
    EXPECT_FALSE(popup->buttonRaid->interactable());
    popup->close();
    world.advance(0.5);

    DungeonProgress::setClearedStageValidated(DungeonType::Gold, 2);
    popup = open(DungeonType::Gold);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->bestScore->gameObject()->activeSelf());
    // The text gives the range for a single ticket. At stage 2 it is twice the 800 to 1200 that
    // stage 1 pays.
    EXPECT_EQ(popup->textRewardAmount->text(), "1600 - 2400 per ticket");
}

TEST_F(RaidDungeon, WithNoTicketNothingIsSpentAndTheRaidStaysShut) {
    DungeonProgress::setClearedStageValidated(DungeonType::Soul, 3);
    setTickets(DungeonType::Soul, 0);
    const int64_t runes = ResourceMagicRune::value();
    PopupRaidDungeon* popup = open(DungeonType::Soul);
    ASSERT_NE(popup, nullptr);
    // With 0 tickets owned the upper limit is 0 too, so plus1 changes nothing and the raid tap
    // finds no count to spend.
    scene.tapOn(popup, "plus1");
    scene.tapOn(popup, "buttonRaid");
    EXPECT_EQ(popup->ticketCount, 0);
    EXPECT_EQ(ResourceMagicRune::value(), runes);
    EXPECT_EQ(ResourceSoulDungeonTicket::value(), 0);
    EXPECT_EQ(scene.shown<PopupListPackageReward>(), nullptr);
}

} // namespace

#include "Helper/ResourceRaidTicket.h"
#include "Popup/PopupRaidTicket.h"
#include "ZorvFoundation/Ui/ItemNode.h"

namespace {

TEST_F(RaidDungeon, TheTicketPopupShowsFullAtTenAndCountsDownOnceOneIsSpent) {
    // SetUp does not start this store, so the test does it before setting a value.
    ResourceRaidTicket::instance().init();
    ResourceRaidTicket::setValue(10);
    showPopupRaidTicket(*scene.canvas);
    world.advance(0.5);
    auto* popup = scene.shown<PopupRaidTicket>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textTicketValue->text(), "10");
    EXPECT_TRUE(popup->nodeCountdown_Full->itemNegative->activeSelf()) << "full: no countdown";
    EXPECT_FALSE(popup->nodeCountdown_Full->itemPositive->activeSelf());

    // Fatal on failure, because the countdown checked below exists only once the balance is under
    // ten.
    ASSERT_TRUE(ResourceRaidTicket::tryToConsume(1));
    world.steps(2);
    EXPECT_EQ(popup->textTicketValue->text(), "9");
    EXPECT_TRUE(popup->nodeCountdown_Full->itemPositive->activeSelf());
    EXPECT_EQ(popup->textCountdownTime->text(), "+1 ticket in 03:00:00");
    // Three hours is 10800 s; two seconds later 10798 s are left, which reads 02:59:58.
    world.advance(2.0);
    EXPECT_EQ(popup->textCountdownTime->text(), "+1 ticket in 02:59:58");
}

} // namespace
