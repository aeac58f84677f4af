/*
 * Drives EffectTimer by a clock that the tests move by hand, and KeyedEffects, which sums up
 * several timers under keys. An activation passes a stacking rule, which accepts or refuses it; an
 * accepted one changes strength, end time and layers and then reports an event. Expiry is noticed
 * in onFrame, not when the clock moves, so a test can change the time and still find the effect
 * active. The fixture records each event with the timer's state at that moment, which lets the
 * tests check the order of change and call-back.
 */
#include <gtest/gtest.h>

#include "Game/Core/SkillRunner.h"
#include "Helper/BattleSession.h"
#include "ZorvFoundation/Utility/EffectTimer.h"
#include "ZorvFoundation/Utility/KeyedEffects.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Keldo;

namespace {

// State read from inside the call-back. Comparing it with the state afterwards shows whether a
// change came before or after the event.
struct Heard {
    EffectEventType type;
    int layersDuringCall;
    float percentDuringCall;
    float cooldownDuringCall;
};

// Replaces the skill with a counter; the base class gets null for both arguments because nothing
// here uses them.
class CountingRunner : public SkillRunner {
public:
    CountingRunner() : SkillRunner(nullptr, nullptr) {}
    void runSkill() override { ++runs; }
    int runs = 0;
};

// A battle clock the test moves by hand; the session's getters read the same one, as in a run.
class ZorvFoundationEffectTimer : public ::testing::Test {
protected:
    void SetUp() override {
        BattleSession::setTimeGetter(clockGetter(), frameGetter());
        // Assignment replaces the whole timer, so enabling it and setting the call-back must come
        // after it.
        timer = makeTimer();
        timer.setEnabled(true);
        timer.setActivationCallback([this](EffectEventType type) {
            heard.push_back({type, timer.layerStacked(), timer.percent(), timer.cooldown()});
        });
    }
    // The session's getters capture this fixture, so they are cleared before it is destroyed.
    void TearDown() override { BattleSession::setTimeGetter({}, {}); }

    // The getters read the members when called, so changing now or dt is enough for the timer and
    // the session to see it.
    OztGetter<float> clockGetter() { return [this] { return now; }; }
    OztGetter<float> frameGetter() { return [this] { return dt; }; }
    EffectTimer makeTimer() { return EffectTimer(clockGetter(), frameGetter()); }
    // The clock and the frame time are set before the tick, because onFrame reads both: one for
    // expiry, the other for the cooldown.
    void frame(float seconds) {
        dt = seconds;
        now += seconds;
        timer.onFrame();
    }
    std::vector<EffectEventType> events() const {
        std::vector<EffectEventType> out;
        for (const Heard& h : heard) out.push_back(h.type);
        return out;
    }

    float now = 0.f;
    float dt = 0.f;
    EffectTimer timer;
    std::vector<Heard> heard;
};

enum class Rule { Longer, Shorter, Value, Time };

// One call and the state expected after it. For a refused call that is the unchanged earlier
// state, and an empty event means the call-back must stay silent.
struct Step {
    float clock;
    Rule rule;
    float value;
    float timeArg; // an end time, or a duration for Rule::Time
    bool accepted;
    float percent;
    float endTime;
    int layers;
    std::optional<EffectEventType> event;
};

struct RuleCase {
    std::string name;
    std::vector<Step> steps;
};

bool apply(EffectTimer& timer, const Step& s) {
    switch (s.rule) {
    case Rule::Longer: return timer.activateNoStackLonger(s.value, s.timeArg);
    case Rule::Shorter: return timer.activateNoStackShorter(s.value, s.timeArg);
    case Rule::Value: return timer.activateStackedValue(s.value, s.timeArg);
    case Rule::Time: return timer.activateStackedTime(s.value, s.timeArg);
    }
    // Reached if rule holds no listed enumerator; the function still has to return a value.
    return false;
}

constexpr auto kActivate = EffectEventType::Activate;
constexpr auto kUpdate = EffectEventType::UpdateValue;
constexpr auto kDeactivate = EffectEventType::Deactivate;

} // namespace

