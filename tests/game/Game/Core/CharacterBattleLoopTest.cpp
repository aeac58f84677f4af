/*
 * Drives the battle loop of Character step by step in a small test world and checks when a fighter
 * walks, strikes, casts, is pushed, is stunned and dies. GameClockDriver turns each world step
 * into game time and ticks the fighters, while BattleSession reads that time through getters the
 * fixture installs. ProbeFighter answers the loop's questions from plain flags and records its
 * strikes and deaths. A test takes a fighter from spawn, sets its flags, calls setup, runs some
 * seconds and reads the records.
 */
#include <gtest/gtest.h>

#include "Game/Accessories/EffectBehaviourPassive.h"
#include "Game/Core/Character.h"
#include "Game/Core/CharacterSpineModel.h"
#include "Helper/BattleSession.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"

#include <cmath>
#include <vector>

using namespace Keldo;
using Engine::Testing::TestWorld;

namespace {

constexpr float kDt = 0.1f;

// Advances the fake game clock and ticks the fighters, before anything else updates.
class GameClockDriver : public Engine::Component {
public:
    // delta is game time: at scale 2 a step of 0.1 s counts as 0.2 s. This scale is separate from
    // the one in BattleSession, so a change of game speed has to set both.
    float now = 0, delta = 0, scale = 1;
    std::vector<Character*> fighters;
    void update(float dt) override {
        delta = dt * scale;
        now += delta;
        for (Character* c : fighters) c->onGameFrame();
    }
};

class ProbeFighter : public Character {
public:
    bool opponent = true;
    bool inRange = true;
    bool skill = false;
    std::vector<float> strikes;
    int deathCallbacks = 0;

    // The stats are written before the calls that prepare the fight. The skill cooldown is
    // assigned after resetState, so nothing in the earlier calls can replace the test's value, and
    // startBattle comes last.
    void setup(float atkSpeed, float skillCd) {
        attackSpeed_ = atkSpeed;
        attackPower_ = 10;
        maxHp_ = hp_ = 100;
        updateAllStat();
        initBattle();
        resetState();
        skillCooldown_ = skillCd;
        updateMovementSpeed();
        startBattle();
    }
    void onEnterAttackRange(Engine::Collider2D*) override {}
    void onExitAttackRange(Engine::Collider2D*) override {}
    bool hasSkill() const override { return skill; }
    bool hasOpponent() const override { return opponent; }
    bool canAttack() const override { return isAlive_ && isReady_ && isTargetInRange_ && !isRepelled(); }
    // Walks one frame's distance, then yields; without the yield the loop would never end, since a
    // test changes inRange between frames. A push-back also ends the walk, but then the target is
    // not marked as in range, so canAttack stays false unless an earlier walk had set the flag.
    Engine::Sequence moveToTargetSequence() override {
        while (!inRange && !isRepelled()) {
            spineAnimation->playAnimMove();
            Engine::Vec3 p = gameObject()->transform()->position();
            p.x += speed_ * getDeltaTime();
            gameObject()->transform()->setPosition(p);
            co_await Engine::nextFrame();
        }
        if (inRange) isTargetInRange_ = true;
    }
    void attackNormal(std::function<void()> onComplete) override {
        Character::attackNormal(std::move(onComplete));
        // The cooldown counts from the start of the attack, not from its hit or its end, so the
        // length of the clip does not add to the gap between strikes.
        nextAttackTime_ = getBattleTime() + attackCooldown();
    }
    void attackTarget() override { strikes.push_back(getBattleTime()); }
    void takeDamage(Character*, DamageCalc data) override {
        if (!isAlive_ || hp_ <= 0 || invincible_) return;
        hp_ -= float(data.damage());
        if (hp_ <= 0) die([this] { ++deathCallbacks; });
    }
    std::string anim() const { return spineAnimation->currentAnimation(); }
};

class GameCoreCharacterLoop : public ::testing::Test {
protected:
    void SetUp() override {
        clock = world.create("Clock")->addComponent<GameClockDriver>();
        BattleSession::setTimeScale(1.f);
        BattleSession::setTimeGetter([this] { return clock->now; }, [this] { return clock->delta; });
    }
    void TearDown() override {
        // The getters from SetUp capture this fixture. BattleSession outlives it, so they are
        // replaced here, before the clock and the world are destroyed.
        BattleSession::setTimeGetter([] { return 0.f; }, [] { return 0.f; });
        BattleSession::setTimeScale(1.f);
    }
    ProbeFighter* spawn(const char* name) {
        Engine::GameObject* go = world.create(name);
        auto* skel = go->addComponent<Engine::SkeletonAnimation>();
        skel->addAnimation("idle", 1.0f);
        skel->addAnimation("run", 0.5f);
        skel->addAnimation("attack", 0.6f);
        skel->addEvent("attack", CharacterSpineModel::kEventAttackHit, 0.3f);
        skel->addAnimation("skill", 1.0f);
        skel->addEvent("skill", CharacterSpineModel::kEventSkill, 0.5f);
        skel->addAnimation("hit", 0.3f);
        skel->addAnimation("die", 0.5f);
        skel->addAnimation("knockback", 0.4f);
        auto* model = go->addComponent<CharacterSpineModel>();
        auto* f = go->addComponent<ProbeFighter>();
        f->spineAnimation = Engine::Ref<CharacterSpineModel>(model);
        clock->fighters.push_back(f);
        return f;
    }
    void run(float seconds) {
        // Rounding to the nearest step keeps a float quotient that falls just under a whole number
        // from losing a frame.
        for (int i = 0; i < int(std::lround(seconds / kDt)); ++i) world.step(kDt);
    }

