/*
 * Drives whole fights through FightOnBoard in steps of kDt and checks what their fighters show: a
 * pause freezes them, pooled enemies turn to the heroes, a won boss fight hides the losers' HP
 * bars, and a bar drains from its right end. Each test builds its own run and steps it after
 * startFight. fightersOf gathers both sides into one list, which the pause test writes out as text
 * to compare frames and the bar test walks. The helpers reach the battle through singletons and
 * cope with those being null.
 */
#include <gtest/gtest.h>

#include "Game/Core/CharacterSpineModel.h"
#include "Game/Core/Enemys/EnemyManager.h"
#include "Game/Core/Enemys/EnemyRanged.h"
#include "Game/Core/ProgressBarContainer.h"
#include "Game/Core/UiBattle.h"
#include "ZorvFoundation/Ui/CanvasLocalBattle.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "tests/game/Game/Core/FightOnBoard.h"

#include <cmath>
#include <sstream>

using namespace Keldo;
using Keldo::Testing::FightOnBoard;

namespace {

constexpr float kDt = FightOnBoard::kDt;

// Heroes come first, then the enemies the manager lists; two journal lines can be equal only while
// this order holds. Without an EnemyManager the list has the heroes alone.
std::vector<Character*> fightersOf(FightOnBoard& run) {
    std::vector<Character*> out;
    for (HeroBattleToon* h : run.heroFighters()) out.push_back(h);
    if (EnemyManager* m = EnemyManager::instance())
        for (Enemy* e : m->listEnemy()) out.push_back(e);
    return out;
}

// A hero's hp is read from its RHero and counts as 0 when the fighter has none; other characters
// answer for themselves.
float hpOf(const Character* c) {
    if (const auto* h = dynamic_cast<const HeroBattleToon*>(c)) return h->rHero() ? h->rHero()->hp() : 0.f;
    return c->hp();
}

// One line per fighter: where it stands, its hp, what it plays and how far; then the countdown.
std::string journalLine(FightOnBoard& run) {
    // The stream's default of six significant digits applies, so a change from 1 to 1.0000001
    // would not alter the line.
    std::ostringstream out;
    for (Character* c : fightersOf(run)) {
        const Engine::Vec3 p = c->gameObject()->transform()->position();
        const Engine::SkeletonAnimation* s = c->spineAnimation ? c->spineAnimation->skeleton() : nullptr;
        const Engine::TrackEntry* e = s ? s->current(0) : nullptr;
        out << c->gameObject()->name() << " x " << p.x << " y " << p.y << " hp " << hpOf(c) << " "
            << (e ? e->animationName : "-") << " " << (e ? e->trackTime : 0.f) << "; ";
    }
    const UiBattle* hud = CanvasLocalBattle::instance() ? CanvasLocalBattle::instance()->getComponent<UiBattle>() : nullptr;
    out << "countdown " << (hud ? hud->durationLeft() : -1.f);
    return out.str();
}

// Looks at track 0 alone, with both ends of the window left out: an attack at 0.1 s counts, one at
// 0.3 s does not. The window has to stay wider than a step, or a swing could slip through between
// two frames.
bool someoneMidSwing(FightOnBoard& run) {
    for (Character* c : fightersOf(run)) {
        const CharacterSpineModel* m = c->spineAnimation.get();
        const Engine::SkeletonAnimation* s = m ? m->skeleton() : nullptr;
        const Engine::TrackEntry* e = s ? s->current(0) : nullptr;
        if (e && e->animationName == m->animAttack.animationName && e->trackTime > 0.05f && e->trackTime < 0.3f) return true;
    }
    return false;
}

// A pause taken while a strike is in the air: for 5 s nothing of the fight changes, frame by
// frame; after the resume it goes on from where it stood.
TEST(GameCoreFightPause, APausedRunFreezesItsFightFrameByFrame) {
    FightOnBoard run;
    ASSERT_TRUE(run.ready());
    GcBattle* battle = run.startFight(101);
    ASSERT_NE(battle, nullptr);
    int frames = 0;
    // The limit of 1800 frames makes a fight in which nobody swings fail the assert below instead
    // of looping on.
    while (!someoneMidSwing(run) && frames < 60 * 30) {
        run.world.step(kDt);
        ++frames;
    }
    ASSERT_TRUE(someoneMidSwing(run)) << "a fighter is in the middle of its swing";
    ASSERT_FALSE(battle->isEnd());

    run.gc->pause();
    run.world.step(kDt); // the frame of the pause itself may finish what it began
    // Taken before the pause's own frame, this reference could fail the first comparison on a
    // change that frame may still make.
    const std::string frozen = journalLine(run);
    const float clock = run.gc->time();
    for (int i = 0; i < int(5.f / kDt); ++i) {
        run.world.step(kDt);
        ASSERT_EQ(journalLine(run), frozen) << "paused frame " << i;
    }
    EXPECT_EQ(run.gc->time(), clock);

    run.gc->resume();
    run.world.advance(1.0, kDt);
    EXPECT_NE(journalLine(run), frozen) << "the fight goes on after the resume";
}

// A minion wave whose enemies all come back from their pools: each faces the nearest hero (to
// its left), and each ranged one's shot leaves from the muzzle on that side.
TEST(GameCoreFightFacing, PooledEnemiesFaceTheHeroesAndShootFromTheirFront) {
    FightOnBoard run;
    ASSERT_TRUE(run.ready());
    GcBattle* battle = run.startFight(101);
    ASSERT_NE(battle, nullptr);
    EnemyManager* manager = EnemyManager::instance();
    ASSERT_NE(manager, nullptr);
    // The wave is spawned under the main enemy's container, found two parents up, so the test
    // depends on that nesting.
    Engine::Transform* container = battle->mainEnemy()->gameObject()->transform()->parent()->parent();

    struct Row {
        int id;
        float x;
        bool ranged;
    };
    const std::vector<Row> wave{{1, 6.f, false}, {4, 7.f, true}, {6, 8.f, true}, {10, 6.5f, true}, {2, 7.5f, false}};
    // Each kind first lives once and dies turned to the right. A facing left over in the pooled
    // object would then show in its second life, which a newly made enemy could not reveal.
    for (const Row& r : wave) {
        Enemy* first = manager->spawnEnemy(run.player, 1, r.id, container, {r.x, 0, 0});
        ASSERT_NE(first, nullptr) << r.id;
        first->spineAnimation->faceRight(); // a life that ended facing away
        FightOnBoard::kill(first);
    }
    for (int i = 0; i < 240; ++i) run.world.step(kDt);
    for (const Row& r : wave) ASSERT_GE(manager->pooledCount(r.id), 1) << r.id << " is back in its pool";

    // Starting far to the left, the maximum ends on the rightmost hero; an enemy beyond it has
    // every hero on its left, whichever is nearest.
    float heroX = -1e9f;
    for (HeroBattleToon* h : run.heroFighters()) heroX = std::max(heroX, h->gameObject()->transform()->position().x);
    for (const Row& r : wave) {
        SCOPED_TRACE("enemy " + std::to_string(r.id));
        const int pooled = manager->pooledCount(r.id);
        Enemy* e = manager->spawnEnemy(run.player, 1, r.id, container, {r.x, 0, 0});
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(manager->pooledCount(r.id), pooled - 1) << "taken from the pool";
        const Engine::Transform* t = e->gameObject()->transform();
        ASSERT_LT(heroX, t->position().x);
        EXPECT_EQ(e->spineAnimation->currentFaceDirection(), FacingSide::Left);
        EXPECT_LT(t->localScale().x, 0.f) << "the art is flipped toward the heroes";
        auto* ranged = dynamic_cast<EnemyRanged*>(e);
        EXPECT_EQ(ranged != nullptr, r.ranged);
        if (ranged) {
            ASSERT_TRUE(ranged->spawnPoint);
            EXPECT_LT(ranged->spawnPoint->position().x, e->getCenterPoint().x) << "the muzzle is on its front";
        }
    }
}

} // namespace

