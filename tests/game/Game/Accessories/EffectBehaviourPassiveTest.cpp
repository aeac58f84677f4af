/*
 * Drives the status effects of one fighter with a hand-moved clock and checks their values, end
 * times, layers, markers and the events told to the owner. The fixture feeds now and dt to the
 * session getters and calls the frame method itself, so the world is never stepped and time moves
 * only when a test says so. Each event lands in heard, which the tests clear before an action when
 * they want that action's events alone.
 */
#include <gtest/gtest.h>

#include "Game/Accessories/EffectBehaviourPassive.h"
#include "Helper/BattleSession.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

#include <utility>
#include <vector>

using namespace Keldo;
using Engine::Testing::TestWorld;
using S = StatusEffectType;
using E = EffectEventType;

namespace {

class GameAccessoriesEffects : public ::testing::Test {
protected:
    void SetUp() override {
        // Both getters read the fixture's fields at the time of the call, so assigning now or dt
        // takes effect at once. TearDown swaps in getters that capture nothing, because the
        // fixture does not outlive the test.
        BattleSession::setTimeGetter([this] { return now; }, [this] { return dt; });
        effects = world.create("Fighter")->addComponent<EffectBehaviourPassive>();
        effects->setCallback([this](S kind, E e) { heard.emplace_back(kind, e); });
    }
    void TearDown() override { BattleSession::setTimeGetter([] { return 0.f; }, [] { return 0.f; }); }
    // The clock moves before the frame runs, so each frame sees the new time. The last step may
    // pass t: with dt at 0.5, going from 13.5 to 13.6 stops at 14.
    void tickTo(float t) {
        while (now < t) {
            now += dt;
            effects->onGameFrame();
        }
    }
    // A kind without a marker counts as hidden, the same as one whose marker is switched off.
    bool markerShown(S kind) const {
        Engine::GameObject* m = effects->marker(kind);
        return m && m->activeSelf();
    }
    static EffectStat stat(StackType type, float value, float duration) { return {type, value, duration, 0.f}; }

