/*
 * Drops skill areas into a small simulated fight and checks who loses health, when the contact
 * window is open and which side effects follow a hit. A test first registers a template with
 * area(), then place() pulls that id from the pooler for the current owner, and running the fight
 * moves battle time on so that contacts happen. Results are read back from the characters' health
 * and effects. The derived fixture swaps the owner for one with chosen skill values; the swap
 * removes the front of the fight's hero list, so the owner has to be standing there when it
 * happens.
 */
#include <gtest/gtest.h>

#include "Game/Accessories/EffectBehaviourPassive.h"
#include "Game/Core/CharacterSpineModel.h"
#include "Game/Core/Heroes/SkillExplosionKinds.h"
#include "Helper/HeroRoster.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/render/ParticleStandIn.h"
#include "tests/game/Game/Core/SmallFight.h"

#include <algorithm>
#include <deque>
#include <string>

using namespace Keldo;
using Engine::Vec3;

namespace {

constexpr int kOwner = 17; // a plain melee hero: skill 0 values 2.0 (damage factor) and 1.5 (seconds)

class GameCoreSkillExplosion : public ::testing::Test {
protected:
    // An area of radius 1.5 as the templates make them: sensor closed until its window.
    template <typename T = SkillExplosion, typename Setup>
    void area(int id, Setup setup) {
        // The builder holds its own copy of setup, so it does not rely on area()'s argument still
        // existing when it runs. setup is called last and can therefore override what the lines
        // before it set.
        templates.add<T>(kOwner, id, [setup](T& e, Engine::CircleCollider2D& body) {
            body.setEnabled(false);
            e.colliderTrigger = Engine::Ref<Engine::Collider2D>(&body);
            setup(e);
        }, 1.5f);
    }
    SkillExplosion* place(int id, Vec3 at, float life) {
        // The cast yields null both when nothing was pulled and when the pulled object is of
        // another type, so tests that go on to use the result assert on it first.
        auto* e = dynamic_cast<SkillExplosion*>(fight.pooler->pullExplosion(owner, id, at));
        if (e) e->setLifetime(life);
        return e;
    }
    float skillHit() const {
        // The product is cut to a whole number before it becomes a float, which the exact
        // comparisons below depend on: factor 2.0 with an attack of 10.3 gives 20.6 and counts as
        // 20.
        return float(int64_t(HeroRoster::getValueHeroSkill(*owner->heroAsset(), 0, 0) * owner->attackPower()));
    }
    static float lost(const Enemy* e) { return e->maxHp() - e->hp(); }

    // owner is built from fight in its initialiser, so fight has to stay declared before it.
    Testing::SmallFight fight;
    Testing::FixtureTemplates templates;
    HeroBattleToon* owner = fight.hero(kOwner, {-4, 0, 0});
};

TEST_F(GameCoreSkillExplosion, WithoutMaxPenetrationItHurtsOneFoeAndIsGone) {
    area(20, [](SkillExplosion&) {});
    // All three stand within about 0.54 of the area's centre, well inside its radius of 1.5, so
    // the contact limit is what keeps two of them unhurt.
    std::vector<Enemy*> foes{fight.enemy(16, {1, 0, 0}), fight.enemy(16, {1.2f, 0, 0}), fight.enemy(16, {1.4f, 0, 0})};
    SkillExplosion* e = place(20, {1.2f, 0.5f, 0}, 2.f);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->penetrationLimit, 1);
    // 0.3 s is far short of the 2 s life, so the inactive object checked below cannot be put down
    // to its life running out.
    fight.run(0.3f);
    int hurt = 0;
    for (Enemy* f : foes) hurt += lost(f) > 0.f;
    EXPECT_EQ(hurt, 1);
    EXPECT_FALSE(e->gameObject()->activeSelf()) << "spent by the first contact";
}

