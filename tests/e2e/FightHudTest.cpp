/*
 * Plays a fresh profile in short slices until the first fight's bar appears, then checks the fight
 * screen in two ways. The texts and named elements are read through the scripted player, with the
 * countdown sampled twice. The current draw list is then rendered to a PNG in the profile folder
 * and read back, so that the pixels are checked as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/DesignSize.h"
#include "engine/platform/Backend.h"
#include "engine/render/ImageFile.h"
#include "tests/e2e/RunGame.h"
#include "tests/e2e/ScriptedPlayer.h"

using namespace Keldo;
using namespace Keldo::E2e;

namespace {

// The empty check is needed because find_first_not_of also returns npos for an empty string. Signs
// and spaces are refused too, so a true result means std::stoi finds digits to read.
bool isNumber(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

} // namespace

// A fresh player's first run played on screen up to its first fight: the fight shows its HUD,
// whose countdown runs, and the screen renders with it.
TEST(E2eFightHud, TheFirstFightOfAFreshRunShowsItsBarsCountdownAndCards) {
    const auto profile = freshProfile("fight-hud");
    GameProcess game(profile, 5);
    ScriptedPlayer player(game.world());
    ASSERT_TRUE(player.waitForShown("diceImage", 20.0)) << player.sceneName();
    const auto never = [](const std::string&) { return false; };
    // The predicate never ends a slice at a popup, so control returns here to look for the hero
    // bar; at 2 s a slice that is at most 300 slices.
    for (double played = 0; played < 600 && !player.isShown("heroBar"); played += 2.0) playRun(player, RunScript{}, never, 2.0);
    ASSERT_TRUE(player.isShown("heroBar")) << "no fight within 600 s of play";
    ASSERT_TRUE(player.waitUntil([&] { return isNumber(player.textOf("heroHp")); }, 3.0)) << "the hero total is shown";
    const std::string first = player.textOf("duration");
    ASSERT_TRUE(isNumber(first)) << first;
    player.wait(2.0);
    const std::string later = player.textOf("duration");
    ASSERT_TRUE(isNumber(later)) << later;
    EXPECT_LT(std::stoi(later), std::stoi(first)) << "the countdown runs";
    EXPECT_TRUE(player.isShown("card0"));
    EXPECT_TRUE(player.isShown("enemyBar"));

    const std::string shot = (profile / "fight.png").string();
    ASSERT_TRUE(Engine::renderToPng(game.world().engine().drawList(), shot, int(Engine::kDesignWidth), int(Engine::kDesignHeight)));
    Engine::ImageFile image;
    ASSERT_TRUE(Engine::readImageFile(shot, image));
    std::set<uint32_t> colours;
    // Samples every 40th pixel: 27 columns by 48 rows, 1296 points.
    for (int y = 0; y < 1920; y += 40)
        for (int x = 0; x < 1080; x += 40) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 10u) << "the picture is not blank";
    const uint32_t heroBar = image.pixel(60, 1920 - 75);
    // Compares the second-highest byte, green, with the highest, red: 0x20c040ff would pass as
    // 0xc0 > 0x20.
    EXPECT_GT((heroBar >> 16) & 0xff, (heroBar >> 24) & 0xff) << "the hero bar is green: " << std::hex << heroBar;
}
