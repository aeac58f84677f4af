/*
 * Checks the saved currency and ticket counters end to end: defaults, storage keys, arithmetic,
 * spending, events, widgets and timed regeneration. A counter has a shared instance behind its
 * static functions and a value in the preference store, and the tests compare the two by loading a
 * second, throwaway counter from the same store. The shared instances outlive a test, so they must
 * be initialised again after the world, and with it the store, has been replaced. Spending runs
 * through the same update path as crediting, which is why ticket events and regeneration clocks
 * are checked on both.
 */
#include <gtest/gtest.h>

#include "Popup/PopupRaidTicket.h"
#include "Templates/PopupTemplates.h"

#include "AssetData/PersistenceAsset.h"
#include "Game/Accessories/UiResourceFreeAdTicket.h"
#include "Game/Lobby/UiResourceRedBean.h"
#include "Helper/GameConstants.h"
#include "Helper/HeroRoster.h"
#include "Helper/PrefKey.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceCrystal.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/ResourceFreeAdTicket.h"
#include "Helper/ResourceGoldDungeonTicket.h"
#include "Helper/ResourceGoldenKey.h"
#include "Helper/ResourceMagicRune.h"
#include "Helper/ResourceMilestoneQuest.h"
#include "Helper/ResourceNextLevel.h"
#include "Helper/ResourceRaidTicket.h"
#include "Helper/ResourceRedBean.h"
#include "Helper/ResourceSoulDungeonTicket.h"
#include "Helper/ResourceTimeDungeonTicket.h"
#include "Helper/ResourceTimeRune.h"
#include "Helper/ResourceUndo.h"
#include "Helper/TimedRewardRows.h"
#include "Helper/TimedRewardSchedule.h"
#include "Helper/UiResourceRaidTicket.h"
#include "Helper/UiResourceTimeRune.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "Popup/PopupRaidTicket.h"
#include "Templates/PopupTemplates.h"
#include "ZorvFoundation/Ui/UiResourceCoin.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <string>

using namespace Keldo;
using Engine::PreferenceStore;
using Engine::Testing::TestWorld;