// The window opens 0.3 s after placing and lasts 0.05 s of battle time: those already inside
// are caught once each, one arriving later is not.
TEST_F(GameCoreSkillExplosion, ItsDelayedWindowCatchesThoseAlreadyInsideOnce) {
    area(21, [](SkillExplosion& e) {
        e.maxPenetration = true;
        e.collisionDelayOffset = 0.3f;
    });
    std::vector<Enemy*> inside{fight.enemy(16, {1, 0, 0}), fight.enemy(16, {1.5f, 0, 0}), fight.enemy(16, {2, 0, 0})};
    Enemy* late = fight.enemy(16, {8, 0, 0});
    SkillExplosion* e = place(21, {1.5f, 0.5f, 0}, 2.f);
    ASSERT_NE(e, nullptr);
    // The largest 32-bit signed integer, so in effect no cap on contacts.
    EXPECT_EQ(e->penetrationLimit, 2147483647);
    fight.run(0.25f);
    EXPECT_FALSE(e->isColliderOpen());
    for (Enemy* f : inside) EXPECT_EQ(lost(f), 0.f) << "nothing before the delay";
    // Battle time reaches 0.35 s here, past the opening at 0.3 s; the 0.05 s run after the check
    // takes it to 0.4 s, past the closing.
    fight.run(0.1f);
    for (Enemy* f : inside) EXPECT_EQ(lost(f), skillHit()) << "skill damage, once";
    fight.run(0.05f);
    EXPECT_FALSE(e->isColliderOpen()) << "closed 0.05 s after opening";
    late->transform()->setPosition({1.5f, 0, 0});
    // The total comes to 1.4 s, still within the 2 s life, so the area is present while the late
    // foe stands in it and the closed sensor is what spares it.
    fight.run(1.f);
    EXPECT_EQ(lost(late), 0.f) << "walked in after the window";
    for (Enemy* f : inside) EXPECT_EQ(lost(f), skillHit()) << "never twice";
    EXPECT_TRUE(e->gameObject()->activeSelf()) << "it stays for its life time";
}

TEST_F(GameCoreSkillExplosion, APulsingAreaHitsAtEveryPulse) {
    area<SkillDmgInterval>(22, [](SkillDmgInterval& e) {
        e.maxPenetration = true;
        e.damageInterval = 0.5f;
    });
    Enemy* foe = fight.enemy(1001, {1, 0, 0}); // sturdy enough for four hits
    ASSERT_NE(place(22, {1, 0.5f, 0}, 2.f), nullptr);
    // Running past the 2 s life also shows that no fifth pulse comes at its end.
    fight.run(2.2f);
    EXPECT_EQ(lost(foe), 4 * skillHit()) << "at 0, 0.5, 1 and 1.5 s of its 2 s";
}

TEST_F(GameCoreSkillExplosion, WhileTheRunIsPausedNoWindowOpensAndTheParticlesFreeze) {
    // Of the time run below, 0.1 s lies before the pause and 0.2 s after it, which together pass
    // the 0.2 s delay. If the paused second counted, the window would open during it and the
    // checks in between would fail.
    area(23, [](SkillExplosion& e) { e.collisionDelayOffset = 0.2f; });
    Enemy* foe = fight.enemy(16, {1, 0, 0});
    SkillExplosion* e = place(23, {1, 0.5f, 0}, 2.f);
    ASSERT_NE(e, nullptr);
    auto* fx = e->gameObject()->addComponent<Engine::ParticleStandIn>();
    e->fxExplosion = Engine::Ref<Engine::ParticleStandIn>(fx);
    fight.run(0.1f);
    fight.clock->pause();
    const float at = fx->time();
    // Shows that the particles were moving before the pause; without it a time stuck at 0 would
    // pass the freeze check as well.
    EXPECT_GT(at, 0.f);
    fight.run(1.f);
    EXPECT_FLOAT_EQ(fx->time(), at);
    EXPECT_FALSE(e->isColliderOpen());
    EXPECT_EQ(lost(foe), 0.f);
    fight.clock->resume();
    fight.run(0.2f);
    EXPECT_GT(lost(foe), 0.f);
}