TEST_F(ZorvFoundationEffectTimer, StackingRules) {
    // In the stack-time case the end is max(end, now) + duration: 25 + 5 = 30 at clock 22, then 40
    // + 5 = 45 at clock 40. Strength 3 leaves the 5 in place, while 8 replaces it.
    const std::vector<RuleCase> cases = {
        {"no-stack-longer takes only a strictly later end",
         {{0, Rule::Longer, 10, 5, true, 10, 5, 1, kActivate},
          {0, Rule::Longer, 50, 5, false, 10, 5, 1, {}},
          {0, Rule::Longer, 2, 6, true, 2, 6, 1, kUpdate},
          {0, Rule::Longer, 9, 4, false, 2, 6, 1, {}},
          {0, Rule::Longer, 0, 9, false, 2, 6, 1, {}}}},
        {"no-stack-shorter takes any end when idle, then only a strictly earlier one",
         {{0, Rule::Shorter, 10, 8, true, 10, 8, 1, kActivate},
          {0, Rule::Shorter, 20, 9, false, 10, 8, 1, {}},
          {0, Rule::Shorter, 20, 8, false, 10, 8, 1, {}},
          {0, Rule::Shorter, 5, 3, true, 5, 3, 1, kUpdate},
          {0, Rule::Shorter, -1, 1, false, 5, 3, 1, {}}}},
        {"stack-value adds layers and takes the last end, even an earlier one",
         {{0, Rule::Value, 10, 8, true, 10, 8, 1, kActivate},
          {0, Rule::Value, 10, 9, true, 20, 9, 2, kUpdate},
          {0, Rule::Value, 10, 4, true, 30, 4, 3, kUpdate},
          {0, Rule::Value, 0, 20, false, 30, 4, 3, {}}}},
        {"stack-time adds the duration to the later of the end and now, one layer",
         {{20, Rule::Time, 5, 5, true, 5, 25, 1, kActivate},
          {22, Rule::Time, 3, 5, true, 5, 30, 1, kUpdate},
          {40, Rule::Time, 8, 5, true, 8, 45, 1, kUpdate},
          {40, Rule::Time, 0, 5, false, 8, 45, 1, {}}}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's effect but leaves the timer enabled, so the next case starts
        // idle with its first step accepted as an activation.
        timer.reset();
        heard.clear();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            // The clock moves without a tick, so nothing expires between steps. That is why a step
            // at 40, past the end of 30, still reports an update and not a new activation.
            now = s.clock;
            const std::size_t before = heard.size();
            EXPECT_EQ(apply(timer, s), s.accepted);
            EXPECT_FLOAT_EQ(timer.percent(), s.percent);
            EXPECT_FLOAT_EQ(timer.endTime(), s.endTime);
            EXPECT_EQ(timer.layerStacked(), s.layers);
            if (s.event) {
                // Stops the test on a mismatch, since heard.back() must not be called on an empty
                // list.
                ASSERT_EQ(heard.size(), before + 1);
                EXPECT_EQ(heard.back().type, *s.event);
                EXPECT_EQ(heard.back().layersDuringCall, s.layers) << "the call-back sees the new state";
            } else {
                EXPECT_EQ(heard.size(), before);
            }
        }
    }
}

TEST_F(ZorvFoundationEffectTimer, ActivateAppliesTheStatByItsRuleOnTheSessionClock) {
    struct Case {
        StackType type;
        float duration;
        bool accepted;
        float endTime;
    };
    now = 20.f;
    // The end is clock plus duration, 20 + 4 = 24, for each of the four rules on an idle timer. A
    // duration of -1 gives the fixed far end, and a value outside the rules is refused and leaves
    // the timer idle.
    const Case cases[] = {
        {StackType::NoStackLonger, 4, true, 24},
        {StackType::NoStackShorter, 4, true, 24},
        {StackType::StackValue, 4, true, 24},
        {StackType::StackTime, 4, true, 24},
        {StackType::NoStackLonger, -1, true, 10000000.f},
        {static_cast<StackType>(7), 4, false, 0},
    };
    for (const Case& c : cases) {
        timer.reset();
        timer.setEffectStat(EffectStat(c.type, 12.f, c.duration, 0.f), false);
        EXPECT_EQ(timer.activate(), c.accepted) << int(c.type);
        EXPECT_FLOAT_EQ(timer.endTime(), c.endTime) << int(c.type);
        EXPECT_FLOAT_EQ(timer.percent(), c.accepted ? 12.f : 0.f) << int(c.type);
    }
}

