#include <gtest/gtest.h>

#include "Game/Core/CharacterSpineModel.h"
#include "Game/Core/IngameResourceHolder.h"
#include "Game/Core/SkillRunner.h"
#include "Popup/PopupBattleBossWorld.h"
#include "Popup/PopupBattleVictory.h"
#include "Popup/PopupMecenaryRevival.h"
#include "Popup/PopupPowerWheel.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Transform.h"
#include "AssetData/StageAsset.h"
#include "tests/game/EventCounter.h"
#include "tests/game/Game/Core/FightOnBoard.h"

#include <cmath>
#include <set>

using namespace Keldo;
using Keldo::Testing::FightOnBoard;

namespace {

constexpr float kDt = FightOnBoard::kDt;

std::string popupName(Popup* p) {
    if (dynamic_cast<PopupBattleVictory*>(p)) return "victory";
    if (dynamic_cast<PopupMecenaryRevival*>(p)) return "revival";
    if (dynamic_cast<PopupPowerWheel*>(p)) return "wheel";
    return p ? p->gameObject()->name() : "";
}

// Closes what the run's popup queue shows, one after the other, and names them in order.
std::vector<std::string> drainQueue(FightOnBoard& run, std::vector<std::set<int>>* revived = nullptr) {
    std::vector<std::string> shown;
    for (int guard = 0; guard < 20; ++guard) {
        run.world.advance(0.5, kDt);
        MetaPopupQueueIngame* q = MetaPopupQueueIngame::instance();
        Popup* p = q ? q->currentPopup() : nullptr;
        if (!p || !p->gameObject()->activeInHierarchy()) break;
        shown.push_back(popupName(p));
        if (auto* r = dynamic_cast<PopupMecenaryRevival*>(p); r && revived) {
            std::set<int> ids;
            for (const auto& h : r->listHero) ids.insert(h->heroAsset->id);
            revived->push_back(ids);
        }
        p->close();
        run.world.advance(0.6, kDt);
    }
    return shown;
}

std::set<int> heroIds(const std::vector<std::shared_ptr<RHero>>& heroes) {
    std::set<int> ids;
    for (const auto& h : heroes) ids.insert(h->heroAsset->id);
    return ids;
}

int sortingOrderOf(const Engine::Component* fighter) {
    return fighter->gameObject()->getComponentInChildren<Engine::SkeletonAnimation>(true)->sortingOrder();
}

// Heroes 1 to 6 of the data: ranges 2.0, 2.2, 6.0, 6.5, 5.5, 2.2, listed longest range first.
// The three shortest stand in the front column, the others a column gap behind; each column's
// shortest takes the middle row (the elite's body height), the next the row above, the last the
// row below. Lower rows are drawn over higher ones.
TEST(GameCoreGcBattle, SetUpPlacesHeroesByRangeInTwoColumnsOverTheHiddenBoard) {
    FightOnBoard run;
    ASSERT_TRUE(run.ready());
    GcBattle* battle = run.startFight(101);
    ASSERT_NE(battle, nullptr);
    struct Place {
        int id;
        float x, y;
        int order;
    };
    const std::vector<Place> expected{{4, 0.85f, -1.15f, 21}, {3, 0.85f, 3.15f, -1}, {5, 0.85f, 1.0f, 10},
                                      {2, 3.6f, -1.15f, 21},  {6, 3.6f, 3.15f, -1},  {1, 3.6f, 1.0f, 10}};
    ASSERT_EQ(battle->listHero.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        const RHero& hero = *battle->listHero[i];
        EXPECT_EQ(hero.heroAsset->id, expected[i].id);
        const HeroBattleToon* f = hero.heroBattleToon();
        ASSERT_NE(f, nullptr);
        const Engine::Vec3 p = f->gameObject()->transform()->localPosition();
        EXPECT_NEAR(p.x, expected[i].x, 1e-4f);
        EXPECT_NEAR(p.y, expected[i].y, 1e-4f);
        EXPECT_EQ(sortingOrderOf(f), expected[i].order);
    }
    // The elite stands at the container's y + 0.5, its order -round(5 y).
    Enemy* main = battle->mainEnemy();
    ASSERT_NE(main, nullptr);
    const float y = main->gameObject()->transform()->position().y;
    EXPECT_NEAR(y, battle->enemyContainer->position().y + 0.5f, 1e-4f);
    EXPECT_EQ(sortingOrderOf(main), -int(std::nearbyint(5.f * y)));
    EXPECT_EQ(battle->listEnemy.size(), 2u) << "the elite and its first minion";

    EXPECT_EQ(Engine::SceneManager::activeScene(), run.fightScene()) << "the battle scene is the active one";
    Engine::Scene* board = Engine::SceneManager::getSceneByName(SceneSwitcher::kSceneBoard);
    ASSERT_NE(board, nullptr);
    const IngameResourceHolder* holder = IngameResourceHolder::instance();
    ASSERT_TRUE(holder && !holder->rootName.empty());
    for (const std::string& name : holder->rootName) {
        Engine::GameObject* root = board->findRoot(name);
        ASSERT_NE(root, nullptr) << name;
        EXPECT_FALSE(root->activeSelf()) << name << " is hidden during the fight";
    }
}

// A won fight hands back to the board 1 game s after the last death: the battle scene goes, the
// fallen leave the run and the queue shows victory, then revival only if heroes fell, then the
// power wheel only for an elite or a boss.
TEST(GameCoreGcBattle, WonFightFadesBackDropsTheFallenAndQueuesItsPopups) {
    struct Case {
        int enemyId;
        int fallen;
        std::vector<std::string> popups;
    } cases[] = {
        {0, 0, {"victory"}},
        {0, 1, {"victory", "revival"}},
        {101, 2, {"victory", "revival", "wheel"}},
        {101, 0, {"victory", "wheel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.enemyId << ", fallen " << c.fallen);
        FightOnBoard run;
        ASSERT_TRUE(run.ready());
        int callbacks = 0;
        GcBattle* battle = run.startFight(c.enemyId, false, [&callbacks] { ++callbacks; });
        ASSERT_NE(battle, nullptr);
        std::set<int> fallen;
        for (int i = 0; i < c.fallen; ++i) {
            HeroBattleToon* f = run.heroFighters()[size_t(i)];
            fallen.insert(f->heroAsset()->id);
            FightOnBoard::kill(f);
        }
        if (c.enemyId == 0) {
            // A wave spawns until four stand at once; then every one of them falls.
            ASSERT_TRUE(run.world.stepUntil([&] { return battle->listEnemy.size() >= 4; }));
            while (!battle->listEnemy.empty()) FightOnBoard::kill(battle->listEnemy.front().get());
        } else {
            FightOnBoard::kill(battle->mainEnemy());
        }
        ASSERT_TRUE(run.world.stepUntil([&] { return battle->isEnd(); }));
        EXPECT_NE(run.fightScene(), nullptr) << "the outcome waits 1 game s";
        run.world.advance(0.9, kDt);
        EXPECT_NE(run.fightScene(), nullptr);
        run.world.advance(1.0, kDt); // the outcome, then the fade in and its hold
        EXPECT_EQ(run.fightScene(), nullptr) << "the battle scene is unloaded";
        EXPECT_EQ(Engine::SceneManager::activeScene(), Engine::SceneManager::getSceneByName(SceneSwitcher::kSceneBoard));
        std::set<int> kept = heroIds(run.player->listHero);
        EXPECT_EQ(kept.size(), 6u - size_t(c.fallen));
        for (int id : fallen) EXPECT_EQ(kept.count(id), 0u) << "hero " << id << " fell and left the run";
        std::vector<std::set<int>> revived;
        EXPECT_EQ(drainQueue(run, &revived), c.popups);
        if (c.fallen > 0) {
            ASSERT_EQ(revived.size(), 1u);
            EXPECT_EQ(revived[0], fallen) << "the revival offers the fallen";
        }
        run.world.advance(3.0, kDt); // the payout's coins and then its diamonds land
        EXPECT_EQ(callbacks, 1) << "the victory popup runs the fight's callback";
        EXPECT_EQ(run.gc->gameResult(), GameResult::None);
    }
}

// The last round's boss ends the run with the fight's result, with no scene switch or popup.
TEST(GameCoreGcBattle, FinalBossEndsTheRunWithItsResult) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win);
        FightOnBoard run(1234, true);
        ASSERT_TRUE(run.ready());
        ASSERT_TRUE(run.map->isLastRound());
        GcBattle* battle = run.startFight(1001);
        ASSERT_NE(battle, nullptr);
        if (win) FightOnBoard::kill(battle->mainEnemy());
        else run.killAllHeroes();
        ASSERT_TRUE(run.world.stepUntil([&] { return battle->isEnd(); }));
        run.world.advance(0.9, kDt);
        EXPECT_EQ(run.gc->gameResult(), GameResult::None) << "1 game s after the decision";
        run.world.advance(0.2, kDt);
        EXPECT_EQ(run.gc->gameResult(), win ? GameResult::Win : GameResult::Lose);
        run.world.advance(2.0, kDt);
        EXPECT_NE(run.fightScene(), nullptr) << "no switch back to the board";
        EXPECT_EQ(heroIds(run.player->listHero).size(), 6u) << "nobody is dropped";
        MetaPopupQueueIngame* q = MetaPopupQueueIngame::instance();
        Popup* p = q ? q->currentPopup() : nullptr;
        EXPECT_TRUE(!p || !dynamic_cast<PopupBattleVictory*>(p)) << "no victory popup";
    }
}