TEST_F(GameCoreSkillExplosion, AnActiveEffectIsHalfTheOwnersAttackForValueOneSecondsAndSkipsTheFallen) {
    area(24, [](SkillExplosion& e) {
        e.maxPenetration = true;
        e.activeEffect = true;
        e.effectPassive = StatusEffectType::Burn;
    });
    Enemy* foe = fight.enemy(16, {1, 0, 0});
    Enemy* frail = fight.enemy(16, {1.2f, 0, 0});
    // Leaves 1 health, so the area's own hit is enough to kill this foe.
    frail->updateHp(-(frail->maxHp() - 1));
    // The 3 s life outlasts the 1.6 s this test runs, so the effect ends by its own duration and
    // not because the area went away.
    ASSERT_NE(place(24, {1, 0.5f, 0}, 3.f), nullptr);
    fight.run(0.1f);
    EffectBehaviourPassive* fx = foe->effectBehaviourPassive();
    ASSERT_TRUE(fx->isEffectActivating(StatusEffectType::Burn));
    EXPECT_FLOAT_EQ(fx->getEffectValue(StatusEffectType::Burn), 0.5f * owner->attackPower());
    EXPECT_FALSE(frail->isAlive());
    EXPECT_FALSE(frail->effectBehaviourPassive()->isEffectActivating(StatusEffectType::Burn)) << "killed by the hit";
    const float seconds = HeroRoster::getValueHeroSkill(*owner->heroAsset(), 0, 1);
    // With a value of 1.5 s this brings the total to 0.1 + 1.3 = 1.4 s, just before the effect
    // ends; the 0.2 s run after it leads to 1.6 s, just past it.
    fight.run(seconds - 0.2f);
    EXPECT_TRUE(fx->isEffectActivating(StatusEffectType::Burn));
    fight.run(0.2f);
    EXPECT_FALSE(fx->isEffectActivating(StatusEffectType::Burn));
}

// The skill kinds' side effects, on one hit of a known size.
class GameCoreSkillKinds : public GameCoreSkillExplosion {
protected:
    // A copy of the owner's data with these skill values; kept for the fixture's life.
    const HeroAsset* values(std::vector<float> v) {
        // A deque keeps references to its elements valid when more are added at the end, so
        // pointers returned by earlier calls stay good; a vector could move them.
        HeroAsset& a = assets_.emplace_back(*owner->heroAsset());
        auto& list = a.listSkill[0].valueFormation.listValue;
        // Entry 0 must exist: it is copied so that added entries take over its other fields, and
        // then only value is overwritten.
        const auto first = list[0];
        list.resize(v.size(), first);
        for (size_t i = 0; i < v.size(); ++i) list[i].value = v[i];
        return &a;
    }
    // The kind's owner, with its own skill values, replaces the fixture's.
    HeroBattleToon* ownerWith(int id, const HeroAsset* asset) {
        // The entry removed is the front one, which is the owner as long as it joined before the
        // others. The new owner joins at the end, so a second swap is right only while no other
        // hero has been added. Holding the shared pointer keeps the old hero's data alive after it
        // leaves the list.
        retired_.push_back(fight.battle->listHero.front());
        fight.battle->listHero.erase(fight.battle->listHero.begin());
        owner->gameObject()->setActive(false);
        // owner itself is reassigned, so place() and skillHit() work with the new hero from here
        // on.
        return owner = fight.hero(id, {-4, 1, 0}, asset);
    }
    void hurt(HeroBattleToon* h) { h->rHero()->updateHp(-200); }
    // Measures against the level hurt() leaves, so it means something only after a single hurt():
    // a hero with a maximum of 1000 stands at 800, and 850 reads as 50 healed.
    static float healed(const HeroBattleToon* h) { return h->rHero()->hp() - (h->rHero()->maxHp() - 200); }

private:
    std::deque<HeroAsset> assets_;
    std::vector<std::shared_ptr<RHero>> retired_;
};