TEST_F(ZorvFoundationEffectTimer, UntilRemovedEffectRefusesAnOrdinaryLongerOne) {
    timer.setEffectStat(EffectStat(StackType::NoStackLonger, 5.f, -1.f, 0.f), false);
    ASSERT_TRUE(timer.activate());
    EXPECT_FLOAT_EQ(timer.endTime(), 10000000.f);
    // A new effect would end at 5000 + 30 = 5030, earlier than the far end of 10000000, so the
    // longer-only rule refuses it despite its greater strength.
    now = 5000.f;
    timer.setEffectStat(EffectStat(StackType::NoStackLonger, 50.f, 30.f, 0.f), false);
    EXPECT_FALSE(timer.activate());
    EXPECT_FLOAT_EQ(timer.percent(), 5.f);
    frame(100.f);
    EXPECT_TRUE(timer.isActivating());
}

TEST_F(ZorvFoundationEffectTimer, DisabledTimerRefusesEveryActivation) {
    timer.setEnabled(false);
    // Disabling reports an event of its own, which must not be mistaken for one caused by the
    // calls below.
    heard.clear();
    EXPECT_FALSE(timer.activateNoStackLonger(10, 5));
    EXPECT_FALSE(timer.activateNoStackShorter(10, 5));
    EXPECT_FALSE(timer.activateStackedValue(10, 5));
    EXPECT_FALSE(timer.activateStackedTime(10, 5));
    // The true flag would start the cooldown of 2 at once on an enabled timer; here it has to stay
    // at 0.
    timer.setEffectStat(EffectStat(StackType::StackValue, 10, 5, 2), true);
    EXPECT_FALSE(timer.activate());
    EXPECT_FALSE(timer.isActivating());
    EXPECT_EQ(timer.cooldown(), 0.f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ZorvFoundationEffectTimer, ExpiresOnlyOnceTheClockIsPastTheEnd) {
    now = 20.f;
    ASSERT_TRUE(timer.activateNoStackLonger(10.f, 25.f));
    frame(5.f);
    // 20 + 5 is exact in float, so the clock stands precisely on the end. Expiry needs a strictly
    // later time, and the next 0.01 provides it.
    ASSERT_EQ(now, 25.f);
    EXPECT_TRUE(timer.isActivating()) << "still active on the frame where the clock reads the end";
    frame(0.01f);
    EXPECT_FALSE(timer.isActivating());
    EXPECT_EQ(timer.endTime(), 0.f);
    EXPECT_EQ(events(), (std::vector<EffectEventType>{kActivate, kDeactivate}));
    EXPECT_EQ(heard.back().layersDuringCall, 1) << "the layer count drops after the call-back";
    EXPECT_EQ(timer.layerStacked(), 0);
}

// Three activations give 30 percent on three layers, but expiry takes off one layer and leaves
// two. The next activation starts the strength again from 10 while adding to the leftover layers,
// which makes three.
TEST_F(ZorvFoundationEffectTimer, StackedValueExpiryDropsOneLayer) {
    for (int i = 0; i < 3; ++i) timer.activateStackedValue(10.f, 5.f);
    frame(6.f);
    EXPECT_FALSE(timer.isActivating());
    EXPECT_EQ(timer.layerStacked(), 2);
    EXPECT_EQ(heard.back().type, kDeactivate);
    EXPECT_EQ(heard.back().layersDuringCall, 3);
    EXPECT_TRUE(timer.activateStackedValue(10.f, 20.f));
    EXPECT_EQ(timer.layerStacked(), 3);
    EXPECT_FLOAT_EQ(timer.percent(), 10.f);
    EXPECT_EQ(heard.back().type, kActivate);
}

TEST_F(ZorvFoundationEffectTimer, RemovingStackedValue) {
    for (int i = 0; i < 3; ++i) timer.activateStackedValue(10.f, 50.f);
    heard.clear();
    // Zero and negative amounts are ignored without an event; the calls chain because each returns
    // the timer.
    timer.deactivateStackedValue(0.f).deactivateStackedValue(-4.f);
    EXPECT_TRUE(heard.empty());
    timer.deactivateStackedValue(10.f);
    EXPECT_FLOAT_EQ(timer.percent(), 20.f);
    EXPECT_EQ(timer.layerStacked(), 2);
    // Takes the strength from 20 to 0, which ends the effect. Each removal costs one layer
    // whatever its amount, so one of the three remains.
    timer.deactivateStackedValue(20.f);
    EXPECT_FALSE(timer.isActivating());
    EXPECT_EQ(timer.layerStacked(), 1);
    EXPECT_EQ(events(), (std::vector<EffectEventType>{kUpdate, kDeactivate}));

    // Activated again so that there is something to remove; once disabled, the timer ignores the
    // removal silently.
    timer.activateStackedValue(10.f, 50.f);
    timer.setEnabled(false);
    heard.clear();
    timer.deactivateStackedValue(5.f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ZorvFoundationEffectTimer, CooldownRunsOnItsOwnFromEachSuccessfulActivation) {
    timer.setEffectStat(EffectStat(StackType::NoStackLonger, 10.f, 0.5f, 1.f), false);
    EXPECT_EQ(timer.cooldown(), 0.f);
    ASSERT_TRUE(timer.activate());
    EXPECT_FLOAT_EQ(heard.back().cooldownDuringCall, 1.f);
    // The cooldown falls 0.7, 0.4, 0.1, -0.2 and is finished at the fourth frame. It is left below
    // zero, not clamped. The effect ends separately, on the second frame, when the clock reads
    // 0.6.
    for (int i = 1; i <= 4; ++i) {
        frame(0.3f);
        EXPECT_EQ(timer.isCooldownFinished(), i == 4) << i;
    }
    EXPECT_NEAR(timer.cooldown(), -0.2f, 1e-5f);
    EXPECT_FALSE(timer.isActivating()) << "the effect itself lapsed at 0.5";
    frame(0.3f);
    EXPECT_NEAR(timer.cooldown(), -0.2f, 1e-5f) << "a finished cooldown is not counted further";

    // With true the cooldown starts at once, without an activation; the earlier call with false
    // left it at 0.
    timer.setEffectStat(EffectStat(StackType::NoStackLonger, 10.f, 0.5f, 3.f), true);
    EXPECT_FLOAT_EQ(timer.cooldown(), 3.f);
    timer.setCooldown(2.f);
    EXPECT_FLOAT_EQ(timer.cooldown(), 2.f);
}

TEST_F(ZorvFoundationEffectTimer, ResetIsSilentAndKeepsTheCooldownDisablingZeroesIt) {
    timer.setEffectStat(EffectStat(StackType::StackValue, 10.f, 5.f, 2.f), false);
    timer.activate();
    timer.activate();
    // The cast selects the integer overload; a plain 9 could convert to either.
    timer.setExtraValue(7.5f).setExtraValue(int64_t(9));
    heard.clear();
    timer.reset();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(timer.isActivating());
    EXPECT_EQ(timer.layerStacked(), 0);
    EXPECT_EQ(timer.effectExtraValueFloat(), 0.f);
    EXPECT_EQ(timer.effectExtraValueLong(), 0);
    EXPECT_FLOAT_EQ(timer.cooldown(), 2.f);

    // Unlike reset, disabling zeroes the cooldown and reports a deactivation even when no effect
    // is running.
    timer.setEnabled(false);
    EXPECT_EQ(timer.cooldown(), 0.f);
    EXPECT_EQ(events(), (std::vector<EffectEventType>{kDeactivate})) << "disabling an idle timer still reports";
    // setCooldown is ignored while the timer is disabled, whereas updateCooldown writes the value
    // regardless.
    timer.setCooldown(4.f);
    EXPECT_EQ(timer.cooldown(), 0.f);
    timer.updateCooldown(4.f);
    EXPECT_FLOAT_EQ(timer.cooldown(), 4.f);
}

// An idle timer keeps its end at 0, so moving the end cannot start an effect.
TEST_F(ZorvFoundationEffectTimer, EndTimeMovesOnlyWhileActive) {
    timer.updateEndTime(9.f);
    EXPECT_EQ(timer.endTime(), 0.f);
    timer.activateNoStackLonger(10.f, 5.f);
    timer.updateEndTime(9.f);
    EXPECT_EQ(timer.endTime(), 9.f);
}

TEST_F(ZorvFoundationEffectTimer, ActionRunsAtEverySuccessfulActivation) {
    CountingRunner runner;
    timer.setEffectAction(&runner);
    timer.activateNoStackLonger(10.f, 5.f);
    timer.activateNoStackLonger(10.f, 5.f);
    timer.activateStackedValue(1.f, 5.f);
    timer.activateStackedTime(1.f, 5.f);
    timer.activateNoStackShorter(1.f, 50.f);
    // The second call is refused because its end is not later, and the last because 50 is not
    // earlier than the current 10. The three accepted calls remain.
    EXPECT_EQ(runner.runs, 3);
}

TEST_F(ZorvFoundationEffectTimer, FollowUpStartsOnExpiryWhenItsGateAllows) {
    EffectTimer followUp = makeTimer();
    followUp.setEnabled(true).setEffectStat(EffectStat(StackType::NoStackLonger, 3.f, 10.f, 0.f), false);
    // The gate keeps the address of followUp, so followUp is declared first and outlives it.
    EffectTimerGate gate(&followUp);
    timer.append(&gate);

    bool allow = false;
    gate.setActivationValidator([&allow] { return allow; });
    // Ends at 1; the frame moves the clock to 2 and expires it, but the validator blocks the
    // follow-up.
    timer.activateNoStackLonger(10.f, 1.f);
    frame(2.f);
    EXPECT_FALSE(timer.isActivating());
    EXPECT_FALSE(followUp.isActivating()) << "the gate's validator said no";

    allow = true;
    timer.activateNoStackLonger(10.f, 3.f);
    timer.deactivate();
    EXPECT_FALSE(followUp.isActivating()) << "only expiry starts the follow-up";
    // The manual deactivation left the timer idle, so it needs a new run to expire. The frame
    // takes the clock from 2 to 4, past 3, and the follow-up then ends at 4 + 10 = 14.
    timer.activateNoStackLonger(10.f, 3.f);
    frame(2.f);
    EXPECT_TRUE(followUp.isActivating());
    EXPECT_FLOAT_EQ(followUp.endTime(), now + 10.f);
}

TEST(ZorvFoundationKeyedEffects, SummaryOfTheEnabledTimers) {
    float now = 0.f;
    auto clock = [&now] { return now; };
    auto frameTime = [] { return 0.f; };
    KeyedEffects<int> effects;
    EXPECT_EQ(effects.getEffectValue(), 0.f);

    int oldCallbackCalls = 0;
    EffectTimer first(clock, frameTime);
    first.setEnabled(true).setActivationCallback([&oldCallbackCalls](EffectEventType) { ++oldCallbackCalls; });
    effects.addEffect(1, first);
    EffectTimer second(clock, frameTime);
    second.setEnabled(true);
    effects.addEffect(2, second);
    EffectTimer third(clock, frameTime);
    effects.addEffect(3, third);
    EffectTimer duplicate(clock, frameTime);
    // A key can be added once. An unknown key makes an activation throw, while a plain lookup
    // returns null.
    EXPECT_THROW(effects.addEffect(2, duplicate), std::invalid_argument);
    EXPECT_THROW(effects.activateSkillStackedValue(9, 1.f, 5.f), std::out_of_range);
    EXPECT_EQ(effects.getSkillEffectSingle(9), nullptr);
    EXPECT_TRUE(effects.hasSkillEffectSingle(3));

    // Timer 1 reaches 10 and timer 2 reaches 20 + 5 = 25. The summary takes the largest strength,
    // 25 and not 35, but adds the layers, 1 + 2 = 3.
    effects.activateSkillValidatedLonger(1, 10.f, 5.f)
        .activateSkillStackedValue(2, 20.f, 5.f)
        .activateSkillStackedValue(2, 5.f, 5.f)
        .activateSkillStackedTime(3, 99.f, 5.f);
    EXPECT_TRUE(effects.isEnabled());
    EXPECT_FLOAT_EQ(effects.getEffectValue(), 25.f) << "the disabled timer's refused value counts for nothing";
    EXPECT_EQ(effects.layerStacked(), 3);
    EXPECT_TRUE(effects.isActivating());
    EXPECT_EQ(oldCallbackCalls, 0) << "the collection's own handler replaced the timer's call-back";

    now = 10.f;
    effects.getSkillEffectSingle(1)->onFrame();
    EXPECT_FLOAT_EQ(effects.getEffectValue(), 25.f) << "no refresh without an activation through the collection";
    effects.getSkillEffectSingle(1)->setEnabled(false);
    effects.getSkillEffectSingle(2)->setEnabled(false);
    // No timer is enabled any more, so this is refused, and the summary must come out as disabled,
    // with value 0 and no layers.
    effects.activateSkillValidatedLonger(1, 10.f, 50.f);
    EXPECT_FALSE(effects.isEnabled());
    EXPECT_EQ(effects.getEffectValue(), 0.f);
    EXPECT_EQ(effects.layerStacked(), 0);
}

// The collection works on the owner's timers: what the owner does to them, directly, through a
// follow-up gate or by ticking through map(), is what the collection reads and changes.
TEST(ZorvFoundationKeyedEffects, HoldsTheOwnersTimers) {
    float now = 0.f;
    float dt = 0.5f;
    auto clock = [&now] { return now; };
    auto frameTime = [&dt] { return dt; };
    // The gate starts the follow-up through its stat, which is timed on the session clock, so the
    // session must read the same time as the timers.
    BattleSession::setTimeGetter(clock, frameTime);
    KeyedEffects<int> effects;
    EffectTimer shield(clock, frameTime), followUp(clock, frameTime);
    shield.setEnabled(true);
    followUp.setEnabled(true);
    EffectStat stat;
    stat.stackType = StackType::NoStackLonger;
    stat.value = 7.f;
    stat.duration = 3.f;
    followUp.setEffectStat(stat, false);
    EffectTimerGate gate(&followUp);
    shield.append(&gate);
    // The collection keeps the timer's address, not a copy, so shield and followUp must stay alive
    // while it is in use.
    effects.addEffect(1, shield);
    effects.addEffect(2, followUp);
    EXPECT_EQ(effects.getSkillEffectSingle(1), &shield);

    effects.activateSkillValidatedLonger(1, 10.f, 2.f);
    EXPECT_FLOAT_EQ(shield.percent(), 10.f) << "the activation reached the owner's timer";
    effects.getSkillEffectSingle(1)->setCooldown(1.f);

    now = 2.5f; // the shield lapses; its gate starts the follow-up
    // The shield's end of 2 has passed, so its tick expires it and the gate starts the follow-up
    // with an end of 2.5 + 3 = 5.5. The same tick takes 0.5 off the shield's cooldown of 1.
    for (const auto& [key, timer] : effects.map()) timer->onFrame();
    EXPECT_FALSE(shield.isActivating());
    EXPECT_FLOAT_EQ(shield.cooldown(), 0.5f) << "ticked through map()";
    EXPECT_FLOAT_EQ(followUp.percent(), 7.f);
    // Adds 1 to the follow-up's 7 for a strength of 8 and gives it a second layer.
    effects.activateSkillStackedValue(2, 1.f, 6.f);
    EXPECT_FLOAT_EQ(effects.getEffectValue(), 8.f) << "the summary sees the follow-up the gate started";
    EXPECT_EQ(effects.layerStacked(), 2) << "the lapsed shield's layer dropped on its own expiry";
    // The getters refer to local variables, so the session must let go of them before the test
    // returns.
    BattleSession::setTimeGetter({}, {});
}
