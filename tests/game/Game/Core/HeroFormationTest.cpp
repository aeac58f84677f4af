#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <vector>

#include "Game/Core/CharacterSpineModel.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/game/Game/Core/FightOnBoard.h"

using namespace Keldo;
using Keldo::Testing::FightOnBoard;

namespace {

constexpr float kDt = FightOnBoard::kDt;

// The rectangle of a hero's figure as the camera draws it, in screen pixels.
Engine::Rect figureRect(const HeroBattleToon* hero, const Engine::Camera* camera) {
    auto* skeleton = hero->gameObject()->getComponentInChildren<Engine::SkeletonAnimation>(true);
    Engine::DrawList list;
    skeleton->render(list, camera);
    for (const Engine::DrawCommand& c : list.commands())
        if (c.kind == Engine::DrawCommand::Kind::Sprite && c.text == skeleton->picture) return c.rect;
    return {};
}

std::string describe(const std::vector<HeroBattleToon*>& heroes) {
    std::ostringstream out;
    for (const HeroBattleToon* h : heroes) {
        const Engine::Vec3 p = h->gameObject()->transform()->position();
        out << h->gameObject()->name() << " (" << p.x << "," << p.y << ") ";
    }
    return out.str();
}

// No two figures cover each other, and each is inside the camera's view.
void expectApartAndInView(const FightOnBoard& run, const char* when) {
    SCOPED_TRACE(when);
    const Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const std::vector<HeroBattleToon*> heroes = run.heroFighters();
    std::vector<Engine::Rect> rects;
    for (const HeroBattleToon* h : heroes) rects.push_back(figureRect(h, camera));
    for (size_t i = 0; i < rects.size(); ++i) {
        ASSERT_GT(rects[i].width, 0.f) << "a figure is drawn";
        EXPECT_GE(rects[i].x, 0.f) << heroes[i]->gameObject()->name() << " is on screen";
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(rects[i].overlaps(rects[j])) << heroes[i]->gameObject()->name() << " and "
                                                      << heroes[j]->gameObject()->name() << ": " << describe(heroes);
    }
}

// Parties of one to six heroes, of mixed ranges and of close fighters only, stand apart when the
// fight starts and all through the fight that follows, and every hero reaches a foe.
TEST(GameCoreHeroFormation, EveryPartyFromOneToSixHeroesStandsApart) {
    const std::vector<int> mixed{1, 2, 3, 4, 5, 6};  // ranges 2.0, 2.2, 6.0, 6.5, 5.5, 2.2
    const std::vector<int> close{1, 2, 6, 7, 11, 12}; // every one a close fighter
    struct Case {
        const std::vector<int>* ids;
        size_t count;
    };
    std::vector<Case> cases;
    for (size_t n = 1; n <= 6; ++n) cases.push_back({&mixed, n});
    for (size_t n = 2; n <= 6; n += 2) cases.push_back({&close, n});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << (c.ids == &close ? " close fighters" : " heroes"));
        FightOnBoard run(1234, false, 0);
        ASSERT_TRUE(run.ready());
        std::vector<std::shared_ptr<RHero>> team;
        for (size_t i = 0; i < c.count; ++i) {
            auto h = std::make_shared<RHero>();
            const HeroAsset* asset = nullptr;
            for (const HeroAsset& a : PersistenceAsset::instance().listHero)
                if (a.id == (*c.ids)[i]) asset = &a;
            ASSERT_NE(asset, nullptr);
            h->setData(run.player, asset, 3);
            team.push_back(h);
        }
        run.player->updateListHero(team);
        GcBattle* battle = run.startFight(101);
        ASSERT_NE(battle, nullptr);
        ASSERT_EQ(run.heroFighters().size(), c.count);
        expectApartAndInView(run, "placed");
        std::set<const HeroBattleToon*> struck;
        for (int i = 1; i <= 360; ++i) {
            for (const auto& h : battle->listHero) h->heroBattleToon()->setInvincible(true);
            for (const auto& e : battle->listEnemy)
                if (e) e->setInvincible(true);
            run.world.step(kDt);
            for (const HeroBattleToon* h : run.heroFighters())
                if (h->enemyTarget()) struck.insert(h);
            if (i % 5 == 0) expectApartAndInView(run, "closing in and fighting");
        }
        // Close fighters behind close fighters wait their turn; everyone else reaches a foe.
        EXPECT_GE(struck.size(), c.ids == &close ? (c.count + 1) / 2 : c.count);
    }
}

} // namespace