namespace {

// Container and hpBar must both exist and be active in the hierarchy, so a false does not tell
// which of them is off.
bool barShown(const Character* c) {
    const ProgressBarContainer* bars = c->progressBar.get();
    return bars && bars->gameObject()->activeInHierarchy() && bars->hpBar && bars->hpBar->gameObject()->activeInHierarchy();
}

// A won boss fight: the heroes cheer with their bars, the minions left stand stunned without
// their HP bar, and a minion struck down with the boss plays its death and loses its bars.
TEST(GameCoreFightEnd, AWonBossFightHidesTheLosersBarsAndTheFallenDie) {
    FightOnBoard run(1234, true);
    ASSERT_TRUE(run.ready());
    GcBattle* battle = run.startFight(1001);
    ASSERT_NE(battle, nullptr);
    Enemy* boss = battle->mainEnemy();
    ASSERT_NE(boss, nullptr);
    Engine::Transform* container = boss->gameObject()->transform()->parent()->parent();
    Enemy* standing = EnemyManager::instance()->spawnEnemy(run.player, 1, 1, container, {6, 0, 0});
    Enemy* fallen = EnemyManager::instance()->spawnEnemy(run.player, 1, 2, container, {7, 0, 0});
    ASSERT_TRUE(standing && fallen);
    battle->listEnemy.emplace_back(standing);
    battle->listEnemy.emplace_back(fallen);
    run.world.step(kDt);
    for (Character* c : std::vector<Character*>{boss, standing, fallen}) EXPECT_TRUE(barShown(c)) << c->gameObject()->name();
    for (HeroBattleToon* h : run.heroFighters()) EXPECT_TRUE(barShown(h)) << h->gameObject()->name();

    standing->setInvincible(true);
    // The minion falls before the boss, so it is already dying when the boss's death decides the
    // fight, and the stun given to the losers must not replace its death animation. No frame is
    // stepped before the bar checks: the bars have to go with the kill itself.
    FightOnBoard::kill(fallen);
    FightOnBoard::kill(boss);
    EXPECT_FALSE(barShown(boss)) << "a fighter's bars go with its death";
    EXPECT_FALSE(barShown(fallen));
    for (int i = 0; i < 300 && !battle->isEnd(); ++i) run.world.step(kDt);
    ASSERT_TRUE(battle->isEnd());

    EXPECT_EQ(standing->spineAnimation->currentAnimation(), "stun");
    EXPECT_FALSE(barShown(standing)) << "the HP bar of a beaten enemy is hidden";
    EXPECT_TRUE(standing->progressBar->gameObject()->activeSelf());
    if (fallen->gameObject()->activeInHierarchy()) {
        EXPECT_EQ(fallen->spineAnimation->currentAnimation(), "die");
    }
    for (HeroBattleToon* h : run.heroFighters()) {
        EXPECT_EQ(h->spineAnimation->currentAnimation(), "win") << h->gameObject()->name();
        EXPECT_TRUE(barShown(h));
    }
}

} // namespace

