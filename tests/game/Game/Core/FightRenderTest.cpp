/*
 * Builds small fights with SmallFight, runs them for set times and checks what would be seen,
 * either in a PNG rendered offscreen or in the active WorldText objects under a fighter. The
 * projectile test counts live projectiles before it samples the picture, as fighters alone would
 * also differ from the background. The marker tests apply effects of known length and look before
 * and after these run out. An old picture is removed before each render, so a leftover file cannot
 * pass for a new one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Game/Accessories/EffectBehaviourPassive.h"
#include "Game/Core/CharacterProjectileModel.h"
#include "engine/render/WorldText.h"
#include "engine/platform/Backend.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/Engine.h"
#include "tests/game/Game/Core/SmallFight.h"

using namespace Keldo;

namespace {

// A fight with bullets and bursts in flight, drawn offscreen: the picture holds the fighters and
// the projectiles in their elements' colours, not only the background.
TEST(GameCoreFightRender, BulletsInFlightAreDrawn) {
    Testing::SmallFight f;
    auto* cam = f.world.create("Main Camera")->addComponent<Engine::Camera>();
    cam->transform()->setPosition({0, 0, -10});
    cam->setOrthographicSize(8.f);
    std::vector<HeroBattleToon*> heroes;
    const int ids[] = {3, 4, 8, 9, 13, 1};
    // Heroes stand 0.6 apart in x, over three rows chosen by i % 3: i = 4 gives x -4 + 2.4 = -1.6
    // and y -1 + 0.35 = -0.65. The last one is at x -1, still left of the enemies, which start at
    // 2.5.
    for (int i = 0; i < 6; ++i) heroes.push_back(f.hero(ids[i], {-4.f + 0.6f * float(i), -1.f + 0.35f * float(i % 3), 0}, nullptr, true));
    for (Enemy* e : {f.enemy(1001, {3.f, -0.6f, 0}, true), f.enemy(6, {2.5f, 0.2f, 0}, true), f.enemy(10, {3.5f, 0.6f, 0}, true)})
        e->setInvincible(true);
    f.run(1.2f);
    heroes[1]->onSkillUsed();
    heroes[1]->onTriggerSpineEventSkill();
    heroes[3]->onSkillUsed();
    heroes[3]->onTriggerSpineEventSkill();
    f.run(0.25f);
    int flying = 0;
    // The false leaves out inactive objects, so projectiles resting in the pooler are not counted
    // as flying.
    for (auto* p : f.pooler->gameObject()->getComponentsInChildren<CharacterProjectileModel>(false)) flying += p != nullptr;
    EXPECT_GT(flying, 0);

    const std::string path = std::string(KELDO_BUILD_DIR) + "/fight_projectiles.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(Engine::renderToPng(f.world.engine().drawList(), path, 1080, 1920));
    Engine::ImageFile image;
    ASSERT_TRUE(Engine::readImageFile(path, image));
    // The corner pixel serves as the background colour, so nothing may be drawn there. At 1080 x
    // 1920, taking every 8th pixel both ways gives 135 * 240 = 32400 samples, of which more than
    // 200 must differ.
    const uint32_t background = image.pixel(5, 5);
    int drawn = 0;
    for (int y = 0; y < image.height; y += 8)
        for (int x = 0; x < image.width; x += 8) drawn += image.pixel(x, y) != background;
    EXPECT_GT(drawn, 200) << "fighters and projectiles on the picture";
}

// Poisoned, burning and stunned fighters carry their markers while the effects last, drawn over
// them in the fight's picture; the marker goes when its effect ends.
TEST(GameCoreFightRender, StatusMarkersShowOnTheFightersWhileTheirEffectsLast) {
    Testing::SmallFight f;
    auto* cam = f.world.create("Main Camera")->addComponent<Engine::Camera>();
    cam->transform()->setPosition({0, 0, -10});
    cam->setOrthographicSize(5.f);
    HeroBattleToon* hero = f.hero(3, {-2.f, 0, 0});
    Enemy* burning = f.enemy(6, {1.5f, 1.f, 0});
    Enemy* stunned = f.enemy(10, {0.5f, -2.f, 0});
    struct Row {
        Character* fighter;
        StatusEffectType kind;
        const char* word;
    };
    const Row rows[] = {{hero, StatusEffectType::Poison, "Poisoned"},
                        {burning, StatusEffectType::Burn, "Burning"},
                        {stunned, StatusEffectType::Stun, "Stunned"}};
    for (const Row& row : rows) {
        ASSERT_NE(row.fighter->effectBehaviourPassive(), nullptr);
        // The last argument is how long the effect lasts: at 0.2 s all three are still on, and 2.5
        // s later their 2 s are over.
        row.fighter->effectBehaviourPassive()->applyEffect(row.kind, 1.f, 2.f);
    }
    f.run(0.2f);
    auto shownWord = [](Character* fighter) {
        std::string out;
        for (auto* t : fighter->gameObject()->getComponentsInChildren<Engine::WorldText>(false))
            if (t->gameObject()->name() == "Word") out = t->text();
        return out;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.word);
        EXPECT_EQ(shownWord(row.fighter), row.word);
    }
    const std::string path = std::string(KELDO_BUILD_DIR) + "/fight_status_markers.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(Engine::renderToPng(f.world.engine().drawList(), path, 1080, 1920));

    f.run(2.5f);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.word);
        EXPECT_EQ(shownWord(row.fighter), "") << "the marker goes with its effect";
    }
}

} // namespace

namespace {

// Several markers side by side show no word; the one left when the others end shows its own, and
// an ended kind shows again when it is applied again.
TEST(GameCoreFightRender, MarkersLaidOutTogetherShowTheirWordOnlyWhenAlone) {
    Testing::SmallFight f;
    Enemy* foe = f.enemy(6, {1.5f, 1.f, 0});
    EffectBehaviourPassive* fx = foe->effectBehaviourPassive();
    ASSERT_NE(fx, nullptr);
    // Collects each active word instead of keeping the last, since the test has to tell none from
    // one and from two.
    auto shownWords = [&] {
        std::vector<std::string> out;
        for (auto* t : foe->gameObject()->getComponentsInChildren<Engine::WorldText>(false))
            if (t->gameObject()->name() == "Word") out.push_back(t->text());
        return out;
    };
    // The burn lasts 1 s and the stun 3 s, so at 1.2 s the stun is alone. The second burn starts
    // there and ends near 2.2 s; the last look, at about 2.5 s, still falls inside the stun.
    fx->applyEffect(StatusEffectType::Burn, 1.f, 1.f);
    fx->applyEffect(StatusEffectType::Stun, 1.f, 3.f);
    f.run(0.2f);
    EXPECT_EQ(shownWords(), std::vector<std::string>{}) << "two markers: no word";
    f.run(1.f);
    EXPECT_EQ(shownWords(), std::vector<std::string>{"Stunned"}) << "the burn ended: the stun stands alone";
    fx->applyEffect(StatusEffectType::Burn, 1.f, 1.f);
    f.run(0.1f);
    EXPECT_EQ(shownWords(), std::vector<std::string>{}) << "the burn is back beside it";
    f.run(1.2f);
    EXPECT_EQ(shownWords(), std::vector<std::string>{"Stunned"});
}

} // namespace