namespace {

// The rectangle of any fighter's figure as the camera draws it.
Engine::Rect fighterFigure(const Engine::GameObject* fighter, const Engine::Camera* camera) {
    auto* skeleton = fighter->getComponentInChildren<Engine::SkeletonAnimation>(true);
    Engine::DrawList list;
    skeleton->render(list, camera);
    for (const Engine::DrawCommand& c : list.commands())
        if (c.kind == Engine::DrawCommand::Kind::Sprite && c.text == skeleton->picture) return c.rect;
    return {};
}

// A wave of minions, an elite with its minions and a boss with its minions face parties of one,
// three and six heroes: no enemy's figure covers another's, none walks past the party and off
// the screen, and each row of the party has an enemy to fight.
TEST(GameCoreHeroFormation, EnemiesStandApartAndEachReachesAHero) {
    const std::vector<int> mixed{1, 2, 3, 4, 5, 6};
    for (const int enemyId : {0, 101, 1001})
        for (const size_t count : {size_t(1), size_t(3), size_t(6)}) {
            SCOPED_TRACE(testing::Message() << "enemy " << enemyId << ", " << count << " heroes");
            FightOnBoard run(1234, false, 0);
            ASSERT_TRUE(run.ready());
            std::vector<std::shared_ptr<RHero>> team;
            for (size_t i = 0; i < count; ++i) {
                auto h = std::make_shared<RHero>();
                for (const HeroAsset& a : PersistenceAsset::instance().listHero)
                    if (a.id == mixed[i]) h->setData(run.player, &a, 3);
                team.push_back(h);
            }
            run.player->updateListHero(team);
            GcBattle* battle = run.startFight(enemyId);
            ASSERT_NE(battle, nullptr);
            std::set<const Enemy*> engaged;
            size_t most = 0;
            for (int i = 1; i <= 400; ++i) {
                for (const auto& h : battle->listHero) h->heroBattleToon()->setInvincible(true);
                for (const auto& e : battle->listEnemy)
                    if (e) e->setInvincible(true);
                run.world.step(kDt);
                std::vector<const Enemy*> enemies;
                for (const auto& e : battle->listEnemy)
                    if (e && e->isAlive()) enemies.push_back(e.get());
                most = std::max(most, enemies.size());
                for (const Enemy* e : enemies)
                    if (const CharacterSpineModel* m = e->spineAnimation.get())
                        if (m->isCurrent(m->animAttack) || m->isCurrent(m->animAttack2) || m->isAnimatingSkill()) engaged.insert(e);
                if (i % 5 != 0) continue;
                const Engine::Camera* camera = Engine::Camera::main();
                ASSERT_NE(camera, nullptr);
                const Engine::Rect view = camera->worldView();
                const float rear = battle->findHeroAtMostLeft()->gameObject()->transform()->position().x;
                std::vector<Engine::Rect> rects;
                for (const Enemy* e : enemies) {
                    rects.push_back(fighterFigure(e->gameObject(), camera));
                    EXPECT_GT(e->gameObject()->transform()->position().x, std::max(rear, view.x) - 0.5f)
                        << e->gameObject()->name() << " stays by the party, on screen";
                }
                for (size_t a = 0; a < rects.size(); ++a)
                    for (size_t b = a + 1; b < rects.size(); ++b)
                        EXPECT_FALSE(rects[a].overlaps(rects[b])) << enemies[a]->gameObject()->name() << " and "
                                                                  << enemies[b]->gameObject()->name() << " at step " << i;
            }
            EXPECT_GE(most, size_t(enemyId == 1001 ? 1 : 2)) << "the fight had its enemies";
            // The enemies of each row reach a hero, one at a time (the others of its row wait behind
            // it or shoot from there); a row out of the party's reach takes no minion.
            const size_t rows = count == 6 ? 3 : 2;
            EXPECT_GE(engaged.size(), std::min(most, rows)) << "each row's enemy reaches a hero";
        }
}

} // namespace