TEST(GameCoreGcBattle, LostFightEndsTheRunAndLeavesTheBattleScene) {
    FightOnBoard run;
    ASSERT_TRUE(run.ready());
    GcBattle* battle = run.startFight(101);
    ASSERT_NE(battle, nullptr);
    run.killAllHeroes();
    ASSERT_TRUE(run.world.stepUntil([&] { return battle->isEnd(); }));
    Keldo::Testing::EventCounter<SpawnEnemy> spawned;
    run.world.advance(1.1, kDt);
    EXPECT_EQ(run.gc->gameResult(), GameResult::Lose);
    EXPECT_NE(run.fightScene(), nullptr) << "the battle scene stays under the result";
    for (const auto& e : battle->listEnemy) EXPECT_EQ(e->spineAnimation->currentAnimation(), "win");
    run.world.advance(15.0, kDt);
    EXPECT_EQ(spawned.heard, 0) << "a decided fight spawns no more minions";
}

// A round that lists no minion: the elite fights alone, and the data check's warning is logged.
TEST(GameCoreGcBattle, ARoundWithoutMinionsFightsItsMainEnemyAlone) {
    FightOnBoard run;
    ASSERT_TRUE(run.ready());
    auto* round = const_cast<RoundAsset*>(run.gc->roundAsset());
    ASSERT_NE(round, nullptr);
    struct Restore {
        RoundAsset* round;
        std::vector<int> minions;
        ~Restore() { round->listMinion = minions; }
    } restore{round, round->listMinion};
    round->listMinion.clear();
    Keldo::Testing::EventCounter<SpawnEnemy> spawned;
    GcBattle* battle = run.startFight(101);
    ASSERT_NE(battle, nullptr);
    ASSERT_EQ(battle->listEnemy.size(), 1u);
    EXPECT_EQ(battle->listEnemy.front().get(), battle->mainEnemy());
    EXPECT_TRUE(run.world.logged("lists no minion"));
    for (int i = 0; i < 60 && run.fightScene(); ++i) run.world.advance(1.0, kDt);
    EXPECT_EQ(run.fightScene(), nullptr) << "won against the elite alone";
    EXPECT_EQ(spawned.heard, 1) << "nobody but the main enemy";
}