TEST_F(GameCoreSkillKinds, KaizenHealsTruncatedValueThreeHeroes) {
    // Entry 2 is the healed share of the damage, 0.5, and entry 3 the number of heroes, 2.9, cut
    // down to 2. Four hurt heroes in the party make the limit visible.
    const HeroAsset* a = values({1.f, 1.f, 0.5f, 2.9f});
    ownerWith(15, a);
    std::vector<HeroBattleToon*> party{owner, fight.hero(17, {-3, 0, 0}), fight.hero(20, {-2, 0, 0}), fight.hero(18, {-5, 0, 0})};
    for (HeroBattleToon* h : party) hurt(h);
    area<SkillKaizen>(25, [](SkillKaizen&) {});
    Enemy* foe = fight.enemy(16, {1, 0, 0});
    place(25, {1, 0.5f, 0}, 1.f);
    fight.run(0.1f);
    const float dealt = lost(foe);
    ASSERT_GT(dealt, 0.f);
    int healedCount = 0;
    // Which heroes get the heal is left open; their number and the amount are what is checked.
    for (HeroBattleToon* h : party)
        if (healed(h) > 0.f) {
            ++healedCount;
            EXPECT_NEAR(healed(h), 0.5f * dealt, 0.01f);
            EXPECT_TRUE(h->effectBehaviourPassive()->isEffectActivating(StatusEffectType::Health));
        }
    EXPECT_EQ(healedCount, 2) << "2.9 heroes are 2";
}

TEST_F(GameCoreSkillKinds, MirkoBuffsValueTwoHeroesWhenPlacedAndKnocksBack) {
    // Entry 2 sets how many heroes are buffed: 2 out of the three present.
    const HeroAsset* a = values({1.f, 0.25f, 2.f, 4.f});
    ownerWith(16, a);
    std::vector<HeroBattleToon*> party{owner, fight.hero(17, {-3, 0, 0}), fight.hero(20, {-2, 0, 0})};
    area<SkillMirko>(26, [](SkillMirko&) {});
    Enemy* foe = fight.enemy(16, {1, 0, 0});
    place(26, {1, 0.5f, 0}, 1.f);
    // Counted before any battle time has run, so the buffs can only come from placing the area.
    int buffed = 0;
    for (HeroBattleToon* h : party) buffed += h->effectBehaviourPassive()->isEffectActivating(StatusEffectType::AtkBuff);
    EXPECT_EQ(buffed, 2) << "on placing, before any hit";
    fight.run(0.1f);
    EXPECT_EQ(foe->spineAnimation->currentAnimation(), "knockback");
}

TEST_F(GameCoreSkillKinds, JorvikAndOceanusHealTheirOwnerByAShareOfTheDamage) {
    struct Row {
        const char* kind;
        int id;
        std::vector<float> v;
        float share;
    };
    // The share sits in entry 1 for the first kind and in entry 2 for the second, whose entry 1 is
    // 0, so reading the wrong entry there would heal nothing. A hit of 100 gives back 30 in the
    // first row and 40 in the second.
    for (const Row& r : {Row{"SkillJorvik", 27, {1.f, 0.3f}, 0.3f}, Row{"SkillOceanus", 28, {1.f, 0.f, 0.4f}, 0.4f}}) {
        SCOPED_TRACE(r.kind);
        const HeroAsset* a = values(r.v);
        ownerWith(17, a);
        hurt(owner);
        // An interval of 5 s is longer than the 1 s life, which keeps the pulsing kind to a single
        // hit.
        if (r.id == 27) area<SkillJorvik>(r.id, [](SkillJorvik&) {});
        else area<SkillOceanus>(r.id, [](SkillOceanus& e) { e.damageInterval = 5.f; });
        Enemy* foe = fight.enemy(16, {1, 0, 0});
        place(r.id, {1, 0.5f, 0}, 1.f);
        fight.run(0.1f);
        ASSERT_GT(lost(foe), 0.f);
        EXPECT_NEAR(healed(owner), r.share * lost(foe), 0.01f);
        // Moves this row's foe out of reach, so the next row's area meets only its own foe.
        foe->transform()->setPosition({50, 0, 0});
    }
}