namespace {

// Where a bar's sprite starts on screen, whatever way its figure faces.
float leftEdge(const Engine::SpriteRenderer* sprite) {
    // The sprite is taken as centred on its transform. One of width 2 at x 3 with scale -1.5
    // starts at 3 - 0.5 * 2 * 1.5 = 1.5; without the abs, a flipped figure would give 4.5, its
    // right edge.
    const Engine::Transform* t = sprite->gameObject()->transform();
    return t->position().x - 0.5f * sprite->size().x * std::abs(t->lossyScale().x);
}

// Every fighter's HP bar, hero or enemy, facing either way, keeps its left end and drains from the right.
TEST(GameCoreFightFacing, EveryHpBarDrainsFromTheRight) {
    FightOnBoard run;
    ASSERT_TRUE(run.ready());
    GcBattle* battle = run.startFight(101);
    ASSERT_NE(battle, nullptr);
    run.world.step(kDt);
    std::vector<Character*> fighters = fightersOf(run);
    ASSERT_GE(fighters.size(), 2u);
    bool sawFlipped = false;
    for (Character* c : fighters) {
        SCOPED_TRACE(c->gameObject()->name());
        ProgressBarNonCanvasSliced* bar = c->progressBar ? c->progressBar->hpBar.get() : nullptr;
        ASSERT_NE(bar, nullptr);
        for (bool flipped : {false, true}) {
            // Here flipped means facing away from initFaceDirection. The inner comparison is true
            // while the figure has its initial facing, so a match with flipped means it must turn:
            // true == true turns a figure still at its initial side, false == true leaves it
            // there.
            if (flipped == (c->spineAnimation->currentFaceDirection() == c->spineAnimation->initFaceDirection)) {
                if (c->spineAnimation->currentFaceDirection() == FacingSide::Left) c->spineAnimation->faceRight();
                else c->spineAnimation->faceLeft();
            }
            sawFlipped = sawFlipped || c->gameObject()->transform()->lossyScale().x < 0;
            bar->setValue(0.5f);
            run.world.step(kDt);
            // Set again because the step may have put the fighter's real hp back into the bar, and
            // the checks below need exactly half.
            bar->setValue(0.5f);
            const Engine::SpriteRenderer* back = bar->background.get();
            const Engine::SpriteRenderer* fill = bar->fill.get();
            EXPECT_NEAR(leftEdge(fill), leftEdge(back) + bar->fillWidthPadding, 0.01f) << (flipped ? "flipped" : "unflipped");
            EXPECT_LT(fill->gameObject()->transform()->position().x, back->gameObject()->transform()->position().x)
                << "half a bar sits on its left half";
        }
    }
    EXPECT_TRUE(sawFlipped);
}

} // namespace