    TestWorld world;
    EffectBehaviourPassive* effects = nullptr;
    // End times are this start plus the duration, so a 5 s effect applied at the start ends at 15.
    float now = 10.f;
    float dt = 0.1f;
    std::vector<std::pair<S, E>> heard;
};

TEST_F(GameAccessoriesEffects, LongerStunExtendsShorterIsRefusedAndExpiryHidesTheMarker) {
    EXPECT_TRUE(effects->applyEffect(S::Stun, stat(StackType::NoStackLonger, 1, 2)));
    EXPECT_TRUE(effects->isEffectActivating(S::Stun));
    EXPECT_TRUE(markerShown(S::Stun));
    EXPECT_EQ(effects->marker(S::Stun)->name(), "Stun");
    now = 10.5f;
    // From 10.5 a 1 s stun would end at 11.5, before the running end of 12, so it is refused. The
    // 3 s one below ends at 13.5 and is taken.
    EXPECT_FALSE(effects->applyEffect(S::Stun, stat(StackType::NoStackLonger, 1, 1)));
    EXPECT_FLOAT_EQ(effects->getEffectSingle(S::Stun)->endTime(), 12.f);
    EXPECT_TRUE(effects->applyEffect(S::Stun, stat(StackType::NoStackLonger, 0.5f, 3)));
    EXPECT_FLOAT_EQ(effects->getEffectSingle(S::Stun)->endTime(), 13.5f);
    EXPECT_FLOAT_EQ(effects->getEffectValue(S::Stun), 0.5f) << "a later end replaces the value even when smaller";
    EXPECT_TRUE(markerShown(S::Stun));
    // Three calls but two events: the refused one tells the owner nothing.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], std::make_pair(S::Stun, E::UpdateValue));

    // Half-second steps are exact in a float, so the clock lands on 13.5 itself and the check at
    // the very end time is reliable.
    dt = 0.5f;
    tickTo(13.5f);
    EXPECT_TRUE(effects->isEffectActivating(S::Stun)) << "ends only once the clock is past its end";
    tickTo(13.6f);
    EXPECT_FALSE(effects->isEffectActivating(S::Stun));
    EXPECT_EQ(effects->marker(S::Stun), nullptr);
    EXPECT_EQ(heard.back(), std::make_pair(S::Stun, E::Deactivate));
}

TEST_F(GameAccessoriesEffects, EveryStackRule) {
    struct Case {
        const char* name;
        StackType type;
        float firstDuration, secondValue, secondDuration;
        bool takes;
        float value, end;
        int layers;
    };
    // The first effect has value 2 and ends at 10 + 5 = 15. A stacked value gives 2 + 3 = 5 and
    // the new end 10 + 1 = 11; stacked time keeps max(2, 1) = 2 and ends at 15 + 4 = 19.
    const Case cases[] = {
        {"longer refuses earlier", StackType::NoStackLonger, 5, 3, 2, false, 2, 15, 1},
        {"longer takes later", StackType::NoStackLonger, 5, 3, 8, true, 3, 18, 1},
        {"shorter takes earlier", StackType::NoStackShorter, 5, 3, 2, true, 3, 12, 1},
        {"shorter refuses later", StackType::NoStackShorter, 5, 3, 8, false, 2, 15, 1},
        {"value adds a layer, end replaced", StackType::StackValue, 5, 3, 1, true, 5, 11, 2},
        {"time keeps larger value, adds duration", StackType::StackTime, 5, 1, 4, true, 2, 19, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset the effect of the case before would still run and the first
        // application would itself be stacked.
        effects->resetAllSkillEffects();
        ASSERT_TRUE(effects->applyEffect(S::Poison, stat(c.type, 2, c.firstDuration)));
        EXPECT_EQ(effects->applyEffect(S::Poison, stat(c.type, c.secondValue, c.secondDuration)), c.takes);
        EXPECT_FLOAT_EQ(effects->getEffectValue(S::Poison), c.value);
        EXPECT_FLOAT_EQ(effects->getEffectSingle(S::Poison)->endTime(), c.end);
        EXPECT_EQ(effects->getEffectLayerStacked(S::Poison), c.layers);
    }
    EXPECT_FALSE(effects->applyEffect(S::Burn, stat(StackType::StackValue, 0, 5))) << "no value never takes";
    EXPECT_FALSE(effects->isEffectActivating(S::Burn));
}

TEST_F(GameAccessoriesEffects, NegativeDurationStaysUntilRemovedAndValidatorGatesNothingElse) {
    // A validator that answers false neither stops the shield from being applied nor ends it
    // during the frames below.
    effects->setGlobalValidate([] { return false; });
    ASSERT_TRUE(effects->applyEffect(S::Shield, stat(StackType::NoStackLonger, 50, -1)));
    dt = 100.f;
    tickTo(5000.f);
    EXPECT_TRUE(effects->isEffectActivating(S::Shield));
    effects->deactivate(S::Shield);
    EXPECT_FALSE(effects->isEffectActivating(S::Shield));
    EXPECT_EQ(effects->marker(S::Shield), nullptr);
    // A kind that was never applied reads as value 0, no layers and a null effect, so callers must
    // check the pointer.
    EXPECT_EQ(effects->getEffectValue(S::Frozen), 0.f);
    EXPECT_EQ(effects->getEffectLayerStacked(S::Frozen), 0);
    EXPECT_EQ(effects->getEffectSingle(S::Frozen), nullptr);
}

TEST_F(GameAccessoriesEffects, ResetsHideMarkersAndTellTheOwnerOnlyOfActiveKinds) {
    effects->applyEffect(S::Stun, stat(StackType::NoStackLonger, 1, 5));
    effects->applyEffect(S::Burn, stat(StackType::NoStackLonger, 1, 5));
    // Ends at 10.1, so it has expired by the time the clock reaches 10.3. Clearing heard then
    // drops its own events, and the reset must not report it a second time.
    effects->applyEffect(S::Poison, stat(StackType::NoStackLonger, 1, 0.1f));
    tickTo(10.3f);
    heard.clear();
    effects->resetAllSkillEffects();
    // Comparing whole vectors fixes the order of the events as well as their number.
    EXPECT_EQ(heard, (std::vector<std::pair<S, E>>{{S::Stun, E::Deactivate}, {S::Burn, E::Deactivate}}));
    EXPECT_FALSE(markerShown(S::Stun));
    EXPECT_FALSE(markerShown(S::Burn));

    effects->applyEffect(S::Frozen, stat(StackType::NoStackLonger, 1, 5));
    heard.clear();
    effects->resetSkillEffectType(S::Frozen);
    EXPECT_FALSE(effects->isEffectActivating(S::Frozen));
    EXPECT_FALSE(markerShown(S::Frozen)) << "a reset effect keeps no marker";
    EXPECT_EQ(heard, (std::vector<std::pair<S, E>>{{S::Frozen, E::Deactivate}})) << "and its owner hears it";
    // A second reset finds nothing active, so the count of events stays at one.
    effects->resetSkillEffectType(S::Frozen);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(GameAccessoriesEffects, TemplateMarkerIsDroppedOnEndAndAPooledOneShowsLater) {
    Engine::GameObject* placed = world.create("PlacedStun", effects->gameObject()->transform());
    // A marker put into the map beforehand is used as it is, in place of a pooled one.
    effects->mapSkillEffectMarker[S::Stun] = Engine::Ref<Engine::GameObject>(placed);
    effects->applyEffect(S::Stun, stat(StackType::NoStackLonger, 1, 1));
    EXPECT_EQ(effects->marker(S::Stun), placed);
    effects->deactivate(S::Stun);
    // Ending the effect hides the placed marker and also lets go of it, which is why the next stun
    // gets a different object.
    EXPECT_FALSE(placed->activeSelf());
    effects->applyEffect(S::Stun, stat(StackType::NoStackLonger, 1, 1));
    ASSERT_NE(effects->marker(S::Stun), nullptr);
    EXPECT_NE(effects->marker(S::Stun), placed);
    EXPECT_EQ(effects->marker(S::Stun)->name(), "Stun");
}

} // namespace
