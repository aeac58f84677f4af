/*
 * Checks the event record types through a listener that stores a copy of each record it hears. The
 * static trigger functions fill a record and send it over the bus, and the tests then read the
 * stored copies back. Nested raises and several hearers show that a copy stays as it was when its
 * own raise was made.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "ZorvFoundation/Utility/MetaEvents.h"
#include "ZorvFoundation/Utility/RunEvents.h"

using namespace Keldo;

namespace {

// Keeps every record it hears.
template <typename Record> class Keeper : public IEventListener<Record> {
public:
    // Registered for exactly the lifetime of the object, so a keeper leaves nothing on the bus for
    // the next test.
    Keeper() { EventBus::AddListener<Record>(this); }
    ~Keeper() override { EventBus::RemoveListener<Record>(this); }
    std::vector<Record> kept;
    std::function<void(const Record&)> onHear;
    void OnEvent(Record record) override {
        // Stored before the hook, so when the hook raises again the outer record is still at index
        // 0 and the nested one at index 1.
        kept.push_back(record);
        if (onHear) onHear(record);
    }
};

} // namespace

TEST(EventRecordsTest, KeptRecordHoldsItsOwnRaiseAfterTheSharedRecordWasOverwritten) {
    Keeper<OnEnemyDieEvent> keeper;
    // Made-up addresses that are only compared; dereferencing one would be undefined behaviour.
    auto* enemyA = reinterpret_cast<Enemy*>(0x10);
    auto* enemyB = reinterpret_cast<Enemy*>(0x20);
    auto* hero = reinterpret_cast<HeroBattleToon*>(0x30);
    keeper.onHear = [&](const OnEnemyDieEvent& e) {
        // Raises again while the first record is still being delivered; the check on enemyA stops
        // it from recursing for ever.
        if (e.enemy == enemyA) OnEnemyDieEvent::trigger(enemyB, nullptr);
    };
    OnEnemyDieEvent::trigger(enemyA, hero);
    ASSERT_EQ(keeper.kept.size(), 2u);
    EXPECT_EQ(keeper.kept[0].enemy, enemyA);
    EXPECT_EQ(keeper.kept[0].hero, hero) << "the killer argument lands in `hero`";
    EXPECT_EQ(keeper.kept[1].enemy, enemyB);
    EXPECT_EQ(keeper.kept[1].hero, nullptr);
}

TEST(EventRecordsTest, BonusCardActionReachesEveryHearerAndIsNotRunByTheRecord) {
    Keeper<OnPurchaseBonusCard> slots, village;
    int ran = 0;
    OnPurchaseBonusCard::trigger(nullptr, [&] { ++ran; }, true);
    EXPECT_EQ(ran, 0);
    ASSERT_EQ(slots.kept.size(), 1u);
    ASSERT_EQ(village.kept.size(), 1u);
    EXPECT_TRUE(slots.kept[0].checkVfx);
    // Both stored copies hold a callback that refers to the same counter, so calling each once
    // gives 2.
    slots.kept[0].onComplete();
    village.kept[0].onComplete();
    EXPECT_EQ(ran, 2);
}

TEST(EventRecordsTest, TriggersFillTheirFields) {
    Keeper<AdActionEvent> ads;
    Keeper<OnIngameGoldUpdated> gold;
    Keeper<MoveCameraEvent> camera;
    AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::AppOpen);
    // The amount does not fit in 32 bits, so a narrower field on the way would change it.
    OnIngameGoldUpdated::trigger(1234567890123, {1, 2, 3});
    MoveCameraEvent::trigger();
    MoveCameraEvent::trigger();
    ASSERT_EQ(ads.kept.size(), 1u);
    EXPECT_EQ(ads.kept[0].adAction, AdActionEvent::AdAction::Hide);
    EXPECT_EQ(ads.kept[0].adFormat, AdFormat::AppOpen);
    ASSERT_EQ(gold.kept.size(), 1u);
    EXPECT_EQ(gold.kept[0].gold, 1234567890123);
    EXPECT_FLOAT_EQ(gold.kept[0].pos.z, 3);
    EXPECT_EQ(camera.kept.size(), 2u);
}