    TestWorld world;
    GameClockDriver* clock = nullptr;
};

TEST_F(GameCoreCharacterLoop, StrikesAtTheEventThenWaitsForTheCooldown) {
    ProbeFighter* f = spawn("Knight");
    f->setup(1.f, 0.f);
    // 2.65 s is 26.5 steps, rounded up to 27. With the first strike at 0.5 s and gaps of 1 to 1.1
    // s, the third comes by 2.7 s and a fourth does not fit. The upper bound allows for one frame
    // of lateness.
    run(2.65f);
    ASSERT_EQ(f->strikes.size(), 3u);
    // The loop starts a frame after the set-up; the strike is 0.3 s into the attack clip.
    EXPECT_NEAR(f->strikes[0], 0.5f, 1e-3f);
    for (size_t i = 1; i < f->strikes.size(); ++i) {
        const float gap = f->strikes[i] - f->strikes[i - 1];
        EXPECT_TRUE(gap > 0.99f && gap < 1.11f) << "one attack per second, not sooner: " << gap;
    }
    EXPECT_TRUE(f->isReady() || f->anim() == "attack");
}

TEST_F(GameCoreCharacterLoop, WalksUntilInRangeAtTheGameSpeed) {
    ProbeFighter* f = spawn("Walker");
    f->inRange = false;
    f->setup(1.f, 0.f);
    run(1.0f);
    const float atOne = f->gameObject()->transform()->position().x;
    EXPECT_EQ(f->anim(), "run");
    EXPECT_NEAR(atOne, 4.f, 1e-3f) << "4 units a game second";
    // Ten frames of 0.1 s at speed 4 gave 4 units; now each frame counts 0.2 s and the same ten
    // give 8. The speed itself stays at 4, because the doubling comes from the game delta alone.
    clock->scale = 2.f;
    BattleSession::setTimeScale(2.f);
    EXPECT_FLOAT_EQ(f->spineAnimation->timeScale(), 2.f) << "a game-speed change reaches the fighter at once";
    EXPECT_FLOAT_EQ(f->speed(), 4.f);
    run(1.0f);
    EXPECT_NEAR(f->gameObject()->transform()->position().x - atOne, 8.f, 1e-3f) << "twice the game speed, twice as far";
    f->inRange = true;
    run(1.0f);
    EXPECT_FALSE(f->strikes.empty());
}

TEST_F(GameCoreCharacterLoop, SkillChargedDuringAnAttackFiresAfterIt) {
    ProbeFighter* f = spawn("Mage");
    f->skill = true;
    // The attack is playing at 0.2 s, before the 0.5 s charge is full, and its 0.6 s clip outlasts
    // the rest of the charge. The low attack speed keeps a second strike out of the test.
    f->setup(0.25f, 0.5f);
    run(0.2f);
    ASSERT_EQ(f->anim(), "attack");
    EXPECT_LT(f->skillTimePercent(), 1.f) << "the charge is not full when the attack starts";
    int frames = 0;
    while (f->anim() == "attack" && frames++ < 20) world.step(kDt);
    EXPECT_GT(f->skillTimePercent(), 1.f) << "charged while the attack played";
    for (frames = 0; f->anim() != "skill" && frames < 3; ++frames) world.step(kDt);
    EXPECT_EQ(f->anim(), "skill") << "used right after the attack, not during it";
    EXPECT_EQ(f->strikes.size(), 1u);
    run(1.1f);
    EXPECT_LT(f->skillTime(), 0.3f) << "the charge restarts when the skill completes";
}

TEST_F(GameCoreCharacterLoop, PushBackIsCappedAtThreeSecondsAndASecondReplacesTheFirst) {
    ProbeFighter* f = spawn("Pushed");
    f->opponent = false;
    f->setup(1.f, 0.f);
    int firstDone = 0, secondDone = 0;
    auto never = [] { return false; };
    // The stop condition never holds, so only the time limit can end the push. The first moves 1
    // unit in its 1 s, the second 3 units in its full 3 s; the tolerance is two frames of travel.
    f->repelled(never, 1.f, [&] { ++firstDone; });
    run(1.0f);
    f->repelled(never, 1.f, [&] { ++secondDone; });
    EXPECT_TRUE(f->isRepelled());
    run(3.5f);
    EXPECT_EQ(firstDone, 0) << "a replaced push-back never completes";
    EXPECT_EQ(secondDone, 1);
    EXPECT_FALSE(f->isRepelled());
    EXPECT_NEAR(f->gameObject()->transform()->position().x, -4.f, 2 * kDt) << "facing right: pushed left, 1 + 3 units";
}

TEST_F(GameCoreCharacterLoop, KnockBackDuringAnAttackMakesTheFighterReadyAgain) {
    ProbeFighter* f = spawn("Knocked");
    f->setup(1.f, 0.f);
    run(0.3f);
    ASSERT_EQ(f->anim(), "attack");
    ASSERT_FALSE(f->isReady());
    // The hit event is due at about 0.5 s, so at 0.3 s the fighter has not struck yet and the
    // strikes counted below come after the knock-back.
    f->knockback();
    EXPECT_EQ(f->anim(), "knockback");
    run(0.6f);
    EXPECT_TRUE(f->isReady()) << "the knock-back's end replaces the lost attack completion";
    EXPECT_LT(f->gameObject()->transform()->position().x, -0.5f);
    run(2.0f);
    EXPECT_GE(f->strikes.size(), 1u) << "and it attacks again";

    ProbeFighter* g = spawn("Casting");
    g->skill = true;
    // With a cooldown of 0 the skill is charged from the start, so this fighter casts where the
    // first one attacked.
    g->setup(1.f, 0.f);
    run(0.3f);
    ASSERT_EQ(g->anim(), "skill");
    const float x = g->gameObject()->transform()->position().x;
    g->knockback();
    EXPECT_EQ(g->anim(), "skill") << "a fighter using its skill is not knocked back";
    EXPECT_FALSE(g->isRepelled());
    EXPECT_EQ(g->gameObject()->transform()->position().x, x);
}

TEST_F(GameCoreCharacterLoop, StunStopsTheFighterAndDeathClearsEverything) {
    ProbeFighter* f = spawn("Stunned");
    f->opponent = false;
    f->setup(1.f, 0.f);
    run(0.2f);
    // The stun is over within the next 0.7 s while the poison still holds, so the poison is there
    // for death to clear. The hit of 150 then exceeds the 100 hp.
    f->applyEffectPassive(StatusEffectType::Stun, EffectStat(StackType::NoStackLonger, 1, 0.5f, 0));
    f->applyEffectPassive(StatusEffectType::Poison, EffectStat(StackType::NoStackLonger, 5, 5, 0));
    EXPECT_TRUE(f->isStunning());
    EXPECT_EQ(f->speed(), 0.f);
    EXPECT_EQ(f->spineAnimation->timeScale(), 0.f);
    run(0.7f);
    EXPECT_FALSE(f->isStunning());
    EXPECT_EQ(f->speed(), 4.f);
    EXPECT_TRUE(f->isPoison());

    DamageCalc hit = DamageCalc::make(150, ElementType::None);
    f->takeDamage(nullptr, hit);
    EXPECT_FALSE(f->isAlive());
    EXPECT_FALSE(f->isPoison()) << "death clears every effect";
    EXPECT_EQ(f->anim(), "die");
    run(0.7f);
    EXPECT_EQ(f->deathCallbacks, 1);
    f->takeDamage(nullptr, hit);
    EXPECT_EQ(f->deathCallbacks, 1) << "the dead take no hits";
}

TEST_F(GameCoreCharacterLoop, ZeroCooldownReadsFull) {
    ProbeFighter* f = spawn("Zero");
    f->opponent = false;
    f->skill = true;
    f->setup(1.f, 0.f);
    // Read before any frame runs: plainly dividing a charge of 0 by a cooldown of 0 would give
    // NaN.
    EXPECT_EQ(f->skillTimePercent(), 1.f);
    EXPECT_FALSE(std::isnan(f->skillTimePercent()));
}

} // namespace
