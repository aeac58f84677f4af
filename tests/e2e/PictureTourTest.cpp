#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DesignSize.h"
#include "engine/render/ImageFile.h"
#include "engine/render/PictureFont.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/SpriteTable.h"
#include "engine/platform/Backend.h"
#include "tests/e2e/RunGame.h"
#include "tests/e2e/ScriptedPlayer.h"

using namespace Keldo;
using namespace Keldo::E2e;

namespace {

// Where the tour's pictures go: $KELDO_TOUR_DIR, else build/screenshots/tour.
std::filesystem::path tourFolder() {
    const char* env = std::getenv("KELDO_TOUR_DIR");
    std::filesystem::path dir = env && *env ? std::filesystem::path(env) : std::filesystem::path(KELDO_BUILD_DIR) / "screenshots" / "tour";
    std::filesystem::create_directories(dir);
    return dir;
}

// Sprite names the frame draws without a picture (plain tinted boxes aside).
std::set<std::string> withoutPicture(const Engine::DrawList& frame) {
    std::set<std::string> names;
    for (const Engine::DrawCommand& c : frame.commands())
        if (c.kind == Engine::DrawCommand::Kind::Sprite && !c.text.empty() && !Engine::SpriteTable::entries().count(c.text) &&
            Engine::PlaceholderArt::picture(c.text).palette != "plain")
            names.insert(c.text);
    return names;
}

bool shoot(ScriptedPlayer&, Engine::Testing::TestWorld& world, const std::string& name) {
    EXPECT_EQ(withoutPicture(world.engine().drawList()), std::set<std::string>{}) << "every sprite of " << name << " has a picture";
    return Engine::renderToPng(world.engine().drawList(), (tourFolder() / (name + ".png")).string(), int(Engine::kDesignWidth),
                               int(Engine::kDesignHeight));
}

} // namespace

// A fresh player's first run and the lobby after it, photographed at the screens a player sees
// most: the start offer, the board with its token, a fight, the result, the lobby's pages.
TEST(E2ePictureTour, TheFirstRunAndTheLobbyArePhotographedOnTheWay) {
    const auto profile = freshProfile("picture-tour");
    GameProcess game(profile, 3);
    ScriptedPlayer player(game.world());
    auto& world = game.world();
    ASSERT_TRUE(player.waitUntil([&] { return player.topPopup() == "Popups/PopupClaimHeroAtStart"; }, 30.0)) << player.sceneName();
    player.wait(4.0); // the three cards turn over
    EXPECT_TRUE(shoot(player, world, "start_offer"));

    // The offer claimed, the token stands on its tile before the first roll.
    ASSERT_TRUE(player.tapIn("Popups/PopupClaimHeroAtStart", "buttonClaim")) << player.lastProblem;
    player.wait(2.5);
    EXPECT_TRUE(shoot(player, world, "board"));

    const auto never = [](const std::string&) { return false; };
    for (double played = 0; played < 600 && !player.isShown("heroBar"); played += 0.5) playRun(player, RunScript{}, never, 0.5);
    ASSERT_TRUE(player.isShown("heroBar")) << "no fight within 600 s of play";
    player.wait(3.0);
    EXPECT_TRUE(shoot(player, world, "fight"));

    RunOutcome outcome = playRun(player, RunScript{}, [](const std::string& top) { return top == "Popups/PopupResult"; }, 1800.0, 150.0);
    ASSERT_TRUE(outcome.reachedResult) << outcome.stuckOn;
    player.wait(2.0);
    EXPECT_TRUE(shoot(player, world, "result"));

    ASSERT_TRUE(player.tapIn("Popups/PopupResult", "buttonLobby")) << player.lastProblem;
    ASSERT_TRUE(player.waitUntil([&] { return player.sceneName() == "Lobby"; }, 5.0));
    player.wait(1.5);
    for (int i = 0; i < 5 && !player.topPopup().empty(); ++i) {
        player.tapIn(player.topPopup(), "close");
        player.wait(0.6);
    }
    EXPECT_TRUE(shoot(player, world, "lobby_world"));
    ASSERT_TRUE(player.tap("tabHero")) << player.lastProblem;
    player.wait(1.0);
    EXPECT_TRUE(shoot(player, world, "lobby_heroes"));
}

namespace {

// The pixels of one design rect of a rendered frame.
std::vector<uint32_t> pixelsIn(const Engine::ImageFile& image, Engine::Rect r) {
    std::vector<uint32_t> out;
    for (int y = int(r.y); y < int(r.yMax()); ++y)
        for (int x = int(r.x); x < int(r.xMax()); ++x) out.push_back(image.pixel(x, y));
    return out;
}

Engine::ImageFile render(Engine::Testing::TestWorld& world, const std::filesystem::path& file) {
    Engine::ImageFile image;
    EXPECT_TRUE(Engine::renderToPng(world.engine().drawList(), file.string(), int(Engine::kDesignWidth), int(Engine::kDesignHeight)));
    EXPECT_TRUE(Engine::readImageFile(file.string(), image));
    return image;
}

} // namespace

// The start offer shows three heroes a player tells apart at a glance: each card's picture
// differs from the others and from the generated placeholder the same frame draws without the
// picture table.
TEST(E2ePictureTour, TheStartOfferShowsThreeDifferentHeroPictures) {
    if (!Engine::PictureFont::available()) GTEST_SKIP() << "no picture font: " << Engine::PictureFont::path();
    const auto profile = freshProfile("start-offer-pictures");
    GameProcess game(profile, 3);
    ScriptedPlayer player(game.world());
    ASSERT_TRUE(player.waitUntil([&] { return player.topPopup() == "Popups/PopupClaimHeroAtStart"; }, 30.0));
    player.wait(4.0);

    // The cards' pictures are drawn over the world, so the last draw of each name is the card's.
    std::vector<Engine::DrawCommand> heroes;
    for (const Engine::DrawCommand& c : game.world().engine().drawList().commands()) {
        if (c.kind != Engine::DrawCommand::Kind::Sprite || c.text.rfind("hero/", 0) != 0) continue;
        std::erase_if(heroes, [&](const Engine::DrawCommand& h) { return h.text == c.text; });
        heroes.push_back(c);
    }
    ASSERT_EQ(heroes.size(), 3u) << "one hero picture per card";
    const Engine::ImageFile pictures = render(game.world(), profile / "offer.png");
    const auto table = Engine::SpriteTable::entries();
    Engine::SpriteTable::set({});
    const Engine::ImageFile placeholders = render(game.world(), profile / "offer-placeholders.png");
    Engine::SpriteTable::set(table);

    for (size_t i = 0; i < heroes.size(); ++i) {
        SCOPED_TRACE(heroes[i].text);
        const auto mine = pixelsIn(pictures, heroes[i].rect);
        EXPECT_NE(mine, pixelsIn(placeholders, heroes[i].rect)) << "drawn as its picture, not its placeholder";
        for (size_t j = i + 1; j < heroes.size(); ++j) {
            EXPECT_NE(heroes[i].text, heroes[j].text);
            Engine::Rect other = heroes[j].rect;
            other.width = heroes[i].rect.width;
            other.height = heroes[i].rect.height;
            EXPECT_NE(mine, pixelsIn(pictures, other)) << "differs from " << heroes[j].text;
        }
    }
}
