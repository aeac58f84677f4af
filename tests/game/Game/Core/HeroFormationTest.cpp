#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <vector>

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
