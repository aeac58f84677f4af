/*
 * Rolls the token onto the village and roulette tiles, renders each popup to an image and checks
 * that it has enough colours and differs from the board's corner. It relies on the fixture for the
 * run, the taps and the pictures.
 */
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

using RunPopupScreens = RunPopupFixture;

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
    // The settle time of 0.8 s after the bet is short on purpose: the picture has to catch the
    // reels while they still turn.
    ASSERT_TRUE(tap(ui, "bet0", 0.8));
    const Engine::ImageFile image = shoot("roulette_spin");
    EXPECT_GT(colours(image), 20u) << "not a blank frame";
    EXPECT_NE(image.pixel(540, 1190), image.pixel(10, 10));
}

} // namespace
