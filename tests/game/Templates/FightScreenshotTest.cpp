#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/DesignSize.h"
#include "engine/platform/Backend.h"
#include "engine/render/FloatingNumber.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/GameObject.h"
#include "tests/game/Game/Core/FightFixture.h"

namespace Keldo {
namespace {

using Testing::FightFixture;

class TemplatesFightScreenshot : public FightFixture {};

// A fight in progress, rendered offscreen: the battleground, the fighters, damage numbers, the
// two HP bars, the countdown and the hero cards. The picture is kept for a look.
TEST_F(TemplatesFightScreenshot, AFightInProgressRendersItsHud) {
    setHeroes(4, 2);
    startFight(101);
    bool numbers = false;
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
    ASSERT_TRUE(Engine::renderToPng(Engine::DrawList{}, blank, int(Engine::kDesignWidth), int(Engine::kDesignHeight)));
    EXPECT_GT(std::filesystem::file_size(shot), 4 * std::filesystem::file_size(blank)) << "the picture is not blank";

    Engine::ImageFile image;
    ASSERT_TRUE(Engine::readImageFile(shot, image));
    // The hero bar's fill at the top left is green.
    const uint32_t heroBar = image.pixel(60, 1920 - 75);
    EXPECT_GT((heroBar >> 16) & 0xff, (heroBar >> 24) & 0xff) << std::hex << heroBar;
}

} // namespace
} // namespace Keldo
