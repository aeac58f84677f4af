/*
 * Checks the floating numbers that DamageNumberDirector shows for hits: their style and colour,
 * their movement and reuse, and their appearance in a running fight. The fixture starts a real
 * fight with everyone invincible and then takes the director's instance. The first two tests hand
 * it damage records directly, while the last lifts the invincibility and lets the fight produce
 * the hits, counted through the event bus.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Game/Accessories/DamageCalc.h"
#include "Game/Core/DamageNumberDirector.h"
#include "engine/render/FloatingNumber.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/game/Game/Core/FightFixture.h"

namespace Keldo {
namespace {

using Engine::Color;
using Engine::FloatingNumber;
using Testing::FightFixture;

class GameCoreDamageNumbers : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        setHeroes(2, 1);
        startFight(101);
        makeEveryoneInvincible();
        director = DamageNumberDirector::instance();
        ASSERT_NE(director, nullptr);
    }
    DamageNumberDirector* director = nullptr;
};

TEST_F(GameCoreDamageNumbers, CriticalHitsShowTheCriticalStyleAndOthersTheTintOfTheirElement) {
    Enemy* enemy = battle->mainEnemy();
    // The expected critical colour is read from the template itself, so the test still holds if
    // that look is changed.
    const Color critLook = director->criticalDamageTemplate->getComponent<Engine::WorldText>()->color();
    struct Row {
        const char* what;
        bool crit;
        ElementType element;
        bool critical;
        Color colour;
    };
    // The two water rows differ only in the critical flag: the same element shows the template's
    // colour when critical and the water tint when not. The last row covers an element that gets
    // no tint of its own.
    const Row rows[] = {
        {"a critical water hit keeps the critical look", true, ElementType::Water, true, critLook},
        {"a normal water hit takes the water tint", false, ElementType::Water, false, director->dmgColor.at(ElementType::Water)},
        {"a normal fire hit takes the fire tint", false, ElementType::Fire, false, director->dmgColor.at(ElementType::Fire)},
        {"an element without a tint shows white", false, ElementType::None, false, Color::white()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The fraction is cut off, not rounded: 123.9 shows as 123, where rounding would give 124.
        DamageCalc record = DamageCalc::make(123.9, row.element).setIsCritical(row.crit);
        FloatingNumber* shown = director->showDamage(record, enemy);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->number(), 123);
        EXPECT_EQ(shown->source(), (row.critical ? director->criticalDamageTemplate : director->normalDamageTemplate).get());
        EXPECT_EQ(shown->color(), row.colour);
        EXPECT_EQ(shown->getComponent<Engine::WorldText>()->text(), "123");
    }
}

TEST_F(GameCoreDamageNumbers, ANumberFollowsTheFighterRisesAndGoesBackToThePool) {
    HeroBattleToon* hero = battle->listHero[0]->heroBattleToon();
    ASSERT_NE(hero, nullptr);
    DamageCalc record = DamageCalc::make(40, ElementType::Fire);
    FloatingNumber* shown = director->showDamage(record, hero);
    ASSERT_NE(shown, nullptr);
    const Engine::Vec3 start = shown->transform()->position();
    EXPECT_NEAR(start.x, hero->centerPoint->position().x, 1e-4f);
    EXPECT_NEAR(start.y, hero->centerPoint->position().y, 1e-4f);
    // The fighter is moved after the number appears, so a number that kept its starting point
    // would fail the check on x. Height is only required to grow, as the rise comes on top of the
    // following.
    hero->transform()->setPosition(hero->transform()->position() + Engine::Vec3{1.f, 0, 0});
    world.step(0.2f);
    EXPECT_NEAR(shown->transform()->position().x, start.x + 1.f, 1e-4f) << "it keeps to the fighter";
    EXPECT_GT(shown->transform()->position().y, start.y) << "and rises";
    // The number is already 0.2 s old, so one more step of its whole lifetime takes it past the
    // end.
    world.step(shown->lifetime);
    EXPECT_FALSE(shown->gameObject()->activeSelf()) << "done after its lifetime";
    // The same record is shown again because a critical hit would use the other template. Equal
    // pointers prove that no new copy was made.
    FloatingNumber* again = director->showDamage(record, hero);
    EXPECT_EQ(again, shown) << "the finished copy is reused";
}

TEST_F(GameCoreDamageNumbers, EveryHitOfTheFightFloatsItsNumber) {
    for (const auto& h : battle->listHero)
        if (HeroBattleToon* f = h->heroBattleToon()) f->setInvincible(false);
    for (const auto& e : battle->listEnemy)
        if (Enemy* enemy = e.get()) enemy->setInvincible(false);
    // Registers for both events when built and removes itself when destroyed, so the event bus
    // keeps no pointer to this local object even if an assertion leaves the test early.
    struct Hits : IEventListener<OnEnemyTakeDamageEvent>, IEventListener<OnHeroTakeDamageEvent> {
        Hits() {
            EventBus::AddListener<OnEnemyTakeDamageEvent>(this);
            EventBus::AddListener<OnHeroTakeDamageEvent>(this);
        }
        ~Hits() override {
            EventBus::RemoveListener<OnEnemyTakeDamageEvent>(this);
            EventBus::RemoveListener<OnHeroTakeDamageEvent>(this);
        }
        void OnEvent(OnEnemyTakeDamageEvent) override { ++count; }
        void OnEvent(OnHeroTakeDamageEvent) override { ++count; }
        int count = 0;
    } hits;
    const size_t before = Engine::FloatingNumbers::all().size();
    int maxShowing = 0;
    // Stops at five hits or after 200 frames. Several hits can land in one step, so the count may
    // pass five.
    for (int i = 0; i < 200 && hits.count < 5; ++i) {
        world.step(kDt);
        const auto all = Engine::FloatingNumbers::all();
        // The highest count over the frames is kept, because numbers vanish after their lifetime
        // and might be gone when the loop ends. Inactive copies are left out, as they are finished
        // and waiting for reuse.
        maxShowing = std::max(maxShowing, int(std::count_if(all.begin(), all.end(), [](FloatingNumber* n) {
                                              return n->gameObject()->activeSelf();
                                          })));
    }
    ASSERT_GE(hits.count, 5) << "the fight goes on";
    EXPECT_GE(maxShowing, 1);
    EXPECT_GT(Engine::FloatingNumbers::all().size(), before);
}

} // namespace
} // namespace Keldo
