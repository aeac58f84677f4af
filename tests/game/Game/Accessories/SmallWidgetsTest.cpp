/*
 * Tests small widgets one at a time in a bare world, without a run board. A test creates the
 * components, wires the references they would otherwise get from a scene, and then calls them
 * directly or raises an event on the bus. Animations are checked by advancing the world in steps
 * of 0.01 s and looking just before and just after a deadline. Battle speed and reward schedules
 * are global, so tests set the values they depend on.
 */
#include <gtest/gtest.h>

#include <set>

#include "Game/Accessories/FloatDamage.h"
#include "Game/Accessories/RunHudWidgets.h"
#include "Game/Accessories/UiIngameCoin.h"
#include "Game/Accessories/UiResourceFreeAdTicket.h"
#include "Game/Core/PlayerMain.h"
#include "Helper/BattleSession.h"
#include "Helper/CalendarHelper.h"
#include "Helper/TimedRewardSchedule.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;

namespace {

constexpr float kDt = 1.f / 100.f;

class SmallWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        // The start-up component gets one frame of its own before any widget is created.
        world.create("Startup")->addComponent<InitScript>();
        world.step(kDt);
    }
    // The speed is static and outlives the fixture, so a test that sets 2 would otherwise speed up
    // the ones after it.
    void TearDown() override { BattleSession::setTimeScale(1.f); }
    template <typename T> T* make(const char* name) { return world.create(name)->addComponent<T>(); }
    Text* label(const char* name) { return make<Text>(name); }

    TestWorld world;
};

TEST_F(SmallWidgets, ADamageNumberPlaysFasterAtAHigherGameSpeed) {
    // Set before the number is shown, so the whole animation runs at speed 2 and the times below
    // hold for that speed.
    BattleSession::setTimeScale(2.f);
    auto* number = make<FloatDamage>("damage");
    number->textAmount = Ref<WorldText>(number->gameObject()->addComponent<WorldText>());
    number->show({1, 2, 0}, 1234);
    EXPECT_EQ(number->textAmount->text(), "1234");
    // The number starts at half size as soon as show returns, before any frame has run.
    EXPECT_FLOAT_EQ(number->transform()->localScale().x, 0.5f);
    world.advance(0.09, kDt);
    EXPECT_NEAR(number->transform()->localScale().x, 1.f, 0.02f) << "popped in 0.08 s";
    // The total is now 0.34 s and the number is still visible; the next advance brings it to 0.42
    // s, past its end at 0.4 s.
    world.advance(0.25, kDt);
    EXPECT_TRUE(number->gameObject()->activeSelf());
    world.advance(0.08, kDt);
    EXPECT_FALSE(number->gameObject()->activeSelf()) << "gone after 0.4 s";
}

TEST_F(SmallWidgets, AFloatingEffectStartsNearWhereItIsShownAndRises) {
    std::set<std::pair<float, float>> starts;
    for (int i = 0; i < 2; ++i) {
        auto* vfx = make<FloatVfx>("vfx");
        vfx->rangeY = 2.f;
        vfx->show({5, 5, 0});
        // The random start is read before any frame runs, because the rise is measured from it:
        // from y = 5.05 the effect must end at 7.05.
        const Vec3 at = vfx->transform()->position();
        EXPECT_LE(std::abs(at.x - 5), 0.2f);
        EXPECT_LE(std::abs(at.y - 5), 0.1f);
        starts.insert({at.x, at.y});
        world.advance(1.05, kDt);
        EXPECT_NEAR(vfx->transform()->position().y, at.y + 2.f, 0.01f);
        EXPECT_FALSE(vfx->gameObject()->activeSelf());
    }
    EXPECT_EQ(starts.size(), 2u) << "two different random points";
}

TEST_F(SmallWidgets, AMirrorLineStretchesPastBothEnds) {
    auto* mirror = make<MirrorLine>("mirror");
    mirror->line = Ref<LineRenderer>(mirror->gameObject()->addComponent<LineRenderer>());
    mirror->offset = 0.5f;
    mirror->show({0, 0}, {3, 0});
    ASSERT_EQ(mirror->line->positions().size(), 2u);
    EXPECT_FLOAT_EQ(mirror->line->positions()[0].x, -0.5f);
    EXPECT_FLOAT_EQ(mirror->line->positions()[1].x, 3.5f);
    EXPECT_FLOAT_EQ(mirror->line->textureScale().x, 4.f / 3.f);
    // Equal points give no direction to stretch along, so both ends must stay exactly where they
    // are.
    mirror->show({2, 2}, {2, 2});
    EXPECT_EQ(mirror->line->positions()[0], (Vec3{2, 2, 0})) << "equal points stay put";
    EXPECT_EQ(mirror->line->positions()[1], (Vec3{2, 2, 0}));
    world.advance(0.5, kDt);
    // Half a second at 8 a second gives -4. The tolerance of 0.1 is a little more than one frame
    // of scrolling, which is 0.08.
    EXPECT_NEAR(mirror->line->textureOffset().x, -4.f, 0.1f) << "scrolls left at 8 a second";
}

TEST_F(SmallWidgets, TheLoadingLabelCountsItsDots) {
    Text* text = label("loading");
    auto* loading = text->gameObject()->addComponent<UiTextLoading>();
    loading->textLoading = Ref<Text>(text);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 130; ++frame) {
        world.step(kDt);
        // Records a text only when it differs from the last one, so the list holds the sequence of
        // labels however many frames each stays up.
        if (seen.empty() || seen.back() != text->text()) seen.push_back(text->text());
    }
    const std::vector<std::string> expected{"Loading", "Loading.", "Loading..", "Loading...", "Loading", "Loading."};
    ASSERT_GE(seen.size(), 5u);
    // Only the first five are compared: no dots, one, two, three, then the wrap back to none.
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 5),
              std::vector<std::string>(expected.begin(), expected.begin() + 5));
}