// The boss-world fight: a loss hands the boss back to its popup with the hp it has left, kept as
// values that outlive the battle scene; the next try starts the boss there; a win keeps every
// hero, shows no victory popup and still spins the power wheel.
TEST(GameCoreGcBattle, BossWorldLossHandsTheBossBackWithItsHp) {
    FightOnBoard run;
    ASSERT_TRUE(run.ready());
    auto* popup = dynamic_cast<PopupBattleBossWorld*>(showPopupBattleBossWorld(*CanvasGlobal::instance(), 1002, {}));
    ASSERT_NE(popup, nullptr);
    GcBattle* battle = run.startFight(1002, true);
    ASSERT_NE(battle, nullptr);
    Enemy* boss = battle->mainEnemy();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(battle->listEnemy.size(), 1u) << "a battle event spawns no minions";
    const float maxHp = boss->maxHp();
    boss->takeDamage(nullptr, DamageCalc::make(double(maxHp) * 0.25, ElementType::None));
    run.killAllHeroes();
    ASSERT_TRUE(run.world.stepUntil([&] { return battle->isEnd(); }));
    const float left = boss->hp();
    EXPECT_LT(left, maxHp * 0.76f);
    run.world.advance(1.1, kDt);
    EXPECT_EQ(run.gc->gameResult(), GameResult::None) << "a lost boss-world fight does not end the run";
    ASSERT_TRUE(GcBattle::saveMainEnemy().has_value());
    EXPECT_EQ(GcBattle::saveMainEnemy()->id, 1002);
    EXPECT_FLOAT_EQ(GcBattle::saveMainEnemy()->hp, left);
    EXPECT_FLOAT_EQ(GcBattle::saveMainEnemy()->maxHp, maxHp);
    ASSERT_TRUE(popup->bossEnemy.has_value()) << "handed to the boss-world popup";
    EXPECT_FLOAT_EQ(popup->bossEnemy->hp, left);

    // The battle scene goes; what was kept as values stays, what was kept as Refs reads as gone.
    ASSERT_NE(run.player->listHero.front()->heroBattleToon(), nullptr);
    const SkillRunner runner(run.player->listHero.front()->heroBattleToon(), nullptr);
    Engine::SceneManager::unloadScene(SceneSwitcher::kSceneFight);
    run.world.advance(0.5, kDt);
    ASSERT_EQ(run.fightScene(), nullptr);
    EXPECT_FLOAT_EQ(popup->bossEnemy->hp, left);
    EXPECT_EQ(GcBattle::saveMainEnemy()->id, 1002);
    for (const auto& h : run.player->listHero) EXPECT_EQ(h->heroBattleToon(), nullptr);
    EXPECT_EQ(runner.fighter(), nullptr);

    // The heroes are back for the next try, which meets the boss with the hp it had left.
    for (const auto& h : run.player->listHero) h->setFullHp();
    battle = run.startFight(1002, true);
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->mainEnemy(), nullptr);
    EXPECT_FLOAT_EQ(battle->mainEnemy()->hp(), left);
    FightOnBoard::kill(battle->mainEnemy());
    ASSERT_TRUE(run.world.stepUntil([&] { return battle->isEnd(); }));
    run.world.advance(2.0, kDt);
    EXPECT_EQ(run.fightScene(), nullptr);
    EXPECT_FALSE(GcBattle::saveMainEnemy().has_value()) << "a won boss-world fight forgets the boss";
    EXPECT_EQ(heroIds(run.player->listHero).size(), 6u);
    EXPECT_EQ(drainQueue(run), std::vector<std::string>{"wheel"});
}

} // namespace
