#pragma once
#include <memory>
#include <string>
#include <vector>

#include "AssetData/EnemyAsset.h"
#include "AssetData/HeroAsset.h"
#include "AssetData/PersistenceAsset.h"
#include "Game/Core/Enemys/Enemy.h"
#include "Game/Core/GcBattle.h"
#include "Game/Core/Heroes/HeroBattleToon.h"
#include "Game/Core/PlayerMain.h"
#include "Game/Core/ProjectilePooler.h"
#include "Game/Core/RHero.h"
#include "Helper/BattleSession.h"
#include "Templates/FighterTemplates.h"
#include "Templates/PoolerTemplates.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "Game/Core/FighterTags.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "tests/game/Game/Core/TestRunClock.h"

namespace Keldo::Testing {

// The run clock of a small fight: each frame it ticks the projectiles on its list, then the
// fighters (their effects and skill charge), as the run controller does.
class FightClock : public TestRunClock {
public:
    std::vector<Engine::Ref<Character>> fighters;
    void update(float dt) override {
        TestRunClock::update(dt);
        if (isPaused()) return;
        for (const auto& f : fighters)
            if (Character* c = f.get(); c && c->isActiveAndEnabled()) c->onGameFrame();
    }
};

// A fight on the real hero, enemy and projectile templates, with no battle loop: fighters are
// bound to their data and stand where they are put until a test makes them act. The fight
// controller lists them as a fight would, and the projectile pooler is in place.
class SmallFight {
public:
    static constexpr float kDt = 1.f / 60.f;

    SmallFight() {
        world.create("Startup")->addComponent<InitScript>();
        world.step();
        registerPoolerTemplates();
        registerFighterTemplates();
        clock = world.create("RunClock")->addComponent<FightClock>();
        BattleSession::setTimeGetter([c = clock] { return float(c->now()); }, [c = clock] { return c->deltaTime(); });
        player = world.create("Player")->addComponent<PlayerMain>();
        battle = world.create("GcBattle")->addComponent<GcBattle>();
        pooler = world.create("ProjectilePooler")->addComponent<ProjectilePooler>();
        world.step();
    }
    ~SmallFight() { BattleSession::setTimeGetter([] { return 0.f; }, [] { return 0.f; }); }

    static const HeroAsset* heroAsset(int id) {
        for (const HeroAsset& h : PersistenceAsset::instance().listHero)
            if (h.id == id) return &h;
        return nullptr;
    }
    static const EnemyAsset* enemyAsset(int id) {
        for (const EnemyAsset& e : PersistenceAsset::instance().listEnemy)
            if (e.id == id) return &e;
        return nullptr;
    }

    // `asset` replaces the hero's data (a test's own skill values) on the template of `id`;
    // `fights`: its battle loop runs.
    HeroBattleToon* hero(int id, Engine::Vec3 at, const HeroAsset* asset = nullptr, bool fights = false) {
        auto h = std::make_shared<RHero>();
        h->setData(player, asset ? asset : heroAsset(id), 1);
        Engine::GameObject* go = Engine::Templates::instantiate(AssetLoader::pathHeroPrefab(id));
        go->transform()->setPosition(at);
        auto* fighter = go->getComponent<HeroBattleToon>();
        fighter->setData(h.get());
        h->setDataBattle(fighter);
        if (!fights) fighter->stopAllSequences();
        battle->listHero.push_back(h);
        clock->fighters.emplace_back(fighter);
        return fighter;
    }

    // `fights`: its battle loop runs (it walks, targets and strikes or shoots).
    Enemy* enemy(int id, Engine::Vec3 at, bool fights = false) {
        Engine::GameObject* go = Engine::Templates::instantiate(AssetLoader::pathPrefabEnemy(id));
        go->transform()->setPosition(at);
        auto* e = go->getComponent<Enemy>();
        e->setLevel(1)->setData(player, enemyAsset(id));
        if (!fights) e->stopAllSequences();
        battle->listEnemy.emplace_back(e);
        clock->fighters.emplace_back(e);
        return e;
    }

    void run(float seconds) { world.steps(int(seconds / kDt + 0.5f), kDt); }
    float now() const { return float(clock->now()); }

    Engine::Testing::TestWorld world;
    FightClock* clock = nullptr;
    PlayerMain* player = nullptr;
    GcBattle* battle = nullptr;
    ProjectilePooler* pooler = nullptr;
};

// Throw-away templates under a hero's skill paths, gone with the test.
class FixtureTemplates {
public:
    template <typename T, typename Setup>
    void add(int heroId, int id, Setup setup, float radius = 0.2f) {
        const std::string path = "Explosion/" + std::string(FighterTags::kHero) + "/" + std::to_string(heroId) + "/" +
                                 std::to_string(id);
        Engine::Templates::registerTemplate(path, [path, setup, radius] {
            auto root = Engine::GameObject::make(path);
            auto* body = root->addComponent<Engine::CircleCollider2D>();
            body->setTrigger(true);
            body->setRadius(radius);
            T* p = root->addComponent<T>();
            auto picture = Engine::GameObject::make("Picture");
            p->scaler = Engine::Ref<Engine::Transform>(picture->transform());
            Engine::GameObject::attach(std::move(picture), root->transform());
            setup(*p, *body);
            return root;
        });
        paths_.push_back(path);
    }
    ~FixtureTemplates() {
        for (const auto& p : paths_) Engine::Templates::unregisterTemplate(p);
    }

private:
    std::vector<std::string> paths_;
};

} // namespace Keldo::Testing
