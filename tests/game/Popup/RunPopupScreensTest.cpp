#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "Popup/PopupGoldenRoulette.h"
#include "Popup/PopupVillage.h"
#include "engine/core/DesignSize.h"
#include "engine/platform/Backend.h"
#include "engine/render/ImageFile.h"
#include "tests/game/Popup/RunPopupFixture.h"

using namespace Keldo;
using Keldo::Testing::RunPopupFixture;

namespace {

class RunPopupScreens : public RunPopupFixture {
protected:
    // Renders the frame to build/screenshots/<name>.png and reads it back.
    Engine::ImageFile shoot(const std::string& name) {
        world.step(kDt);
        const std::filesystem::path dir = std::filesystem::path(KELDO_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / (name + ".png")).string();
        EXPECT_TRUE(Engine::renderToPng(world.engine().drawList(), path, int(Engine::kDesignWidth), int(Engine::kDesignHeight)));
        Engine::ImageFile image;
        EXPECT_TRUE(Engine::readImageFile(path, image));
        return image;
    }
    static size_t colours(const Engine::ImageFile& image) {
        std::set<uint32_t> seen;
        for (int y = 0; y < image.height; y += 8)
            for (int x = 0; x < image.width; x += 8) seen.insert(image.pixel(x, y));
        return seen.size();
    }
};

TEST_F(RunPopupScreens, VillageWithItsFourShops) {
    rollOnto(TileEventType::Village);
    ASSERT_NE(waitFor<PopupVillage>(), nullptr);
    world.advance(1.5, kDt);
    const Engine::ImageFile image = shoot("village");
    ASSERT_EQ(image.width, 1080);
    EXPECT_GT(colours(image), 20u) << "not a blank frame";
    EXPECT_NE(image.pixel(540, 1190), image.pixel(10, 10)) << "the shop panels over the dimmed board";
}

TEST_F(RunPopupScreens, RouletteReelsMidSpin) {
    rollOnto(TileEventType::GoldenRoulette);
    Engine::GameObject* ui = waitFor<PopupGoldenRoulette>();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(tap(ui, "bet0", 0.8));
    const Engine::ImageFile image = shoot("roulette_spin");
    EXPECT_GT(colours(image), 20u) << "not a blank frame";
    EXPECT_NE(image.pixel(540, 1190), image.pixel(10, 10));
}

} // namespace
