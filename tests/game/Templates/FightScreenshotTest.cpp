/*
 * Renders fights offscreen and checks what they show: the HUD of a running fight, names that stay
 * readable, and HP and skill bars over their fighters. The fixture sets the heroes and starts a
 * fight, the world is stepped until the wanted state is reached, and then the frame's draw list
 * goes to a PNG. Some checks read the draw list or the scene, others read pixels back from the
 * saved file, so rendering has to succeed before those. The pictures go into a screenshots folder
 * under the build directory.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <array>
#include <filesystem>

#include "engine/core/DesignSize.h"
#include <set>

#include "engine/platform/Backend.h"
#include "engine/render/WorldText.h"
#include "engine/render/FloatingNumber.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "Game/Core/Enemys/Enemy.h"
#include "Game/Core/Heroes/HeroBattleToon.h"
#include "Game/Core/Enemys/EnemyManager.h"
#include "Game/Core/ProgressBarContainer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "tests/game/Game/Core/FightFixture.h"

namespace Keldo {
namespace {

using Testing::FightFixture;

class TemplatesFightScreenshot : public FightFixture {
protected:
    void expectReadable(const char* shot, int enemyId, size_t enemies);
};

// A fight in progress, rendered offscreen: the battleground, the fighters, damage numbers, the
// two HP bars, the countdown and the hero cards. The picture is kept for a look.
TEST_F(TemplatesFightScreenshot, AFightInProgressRendersItsHud) {
    setHeroes(4, 2);
    startFight(101);
    bool numbers = false;
    // Stops at the first visible number, so the picture is taken while it is on screen; 200 steps
    // without one fail the assert below.
    for (int i = 0; i < 200 && !numbers; ++i) {
        world.step(kDt);
        if (i < 80) continue; // the fighters close in first
        for (Engine::FloatingNumber* n : Engine::FloatingNumbers::all()) numbers = numbers || n->gameObject()->activeSelf();
    }
    ASSERT_TRUE(numbers) << "a hit shows its number";
    ASSERT_TRUE(battle->isPlay()) << "still fighting";

    std::filesystem::path dir = std::filesystem::path(KELDO_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    const std::string shot = (dir / "fight_in_progress.png").string();
    const std::string blank = (dir / "fight_blank.png").string();
    ASSERT_TRUE(Engine::renderToPng(world.engine().drawList(), shot, int(Engine::kDesignWidth), int(Engine::kDesignHeight)));
    // An empty draw list at the same size gives the baseline: a flat picture packs into far fewer
    // bytes than one with a scene in it.
    ASSERT_TRUE(Engine::renderToPng(Engine::DrawList{}, blank, int(Engine::kDesignWidth), int(Engine::kDesignHeight)));
    EXPECT_GT(std::filesystem::file_size(shot), 4 * std::filesystem::file_size(blank)) << "the picture is not blank";

    Engine::ImageFile image;
    ASSERT_TRUE(Engine::readImageFile(shot, image));
    // The hero bar's fill at the top left is green.
    const uint32_t heroBar = image.pixel(60, 1920 - 75);
    // Red sits in the top byte and green in the next, so this asks for more green than red.
    EXPECT_GT((heroBar >> 16) & 0xff, (heroBar >> 24) & 0xff) << std::hex << heroBar;
}

// Every fighter's name as drawn: its text's rectangle on the screen. Other world texts (status
// markers over the fighters) are not names.
std::vector<std::pair<std::string, Engine::Rect>> nameRects(const Engine::DrawList& list, const std::set<std::string>& names) {
    std::vector<std::pair<std::string, Engine::Rect>> out;
    for (const Engine::DrawCommand& c : list.commands()) {
        // Keeps unwrapped texts whose box is at least twice as wide as the screen; such a box says
        // nothing about the drawn width, which is therefore summed from the glyph advances below.
        if (c.kind != Engine::DrawCommand::Kind::Text || c.wrap || c.rect.width < 2 * Engine::kDesignWidth) continue;
        if (!names.count(c.text)) continue;
        float w = 0;
        for (unsigned char ch : c.text) w += Engine::Text::advance(char32_t(ch), c.fontSize);
        // The text is taken to sit in the middle of its box: a box from -600 that is 2160 wide has
        // its centre at 480, and a text 100 wide then spans 430 to 530.
        const float cx = c.rect.x + c.rect.width / 2;
        out.push_back({c.text, Engine::Rect{cx - w / 2, c.rect.y, w, c.rect.height / 1.5f}});
    }
    return out;
}

// Six heroes against a wave, and a boss: every name is inside the screen and covers no other;
// both front lines stay in the camera's view.
void TemplatesFightScreenshot::expectReadable(const char* shot, int enemyId, size_t enemyCount) {
    const struct {
        const char* shot;
        int enemyId;
        size_t enemies;
    } row{shot, enemyId, enemyCount};
    {
        setHeroes(6, 2);
        startFight(row.enemyId);
        // Waits up to 900 steps for the wave to be complete; everyone is kept alive meanwhile, or
        // the enemy count could fall short.
        for (int i = 0; i < 900 && battle->listEnemy.size() < row.enemies; ++i) {
            makeEveryoneInvincible();
            world.step(kDt);
        }
        ASSERT_GE(battle->listEnemy.size(), row.enemies);
        advanceUndecided(6.0);
        const Engine::Camera* camera = Engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        const Engine::Rect view = camera->worldView();
        // Heroes stand on the left and enemies on the right, so these two are the front of each
        // side.
        const float hx = battle->findHeroAtMostRight()->gameObject()->transform()->position().x;
        const float ex = battle->findEnemyAtMostLeft()->gameObject()->transform()->position().x;
        EXPECT_GT(hx, view.x);
        EXPECT_LT(ex, view.x + view.width) << "the front enemy is on screen";
        // The heroes stand apart, not on one spot with only their names spread.
        std::vector<Engine::Vec3> feet;
        for (const auto& hero : battle->listHero)
            if (HeroBattleToon* toon = hero->heroBattleToon()) feet.push_back(toon->transform()->position());
        EXPECT_EQ(feet.size(), 6u);
        // Each pair is tested once and needs 0.3 in y or 1.2 in x: 1.0 apart in x and 0.1 in y
        // fails, 1.0 and 0.5 passes.
        for (size_t i = 0; i < feet.size(); ++i)
            for (size_t j = i + 1; j < feet.size(); ++j)
                EXPECT_TRUE(std::abs(feet[i].y - feet[j].y) >= 0.3f || std::abs(feet[i].x - feet[j].x) >= 1.2f)
                    << "heroes " << i << " and " << j << " at " << feet[i].x << "," << feet[i].y << " and " << feet[j].x << ","
                    << feet[j].y;
        world.step(kDt);
        std::set<std::string> fighterNames;
        // Walks both containers with a stack instead of recursion, picking up the text of objects
        // called Name.
        std::vector<Engine::Transform*> open{battle->heroContainer.get(), battle->enemyContainer.get()};
        while (!open.empty()) {
            Engine::Transform* t = open.back();
            open.pop_back();
            if (!t) continue;
            if (t->gameObject()->name() == "Name")
                if (auto* label = t->gameObject()->getComponent<Engine::WorldText>()) fighterNames.insert(label->text());
            for (int i = 0; i < t->childCount(); ++i) open.push_back(t->child(i));
        }
        // The set holds equal names once, but nameRects() still returns a rectangle for each drawn
        // text, so the count below covers fighters who share a name.
        const auto names = nameRects(world.engine().drawList(), fighterNames);
        EXPECT_GE(names.size(), 6u + row.enemies);
        for (size_t i = 0; i < names.size(); ++i) {
            const Engine::Rect& r = names[i].second;
            EXPECT_GE(r.x, -0.5f) << names[i].first;
            EXPECT_LE(r.xMax(), Engine::kDesignWidth + 0.5f) << names[i].first;
            for (size_t j = i + 1; j < names.size(); ++j)
                EXPECT_FALSE(r.overlaps(names[j].second)) << names[i].first << " and " << names[j].first << " at " << r.x << "," << r.y << " and " << names[j].second.x << "," << names[j].second.y << " h " << r.height;
        }
        std::filesystem::path dir = std::filesystem::path(KELDO_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(Engine::renderToPng(world.engine().drawList(), (dir / (std::string(row.shot) + ".png")).string(),
                                        int(Engine::kDesignWidth), int(Engine::kDesignHeight)));
    }
}

TEST_F(TemplatesFightScreenshot, SixHeroesAgainstAWaveHaveTheirNamesApartAndOnScreen) {
    expectReadable("fight_six_heroes", 101, 4);
}

TEST_F(TemplatesFightScreenshot, TheBossFightKeepsBothFrontLinesInView) { expectReadable("fight_boss", 1001, 1); }


// Every fighter carries its bars: the heroes an HP bar over a skill-charge bar, the enemies (who
// never charge a skill) their HP bar. Each bar is drawn where its fighter stands, and a hit
// shortens the HP fill of the one it hurts.
TEST_F(TemplatesFightScreenshot, EveryFighterShowsItsBarsOverItsFigure) {
    setHeroes(4, 2);
    startFight(101);
    world.advance(2.0, kDt);
    ASSERT_TRUE(battle->isPlay());
    std::vector<Character*> fighters;
    // A hero without a figure would put a null in here; the loop below asserts on that before it
    // uses a fighter.
    for (const auto& h : battle->listHero) fighters.push_back(h->heroBattleToon());
    for (const auto& e : battle->listEnemy) fighters.push_back(e.get());
    ASSERT_GE(fighters.size(), 5u);

    std::filesystem::path dir = std::filesystem::path(KELDO_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    const std::string shot = (dir / "fight_bars.png").string();
    ASSERT_TRUE(Engine::renderToPng(world.engine().drawList(), shot, int(Engine::kDesignWidth), int(Engine::kDesignHeight)));
    Engine::ImageFile image;
    ASSERT_TRUE(Engine::readImageFile(shot, image));
    const Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Splits a pixel into red, green and blue from the top byte down: 0x20C04000 gives 32, 192 and
    // 64.
    auto channels = [](uint32_t p) { return std::array<int, 3>{int(p >> 24) & 0xff, int(p >> 16) & 0xff, int(p >> 8) & 0xff}; };

    for (Character* f : fighters) {
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(f->gameObject()->name());
        const bool hero = dynamic_cast<HeroBattleToon*>(f) != nullptr;
        ProgressBarContainer* bars = f->progressBar.get();
        ASSERT_NE(bars, nullptr);
        ASSERT_TRUE(bars->hpBar && bars->cdBar);
        EXPECT_TRUE(bars->hpBar->gameObject()->activeInHierarchy());
        EXPECT_EQ(bars->cdBar->gameObject()->activeInHierarchy(), hero);
        // A hero's HP is read from its RHero, an enemy's from the fighter itself.
        const float hpFraction = hero ? static_cast<HeroBattleToon*>(f)->rHero()->hpPercent() : f->hp() / f->maxHp();
        EXPECT_NEAR(bars->hpBar->value(), hpFraction, 1e-4f);
        if (hero) {
            // A charge above 1 still means a full bar: 1.2 is expected as 1.
            EXPECT_NEAR(bars->cdBar->value(), std::min(f->skillTimePercent(), 1.f), 1e-4f);
        }

        // The colour is sampled at the fill's own position, turned from world into screen
        // coordinates, so a bar drawn elsewhere would miss the pixel.
        const Engine::Vec3 at = bars->hpBar->fill->gameObject()->transform()->position();
        const Engine::Vec2 px = camera->worldToScreen(at);
        // Has to hold before the pixel is read, since a point off the screen has none in the
        // image.
        ASSERT_TRUE(px.x >= 0 && px.x < 1080 && px.y >= 0 && px.y < 1920) << px.x << "," << px.y;
        const auto [r, g, b] = channels(image.pixel(int(px.x), int(px.y)));
        // A lead of more than 60 rules out grey and white, where the channels are equal.
        if (hero) {
            EXPECT_GT(g, r + 60) << "a green HP fill at " << px.x << "," << px.y;
        } else {
            EXPECT_GT(r, g + 60) << "a red HP fill at " << px.x << "," << px.y;
        }
    }
}

} // namespace
} // namespace Keldo
