/*
 * Plays real fights started from the stage 1 board and checks that they repeat exactly for a seed,
 * follow the game speed and can be won against the final boss. Each test goes through
 * FightOnBoard, which builds the world and the hero team, and then steps it at 60 frames a second.
 */
#include <gtest/gtest.h>

#include "Game/Core/CharacterSpineModel.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "tests/game/Game/Core/FightOnBoard.h"

#include <iostream>

using namespace Keldo;
using Keldo::Testing::FightOnBoard;

namespace {

constexpr float kDt = FightOnBoard::kDt;

// A run that could not start leaves this at its defaults, with 0 frames.
struct FightRecord {
    std::vector<float> trace; // every frame: each fighter's hp and x
    std::vector<float> heroHpAfter;
    int frames = 0;
    bool won = false;
    bool backOnBoard = false;
};

// Plays an elite fight from the board to its end with the given seed.
FightRecord playElite(uint64_t seed) {
    FightRecord r;
    FightOnBoard run(seed);
    if (!run.ready()) return r;
    GcBattle* battle = run.startFight(101);
    if (!battle) return r;
    // The frame limit equals 120 s of steps and ends the loop if the fight never does.
    while (!battle->isEnd() && r.frames < 120 * 60) {
        run.world.step(kDt);
        ++r.frames;
        for (const auto& h : battle->listHero) {
            r.trace.push_back(h->hp());
            if (HeroBattleToon* f = h->heroBattleToon()) r.trace.push_back(f->gameObject()->transform()->position().x);
        }
        if (EnemyManager* m = EnemyManager::instance())
            for (Enemy* e : m->listEnemy()) {
                r.trace.push_back(e->hp());
                // Enemies add their y here, where heroes add their x.
                r.trace.push_back(e->gameObject()->transform()->position().y);
            }
    }
    // Read before the world moves on, because the fight scene is unloaded during the next seconds
    // and the battle may go with it.
    r.won = !battle->listHero.empty();
    run.world.advance(3.0, kDt);
    r.backOnBoard = run.fightScene() == nullptr;
    for (const auto& h : run.player->listHero) r.heroHpAfter.push_back(h->hp());
    return r;
}

TEST(GameCoreFightFromBoard, SameSeedSameFightSameResult) {
    const FightRecord a = playElite(77);
    const FightRecord b = playElite(77);
    // Without this, two runs that both failed to start would compare as equal.
    ASSERT_GT(a.frames, 60) << "the fight took place";
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.won, b.won);
    EXPECT_EQ(a.backOnBoard, b.backOnBoard);
    EXPECT_EQ(a.heroHpAfter, b.heroHpAfter) << "the hp carried back to the board";
    // The floats are compared exactly: any drift between the runs counts as a difference.
    EXPECT_TRUE(a.trace == b.trace) << "every fighter's hp and place, frame by frame";
    const FightRecord other = playElite(78);
    EXPECT_FALSE(other.trace == a.trace) << "the seed decides the draws (minions and their places)";
}

// Game speed 2 reaches every fighter in the frame it is set, and their game delta doubles with it.
TEST(GameCoreFightFromBoard, AGameSpeedChangeReachesEveryFighterAtOnce) {
    FightOnBoard run;
    ASSERT_TRUE(run.ready());
    GcBattle* battle = run.startFight(101);
    ASSERT_NE(battle, nullptr);
    run.world.advance(0.2, kDt);
    std::vector<Character*> fighters;
    for (HeroBattleToon* h : run.heroFighters()) fighters.push_back(h);
    for (Enemy* e : EnemyManager::instance()->listEnemy()) fighters.push_back(e);
    // The six heroes of FightOnBoard's default team and two enemies.
    ASSERT_EQ(fighters.size(), 8u);
    BattleSession::setTimeScale(2.f);
    // No step lies between the change and these checks, so the speed must be pushed to the
    // fighters and not picked up in their next frame.
    for (Character* f : fighters) {
        EXPECT_FLOAT_EQ(f->spineAnimation->timeScale(), 2.f) << f->gameObject()->name();
        EXPECT_FLOAT_EQ(f->speed(), Character::kWalkSpeed) << "the game delta carries the speed, not the walk";
    }
    run.world.step(kDt);
    EXPECT_FLOAT_EQ(run.gc->deltaTime(), 2.f * kDt);
    BattleSession::setTimeScale(1.f);
    for (Character* f : fighters) EXPECT_FLOAT_EQ(f->spineAnimation->timeScale(), 1.f);
}

// Six three-star heroes meet the stage's final boss (level 4 on the last round: 7,000 hp, 103.5
// attack) and its minions. Without skills their strikes alone deal about 345 per second.
TEST(GameCoreFightFromBoard, StageOneFinalBossFallsToSixThreeStarHeroes) {
    FightOnBoard run(1234, true);
    ASSERT_TRUE(run.ready());
    GcBattle* battle = run.startFight(1001);
    ASSERT_NE(battle, nullptr);
    Enemy* boss = battle->mainEnemy();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->level(), 4) << "round 3 reached plus map 1";
    EXPECT_FLOAT_EQ(boss->maxHp(), 7000.f);
    EXPECT_FLOAT_EQ(boss->attackPower(), 103.5f);
    // Game time, taken once the fight has begun, so loading is not counted.
    const float start = run.gc->time();
    // Waits for the result of the whole run, which this last-round boss fight decides.
    for (int i = 0; i < 120 * 60 && run.gc->gameResult() == GameResult::None; ++i) run.world.step(kDt);
    const float took = run.gc->time() - start;
    std::cout << "final boss: " << took << " game s, " << run.player->listHero.size() << " heroes\n";
    EXPECT_EQ(run.gc->gameResult(), GameResult::Win);
    // At about 345 damage per second, 7,000 hp last some 20 s, so the limit leaves wide room for
    // walking and lost heroes.
    EXPECT_LT(took, 60.f) << "well inside the 120 s limit";
}

} // namespace