TEST_F(GameCoreSkillKinds, ZappyAloneHasNoSideEffect) {
    const HeroAsset* a = values({1.f, 1.f, 0.5f});
    ownerWith(9, a); // only Zappy fights
    hurt(owner);
    area<SkillZappy>(29, [](SkillZappy&) {});
    Enemy* foe = fight.enemy(16, {1, 0, 0});
    place(29, {1, 0.5f, 0}, 1.f);
    fight.run(0.1f);
    EXPECT_GT(lost(foe), 0.f);
    EXPECT_EQ(healed(owner), 0.f);
    EXPECT_EQ(fight.pooler->poolCount(), 1u) << "no heal burst pulled";
}

// A heal's listener that drops a hero from the fight mid-hit: that hit still heals everyone it
// started with, and the next hit reads the changed fight.
TEST_F(GameCoreSkillKinds, ZappyHealsTheHeroesAHitStartedWithAndTheNextHitSeesTheChange) {
    struct DropOnFirstHeal : IEventListener<OnHeroUpdateHpEvent> {
        std::vector<std::shared_ptr<RHero>>* list = nullptr;
        std::shared_ptr<RHero> dropped;
        std::vector<const RHero*> heard;
        bool armed = false;
        void OnEvent(OnHeroUpdateHpEvent e) override {
            heard.push_back(e.hero);
            // Only the first heal after arming changes the list; clearing the flag before the
            // change keeps later heals in the same hit from dropping more heroes.
            if (!armed) return;
            armed = false;
            // The pointer is copied before the entry is popped, which keeps the hero alive for the
            // address and count checks that follow.
            dropped = list->back();
            list->pop_back();
            list->shrink_to_fit(); // the fight's list moves: a hit walking it would read freed room
        }
        bool healed(const HeroBattleToon* h) const { return std::ranges::count(heard, h->rHero()) > 0; }
    };
    const HeroAsset* a = values({1.f, 1.f, 0.5f});
    ownerWith(9, a);
    // The order matters: the last hero added is at the list's back and so is the one dropped,
    // which the test expects to be allies[2].
    const std::vector<HeroBattleToon*> allies{fight.hero(17, {-3, 0, 0}), fight.hero(20, {-2, 0, 0}), fight.hero(18, {-5, 0, 0})};
    area<SkillZappy>(29, [](SkillZappy&) {});
    DropOnFirstHeal drop;
    drop.list = &fight.battle->listHero;
    // Done before the listener is registered, so these losses do not end up in heard.
    for (HeroBattleToon* h : allies) hurt(h);
    EventListenerExtensions::StartEventListener<OnHeroUpdateHpEvent>(&drop);
    drop.armed = true;
    Enemy* foe = fight.enemy(16, {1, 0, 0});
    place(29, {1, 0.5f, 0}, 1.f);
    fight.run(0.1f);
    ASSERT_GT(lost(foe), 0.f);
    ASSERT_FALSE(drop.armed) << "the listener dropped a hero during the hit";
    ASSERT_EQ(drop.dropped.get(), allies[2]->rHero());
    for (HeroBattleToon* h : allies) EXPECT_TRUE(drop.healed(h)) << "healed in the hit it was dropped from";
    EXPECT_EQ(drop.dropped.use_count(), 1) << "the hit holds no hero past its end";

    // Without this the first hit's entries would still count allies[2] as healed.
    drop.heard.clear();
    foe->transform()->setPosition({50, 0, 0});
    Enemy* second = fight.enemy(16, {3, 0, 0});
    place(29, {3, 0.5f, 0}, 1.f);
    fight.run(0.1f);
    ASSERT_GT(lost(second), 0.f);
    EXPECT_TRUE(drop.healed(allies[0]));
    EXPECT_TRUE(drop.healed(allies[1]));
    EXPECT_FALSE(drop.healed(allies[2])) << "the next hit heals only those still fighting";
    EventListenerExtensions::StopEventListener<OnHeroUpdateHpEvent>(&drop);
}

} // namespace