TEST_F(SmallWidgets, SelectingAResearchNodeClearsTheLastOne) {
    std::vector<ILvResearchAbility*> items;
    for (const char* name : {"a", "b"}) {
        // Every marker must point to a real object before setData or onClick is called, as both
        // switch markers on and off.
        auto* item = make<ILvResearchAbility>(name);
        for (auto* marker : {&item->markerLocked, &item->markerUpgradable, &item->markerSelected})
            *marker = Ref<GameObject>(world.create(std::string(name) + "mark", item->transform()));
        // The test begins with neither item selected, so a marker that is on later was put on by a
        // click.
        item->markerSelected->setActive(false);
        items.push_back(item);
    }
    // With both flags false the first item shows its lock. With both true the second hides it and
    // shows that it can be upgraded.
    items[0]->setData(nullptr, false, false);
    items[1]->setData(nullptr, true, true);
    EXPECT_TRUE(items[0]->markerLocked->activeSelf());
    EXPECT_FALSE(items[1]->markerLocked->activeSelf());
    EXPECT_TRUE(items[1]->markerUpgradable->activeSelf());
    int shown = 0;
    for (auto* item : items) item->onShowInfo = [&](const AbilityHolder*) { ++shown; };
    // The selection is shared by all items: the second click must turn off the marker of the first
    // item, which isn't told directly. Both clicks still report their info.
    items[0]->onClick();
    items[1]->onClick();
    EXPECT_FALSE(items[0]->markerSelected->activeSelf());
    EXPECT_TRUE(items[1]->markerSelected->activeSelf());
    EXPECT_EQ(ILvResearchAbility::selected(), items[1]);
    EXPECT_EQ(shown, 2);
}

TEST_F(SmallWidgets, RunLabelsShowTheRunsCurrencies) {
    auto* player = make<PlayerMain>("Player");
    // A float holds whole numbers exactly up to 16,777,216, so 1,250,000 and the later spend lose
    // nothing and can be compared digit by digit.
    player->updateCoin(1250000.f, false);
    auto* gold = make<UiIngameGold>("gold");
    gold->textAmount = Ref<Text>(label("goldText"));
    auto* fate = make<UiIngameFate>("fate");
    fate->textValue = Ref<Text>(label("fateText"));
    auto* hearts = make<UiPlayerHeart>("hearts");
    for (int i = 0; i < 3; ++i) hearts->listHeart.push_back(Ref<GameObject>(world.create("heart", hearts->transform())));
    auto* coin = make<UiIngameCoin>("coin");
    coin->textValue = Ref<Text>(label("coinText"));
    // The widgets get a frame before the events are raised, so they have been through a first
    // update when the events arrive.
    world.step(kDt);
    EventBus::TriggerEvent(OnGameInitializedEvent{});
    EventBus::TriggerEvent(OnPlayerHeartUpdatedEvent{});
    // The gold label shortens the number and drops the fraction, so 1.25 million reads as 1M,
    // while the coin counter further down shows all digits.
    EXPECT_EQ(gold->textAmount->text(), "1M");
    EXPECT_EQ(fate->textValue->text(), "0");
    for (const auto& heart : hearts->listHeart) EXPECT_FALSE(heart->activeSelf()) << "no fate cards";
    coin->refresh();
    world.advance(0.12, kDt);
    EXPECT_EQ(coin->textValue->text(), "1250000") << "the counter shows the full number";
    player->updateCoin(-250000.f, true);
    // The spend is bracketed as well: the label is still old after 0.05 s and new after 0.12 s.
    world.advance(0.05, kDt);
    EXPECT_EQ(coin->textValue->text(), "1250000");
    world.advance(0.07, kDt);
    EXPECT_EQ(coin->textValue->text(), "1000000") << "a spend shows 0.1 s later, without a flight";
}

TEST_F(SmallWidgets, TheFreeTicketDotWaitsForHalfAnHourOnline) {
    auto* ticket = make<UiResourceFreeAdTicket>("ticket");
    // Sets all three schedules, so the dot doesn't depend on what an earlier test left behind.
    // With these values only the half-hour ticket could raise it, and that one also needs enough
    // time online.
    TimedRewardSchedule::countToNextReward(TimedRewardId::FreeAdTicketWatchAd, 5);
    TimedRewardSchedule::countToNextReward(TimedRewardId::FreeAdTicketBuyGem, 5);
    TimedRewardSchedule::countToNextReward(TimedRewardId::FreeAdTicket30Mins, -1);
    // Online time comes from the calendar helper and isn't set by the test. Once the threshold is
    // passed the first expectation no longer applies, so it is skipped.
    const int online = CalendarHelper::getNowOnlineTimeInDay();
    if (online < UiResourceFreeAdTicket::kOnlineSecondsForHalfHourTicket) {
        EXPECT_FALSE(ticket->hasNotification()) << "a half-hour ticket before 30 minutes online";
    }
    TimedRewardSchedule::countToNextReward(TimedRewardId::FreeAdTicketBuyGem, -1);
    EXPECT_EQ(TimedRewardSchedule::getRewardSnapshot(TimedRewardId::FreeAdTicketBuyGem, false).availableCount, 1);
    // Holds at any online time, because one available diamond ticket is enough for the dot.
    EXPECT_TRUE(ticket->hasNotification()) << "the diamond allowance at exactly one";
}

} // namespace