namespace {

// Builds a separate counter because the key exists only after init(). That init() has the
// counter's usual effects on the store, which matters for red beans, where it merges an old entry.
template <typename T> std::string keyOf() {
    T counter;
    counter.init();
    return counter.mPrefKey->key;
}

// Reads what a restarted game would load: the value comes from the store and not from the shared
// instance, so it proves that a change was written.
template <typename T> typename T::Value freshValue() {
    T counter;
    counter.init();
    return counter.instanceValue;
}

// Counts matching lines, not matches: a line that holds the fragment twice still counts once.
int countLogged(const TestWorld& world, const std::string& fragment) {
    return static_cast<int>(std::count_if(world.logLines().begin(), world.logLines().end(),
                                          [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
}

template <typename TWidget> TWidget* makeWidget(TestWorld& world, const char* name) {
    return world.create(name)->addComponent<TWidget>();
}

// Counts ticket events while it is in scope; the destructor unsubscribes so that later tests do
// not call into a dead object.
struct RaidTicketEvents : IEventListener<RaidTicketUpdatedEvent> {
    int heard = 0;
    RaidTicketEvents() { EventBus::AddListener<RaidTicketUpdatedEvent>(this); }
    ~RaidTicketEvents() override { EventBus::RemoveListener<RaidTicketUpdatedEvent>(this); }
    void OnEvent(RaidTicketUpdatedEvent) override { ++heard; }
};

// Each test starts from an empty store with every counter it touches reloaded from it.
class HelperStoredResource : public ::testing::Test {
protected:
    void SetUp() override {
        // A spend that falls short puts its toast on this canvas, and the tests read it back from
        // there.
        canvas = world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
        ResourceCoin::instance().init();
        ResourceDiamond::instance().init();
        ResourceFreeAdTicket::instance().init();
        ResourceRaidTicket::instance().init();
        ResourceGoldDungeonTicket::instance().init();
        ResourceRedBean::instance().init();
    }

    TestWorld world;
    // Not owned here: the component belongs to an object created in the world.
    CanvasGlobal* canvas = nullptr;
};

} // namespace

TEST_F(HelperStoredResource, FirstRunDefaultsAndKeys) {
    const std::string family = std::string("ResourceHelper") + PrefKey::kSeparator;
    struct Row {
        const char* counter;
        // Held as functions so that each counter is created inside the loop, against the store as
        // it is then.
        std::function<int()> value;
        std::function<std::string()> key;
        int expected;
    };
    const Row rows[] = {
        {"Diamond", freshValue<ResourceDiamond>, keyOf<ResourceDiamond>, 0},
        {"Coin", freshValue<ResourceCoin>, keyOf<ResourceCoin>, 0},
        {"FreeAdTicket", freshValue<ResourceFreeAdTicket>, keyOf<ResourceFreeAdTicket>, 0},
        {"GoldenKey", freshValue<ResourceGoldenKey>, keyOf<ResourceGoldenKey>, 0},
        {"MagicRune", freshValue<ResourceMagicRune>, keyOf<ResourceMagicRune>, 0},
        {"RaidTicket", freshValue<ResourceRaidTicket>, keyOf<ResourceRaidTicket>, 10},
        {"GoldDungeonTicket", freshValue<ResourceGoldDungeonTicket>, keyOf<ResourceGoldDungeonTicket>, 1},
        {"SoulDungeonTicket", freshValue<ResourceSoulDungeonTicket>, keyOf<ResourceSoulDungeonTicket>, 1},
        {"TimeDungeonTicket", freshValue<ResourceTimeDungeonTicket>, keyOf<ResourceTimeDungeonTicket>, 1},
        {"RedBean", freshValue<ResourceRedBean>, keyOf<ResourceRedBean>, 100},
        {"Crystal", freshValue<ResourceCrystal>, keyOf<ResourceCrystal>, 0},
        {"MilestoneQuest", freshValue<ResourceMilestoneQuest>, keyOf<ResourceMilestoneQuest>, 0},
        {"NextLevel", freshValue<ResourceNextLevel>, keyOf<ResourceNextLevel>, 0},
        {"Undo", freshValue<ResourceUndo>, keyOf<ResourceUndo>, 0},
    };
    std::set<std::string> keys;
    for (const Row& row : rows) {
        EXPECT_EQ(row.value(), row.expected) << row.counter;
        const std::string key = row.key();
        // rfind with position 0 is a starts-with test: the key must begin with the family prefix,
        // and the next check wants something after it.
        EXPECT_EQ(key.rfind(family, 0), 0u) << row.counter << ": " << key;
        EXPECT_GT(key.size(), family.size()) << row.counter;
        // insert() reports false for a key already in the set, and two counters on one key would
        // overwrite each other's balance.
        EXPECT_TRUE(keys.insert(key).second) << row.counter << " shares the key " << key;
        // Both calls above ran init(), so a default written on load would be in the store by now.
        // Leaving it out keeps a first run distinguishable from a saved value.
        EXPECT_FALSE(PreferenceStore::hasKey(key)) << row.counter << ": loading wrote the default";
    }
}

TEST_F(HelperStoredResource, CounterWithoutInitHasNoKeyAndWritesNothing) {
    ResourceDiamond counter;
    EXPECT_FALSE(counter.mPrefKey.has_value());
    // Without a key the change stays in memory, even though saving is asked for. The key to look
    // up has to come from another, initialised counter.
    counter.instanceUpdate(5, true);
    EXPECT_EQ(counter.instanceValue, 5);
    EXPECT_FALSE(PreferenceStore::hasKey(keyOf<ResourceDiamond>()));
}

TEST_F(HelperStoredResource, UpdateAndSetValueAreReadBackByAFreshCounter) {
    ResourceCoin::update(250);
    EXPECT_EQ(ResourceCoin::value(), 250);
    EXPECT_EQ(freshValue<ResourceCoin>(), 250);

    // The second argument asks for saving. With false the new total, 250 - 50 = 200, still reaches
    // the store, so a counter loaded afterwards sees it.
    ResourceCoin::update(-50, false);
    EXPECT_EQ(ResourceCoin::value(), 200);
    EXPECT_EQ(freshValue<ResourceCoin>(), 200) << "an unsaved change is still visible in the store";

    ResourceCoin::setValue(7);
    EXPECT_EQ(freshValue<ResourceCoin>(), 7);
    EXPECT_EQ(freshValue<ResourceDiamond>(), 0) << "counters keep apart";
}

TEST_F(HelperStoredResource, SumPastTheIntRangeStopsAtItsEnd) {
    // One below the limit plus 10 would overflow; the sum is held at the maximum instead of
    // wrapping to a negative balance. Coins do the same at the 64-bit limit.
    ResourceDiamond::setValue(std::numeric_limits<int>::max() - 1);
    ResourceDiamond::update(10);
    EXPECT_EQ(ResourceDiamond::value(), std::numeric_limits<int>::max());
    ResourceCoin::setValue(std::numeric_limits<int64_t>::max() - 1);
    ResourceCoin::update(10);
    EXPECT_EQ(ResourceCoin::value(), std::numeric_limits<int64_t>::max());
}

// Coins pay hero levels whose price passes the 32-bit range (level 24 costs 4,194,304,000).
TEST_F(HelperStoredResource, CoinsHoldSixtyFourBitsAndReadTheOldThirtyTwoBitEntry) {
    const int64_t levelPrice = HeroRoster::getLevelUpgradeGoldPrice(24);
    // Twice 2147483647 plus 1000 is 4294968294, beyond 32 bits. After paying 4194304000 for the
    // level, 100664294 coins are left, and the store must hold that exactly.
    ResourceCoin::setValue(std::numeric_limits<int>::max());
    ResourceCoin::update(std::numeric_limits<int>::max());
    ResourceCoin::update(1000);
    EXPECT_EQ(ResourceCoin::value(), 4294968294LL);
    EXPECT_EQ(freshValue<ResourceCoin>(), 4294968294LL);
    EXPECT_TRUE(HeroRoster::isLevelUpgradeGoldAffordable(24, ResourceCoin::value()));
    EXPECT_TRUE(ResourceCoin::tryToConsume(levelPrice));
    EXPECT_EQ(freshValue<ResourceCoin>(), 4294968294LL - levelPrice);

    // What an earlier build stored: a 32-bit entry under the same key, read without a warning.
    world.clearLog();
    PreferenceStore::setInt(keyOf<ResourceCoin>(), 123456789);
    EXPECT_EQ(freshValue<ResourceCoin>(), 123456789);
    EXPECT_FALSE(world.logged("read as"));
    // The shared instance still holds the balance from the first half, so it is reloaded before
    // the update; otherwise the 1 would be added to the wrong total.
    ResourceCoin::instance().init();
    ResourceCoin::update(1);
    EXPECT_EQ(PreferenceStore::getLong(keyOf<ResourceCoin>()), 123456790) << "written back in 64 bits";
}

TEST_F(HelperStoredResource, UpdateRefreshesWidgetsOnlyWhenAsked) {
    ResourceCoin::setValue(1500);
    UiResourceCoin* widget = makeWidget<UiResourceCoin>(world, "coin");
    EXPECT_EQ(widget->valueText, "1K");

    // The third argument asks for a widget refresh. The balance is now 2500 but the text stays at
    // 1K; the next call brings it to 2600 and shows 2K, because shortening cuts and does not
    // round.
    ResourceCoin::update(1000, true, false);
    EXPECT_EQ(widget->valueText, "1K");
    ResourceCoin::update(100, true, true);
    EXPECT_EQ(widget->valueText, "2K");

    // Amounts below the widget's threshold are shown in full, so 2600 is no longer shortened once
    // the threshold is 10000.
    widget->shorteningThreshold = 10000;
    widget->refresh();
    EXPECT_EQ(widget->valueText, "2600");
}

TEST_F(HelperStoredResource, UpdateByZeroWritesNothingButRefreshes) {
    UiResourceCoin* widget = makeWidget<UiResourceCoin>(world, "coin");
    ASSERT_EQ(widget->valueText, "0");
    // Set behind the counter's back, so memory says 42 while the store has no entry. The refresh
    // must show the value in memory, and the missing key proves that a zero change skips the
    // write.
    ResourceCoin::instance().instanceValue = 42;
    ResourceCoin::update(0, true, true);
    EXPECT_EQ(widget->valueText, "42");
    EXPECT_FALSE(PreferenceStore::hasKey(keyOf<ResourceCoin>()));
}

TEST_F(HelperStoredResource, TryToConsumeSpendsSavesAndRefreshes) {
    ResourceDiamond::setValue(60);
    UiResourceCoin* coinWidget = makeWidget<UiResourceCoin>(world, "coin");
    ResourceCoin::setValue(300);

    // A price equal to the balance is affordable and leaves exactly zero.
    EXPECT_TRUE(ResourceDiamond::tryToConsume(60));
    EXPECT_EQ(ResourceDiamond::value(), 0);
    EXPECT_EQ(freshValue<ResourceDiamond>(), 0);

    EXPECT_TRUE(ResourceCoin::tryToConsume(100));
    EXPECT_EQ(coinWidget->valueText, "200");
    EXPECT_FALSE(canvas->lastToast().has_value());
}

TEST_F(HelperStoredResource, ShortTryToConsumeShowsTheToastOnceAndChangesNothing) {
    ResourceCoin::setValue(4);
    UiResourceCoin* widget = makeWidget<UiResourceCoin>(world, "coin");
    // Cleared so that the count at the end covers the failed spend alone.
    world.clearLog();

    EXPECT_FALSE(ResourceCoin::tryToConsume(5));

    EXPECT_EQ(ResourceCoin::value(), 4);
    EXPECT_EQ(freshValue<ResourceCoin>(), 4);
    EXPECT_EQ(widget->valueText, "4");
    // ASSERT and not EXPECT, because the lines after it dereference the toast.
    ASSERT_TRUE(canvas->lastToast().has_value());
    EXPECT_EQ(canvas->lastToast()->message, "Not enough coins") << "the player's plural word, not the store key";
    EXPECT_FLOAT_EQ(canvas->lastToast()->lifeTime, 1.5f);
    EXPECT_EQ(countLogged(world, "Not enough coins"), 1);
}

// A negative price in the data would pay the buyer: the spend is refused and logged.
TEST_F(HelperStoredResource, ANegativeSpendIsRefusedAndPaysNothing) {
    ResourceDiamond::setValue(100);
    ResourceCoin::setValue(100);
    // Announced before the spends that log it. Subtracting -50 from 100 would leave 150, so an
    // unchanged 100 shows that the refusal comes before the arithmetic.
    world.expectError("is refused: a price is never negative");
    EXPECT_FALSE(ResourceDiamond::tryToConsume(-50));
    EXPECT_FALSE(ResourceCoin::tryToConsume(int64_t(-50)));
    EXPECT_EQ(ResourceDiamond::value(), 100);
    EXPECT_EQ(freshValue<ResourceDiamond>(), 100);
    EXPECT_EQ(ResourceCoin::value(), 100);
}

// Has its own world with no canvas in it: the missing place for a toast must not turn a failed
// spend into a crash or a success.
TEST(HelperStoredResourceNoCanvas, ShortTryToConsumeWithoutGlobalCanvasOnlyFails) {
    TestWorld world;
    ResourceGoldenKey::instance().init();
    EXPECT_FALSE(ResourceGoldenKey::tryToConsume(1));
    EXPECT_EQ(ResourceGoldenKey::value(), 0);
}

TEST_F(HelperStoredResource, RaidTicketRaisesOnEveryChangeAndClearsItsRowWhenSpentFromFull) {
    RaidTicketEvents events;
    const std::string rowTime = TimedRewardSchedule::timeKey(TimedRewardId::RaidTicket);
    const std::string rowCount = TimedRewardSchedule::countKey(TimedRewardId::RaidTicket);
    // Seeds banked steps so that a restart of the row is visible as a reset from 4 to 0.
    PreferenceStore::setInt(rowCount, 4);

    // A change of zero is no change, so no event goes out.
    ResourceRaidTicket::update(0);
    EXPECT_EQ(events.heard, 0);

    ASSERT_EQ(ResourceRaidTicket::value(), 10);
    // The counter starts at its default of 10, which is full. Leaving full restarts the
    // regeneration row, since time that passed while nothing could be added must not count.
    ResourceRaidTicket::update(-1);
    EXPECT_EQ(events.heard, 1);
    EXPECT_EQ(ResourceRaidTicket::value(), 9);
    EXPECT_TRUE(PreferenceStore::hasKey(rowTime)) << "the row's clock restarted";
    EXPECT_EQ(PreferenceStore::getInt(rowCount, -1), 0) << "no steps banked";

    // The row is seeded again to tell a restart apart from the one before. This spend goes from 9
    // to 8, so regeneration is already under way and its progress must survive.
    PreferenceStore::deleteKey(rowTime);
    PreferenceStore::setInt(rowCount, 4);
    EXPECT_TRUE(ResourceRaidTicket::tryToConsume(1));
    EXPECT_EQ(events.heard, 2);
    EXPECT_FALSE(PreferenceStore::hasKey(rowTime)) << "spent below full: the row is left alone";
    EXPECT_EQ(PreferenceStore::getInt(rowCount, -1), 4);

    // Setting the value outright raises the event as well, so listeners need not care how the
    // count changed.
    ResourceRaidTicket::setValue(10);
    EXPECT_EQ(events.heard, 3);
    EXPECT_EQ(freshValue<ResourceRaidTicket>(), 10);
}

TEST_F(HelperStoredResource, RaidTicketWidgetShowsTheCountAndOpensThePopup) {
    registerPopupTemplates();
    ResourceRaidTicket::setValue(7);
    UiResourceRaidTicket* widget = makeWidget<UiResourceRaidTicket>(world, "raid");
    // The widget was made after the value was set, so it reads the counter on creation; the later
    // update reaches it without an explicit refresh.
    EXPECT_EQ(widget->valueText, "7");
    ResourceRaidTicket::update(2);
    EXPECT_EQ(widget->valueText, "9");
    registerPopupTemplates();
    widget->onClick();
    EXPECT_TRUE(canvas->isAlreadyShown<PopupRaidTicket>());
}

TEST_F(HelperStoredResource, DungeonTicketsAreTimedValuesLimitedToThree) {
    struct Row {
        const char* counter;
        // The limits are read through the common TimedValue base, while updates go through each
        // counter's static function, the route the game's own calls take.
        TimedValue& timed;
        std::function<void(int)> update;
        TimedRewardId id;
    };
    ResourceSoulDungeonTicket::instance().init();
    ResourceTimeDungeonTicket::instance().init();
    Row rows[] = {
        {"Gold", ResourceGoldDungeonTicket::instance(), [](int n) { ResourceGoldDungeonTicket::update(n); },
         TimedRewardId::GoldDungeonTicketInterval},
        {"Soul", ResourceSoulDungeonTicket::instance(), [](int n) { ResourceSoulDungeonTicket::update(n); },
         TimedRewardId::DiamondDungeonTicketInterval},
        {"Time", ResourceTimeDungeonTicket::instance(), [](int n) { ResourceTimeDungeonTicket::update(n); },
         TimedRewardId::EternalDungeonTicketInterval},
    };
    for (Row& row : rows) {
        EXPECT_EQ(row.timed.timedId(), row.id) << row.counter;
        EXPECT_EQ(row.timed.getTimedValueLimit(), 3) << row.counter;
        EXPECT_EQ(row.timed.recoveryAmountPerStep(), 1) << row.counter;
        EXPECT_FALSE(row.timed.isFullTimedValue()) << row.counter;
        // The value runs 1, 2, 4, 3, 2 through these updates. The limit governs what counts as
        // full and does not clamp a credit: were 4 cut to 3, the first spend would leave 2 and the
        // check at 3 would fail.
        row.update(1);
        EXPECT_FALSE(row.timed.isFullTimedValue()) << row.counter << " at 2";
        row.update(2);
        EXPECT_TRUE(row.timed.isFullTimedValue()) << row.counter << " credited past the limit";
        row.update(-1);
        EXPECT_TRUE(row.timed.isFullTimedValue()) << row.counter << " at 3";
        row.update(-1);
        EXPECT_FALSE(row.timed.isFullTimedValue()) << row.counter << " at 2";
    }
    EXPECT_EQ(freshValue<ResourceGoldDungeonTicket>(), 2);
}

// The regeneration clock of a dungeon's tickets restarts only when a ticket is spent while the
// counter is full, so the steps that accrued while it was full are not handed back at once.
TEST_F(HelperStoredResource, DungeonTicketSpentFromFullRestartsItsRow) {
    // The schedule may already know some of these rows, so only absent ids are added. addRows()
    // takes a range, hence the array of one.
    for (const TimedRewardInfo& row : readTimedRewardRows(PersistenceAsset::defaultFolder())) {
        if (TimedRewardSchedule::getRewardInfo(row.rewardId)) continue;
        const TimedRewardInfo one[] = {row};
        TimedRewardSchedule::addRows(one);
    }
    ResourceSoulDungeonTicket::instance().init();
    ResourceTimeDungeonTicket::instance().init();
    struct Counter {
        const char* name;
        std::function<void(int)> setValue;
        std::function<void(int)> update;
        std::function<int()> value;
        TimedRewardId id;
    };
    const Counter counters[] = {
        {"Gold", [](int n) { ResourceGoldDungeonTicket::setValue(n); },
         [](int n) { ResourceGoldDungeonTicket::update(n); }, [] { return ResourceGoldDungeonTicket::value(); },
         TimedRewardId::GoldDungeonTicketInterval},
        {"Soul", [](int n) { ResourceSoulDungeonTicket::setValue(n); },
         [](int n) { ResourceSoulDungeonTicket::update(n); }, [] { return ResourceSoulDungeonTicket::value(); },
         TimedRewardId::DiamondDungeonTicketInterval},
        {"Time", [](int n) { ResourceTimeDungeonTicket::setValue(n); },
         [](int n) { ResourceTimeDungeonTicket::update(n); }, [] { return ResourceTimeDungeonTicket::value(); },
         TimedRewardId::EternalDungeonTicketInterval},
    };
    struct Case {
        int held;
        int amount;
        bool restarts;
    };
    const Case cases[] = {
        {3, -1, true},  {4, -2, true}, // at or past the limit
        {2, -1, false}, {3, 1, false}, // below the limit; a credit never restarts
    };
    const std::string longAgo = GameConstants::fixedCulture().formatDateTime(world.deviceTime().addHours(-30));
    // Compared as text with what the counter writes, which works because the test does not advance
    // the device time in between.
    const std::string now = GameConstants::fixedCulture().formatDateTime(world.deviceTime());
    for (const Counter& counter : counters) {
        const std::string rowTime = TimedRewardSchedule::timeKey(counter.id);
        const std::string rowCount = TimedRewardSchedule::countKey(counter.id);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(counter.name) + " holding " + std::to_string(c.held) + ", update " +
                         std::to_string(c.amount));
            counter.setValue(c.held);
            // Seeded after setValue(), so that whatever setting the count does to the row cannot
            // affect the check.
            PreferenceStore::setString(rowTime, longAgo);
            PreferenceStore::setInt(rowCount, 2);

            counter.update(c.amount);

            EXPECT_EQ(counter.value(), c.held + c.amount);
            // A restart replaces the 30-hour-old time with the current one and drops the 2 banked
            // steps; otherwise both entries stay as seeded.
            EXPECT_EQ(PreferenceStore::getString(rowTime), c.restarts ? now : longAgo);
            EXPECT_EQ(PreferenceStore::getInt(rowCount, -1), c.restarts ? 0 : 2);
        }
    }
}

TEST_F(HelperStoredResource, FreeAdTicketOffersAndNewestWidgetOnly) {
    const auto& offers = ResourceFreeAdTicket::offers();
    // The loop below indexes the expected pairs by offer, so a longer list has to stop the test
    // here.
    ASSERT_EQ(offers.size(), 3u);
    const std::pair<int, int> expected[] = {{5, 300}, {10, 500}, {20, 900}};
    for (size_t i = 0; i < offers.size(); ++i) {
        EXPECT_EQ(offers[i].amount, expected[i].first) << i;
        EXPECT_EQ(offers[i].price, expected[i].second) << i;
    }

    UiResourceFreeAdTicket* older = makeWidget<UiResourceFreeAdTicket>(world, "older");
    UiResourceFreeAdTicket* newer = makeWidget<UiResourceFreeAdTicket>(world, "newer");
    // The refresh reaches the widget created last; the older one keeps the text it had on
    // creation, though the value behind it is now 5.
    ResourceFreeAdTicket::update(5);
    EXPECT_EQ(newer->valueText, "5");
    EXPECT_EQ(older->valueText, "0");
}

// Reward crediting and the RedBean currency reach the counter as ResourceTimeRune, research as
// ResourceRedBean: both must be the same beans.
TEST_F(HelperStoredResource, TimeRunesAndRedBeansAreOneCounter) {
    EXPECT_EQ(&ResourceTimeRune::instance(), &ResourceRedBean::instance());
    UiResourceRedBean* beanWidget = makeWidget<UiResourceRedBean>(world, "bean");
    UiResourceTimeRune* runeWidget = makeWidget<UiResourceTimeRune>(world, "rune");

    // Spends the whole starting stock of 100, so the next spend can succeed only with beans
    // credited under the other name: 0 + 150 - 100 = 50.
    ASSERT_TRUE(ResourceRedBean::tryToConsume(100));
    EXPECT_FALSE(ResourceRedBean::tryToConsume(100));
    ResourceTimeRune::update(150);
    EXPECT_TRUE(ResourceRedBean::tryToConsume(100)) << "credited beans pay for research";

    EXPECT_EQ(ResourceTimeRune::value(), 50);
    EXPECT_EQ(beanWidget->valueText, "50");
    EXPECT_EQ(runeWidget->valueText, "50");
    EXPECT_EQ(freshValue<ResourceRedBean>(), 50);
}

TEST_F(HelperStoredResource, StoredTimeRunesAreFoldedIntoRedBeansOnce) {
    struct Row {
        const char* save;
        std::optional<int> redBeans;
        int timeRunes;
        int expected;
    };
    // Fetched before any seeding: keyOf() runs init(), which would itself merge the time runes if
    // it were called inside the loop.
    const std::string beanKey = keyOf<ResourceRedBean>();
    const Row rows[] = {
        {"both stored", 5, 40, 45},
        {"time runes only", std::nullopt, 40, 140},
        {"empty time-rune entry", 12, 0, 12},
    };
    for (const Row& row : rows) {
        PreferenceStore::deleteAll();
        if (row.redBeans) PreferenceStore::setInt(beanKey, *row.redBeans);
        PreferenceStore::setInt(ResourceRedBean::timeRuneKey(), row.timeRunes);

        ResourceRedBean::instance().init();
        EXPECT_EQ(ResourceRedBean::value(), row.expected) << row.save;
        // Removing the old entry is what makes the merge happen once; with it left in place, the
        // next load would add the runes again.
        EXPECT_FALSE(PreferenceStore::hasKey(ResourceRedBean::timeRuneKey())) << row.save;
        EXPECT_EQ(PreferenceStore::getInt(beanKey, -1), row.expected) << row.save;

        // A second load through the other name stands for the next start of the game.
        ResourceTimeRune::instance().init();
        EXPECT_EQ(ResourceRedBean::value(), row.expected) << row.save << ": counted twice";
    }
}
