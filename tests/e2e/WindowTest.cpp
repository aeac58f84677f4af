#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/platform/Backend.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/e2e/RunGame.h"
#include "tests/e2e/ScriptedPlayer.h"

using namespace Keldo;
using namespace Keldo::E2e;
namespace fs = std::filesystem;

namespace {

std::string run(const std::string& cmd) {
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        ::pclose(p);
    }
    return out;
}

bool have(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0; }

// A child process killed with its group when the test ends.
struct Child {
    pid_t pid = -1;
    explicit Child(const std::string& cmd) {
        pid = ::fork();
        if (pid == 0) {
            ::setpgid(0, 0);
            ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    bool running() const { return pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0; }
    ~Child() {
        if (pid <= 0) return;
        ::kill(-pid, SIGTERM);
        for (int i = 0; i < 50 && running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (running()) ::kill(-pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
};

// The design-space middle of a shown widget.
Engine::Vec2 designMiddle(ScriptedPlayer& player, const std::string& popup, const std::string& id) {
    Engine::GameObject* owner = popup.empty() ? nullptr : player.shown(popup);
    Engine::GameObject* object = owner ? owner->findDescendant(id) : player.shown(id);
    if (!object) return {-1, -1};
    auto* rect = dynamic_cast<Engine::RectTransform*>(object->transform());
    const Engine::Vec2 c = rect->worldRect().center();
    Engine::Canvas* canvas = object->getComponentInParent<Engine::Canvas>();
    return canvas ? canvas->rootCanvas()->worldToCanvas({c.x, c.y, 0}) : c;
}

// Mean difference (0..255) of two pictures compared on a coarse grid of cells, each the average
// colour of its area: the same screen drawn at two sizes, a moment apart, stays close.
double coarseDifference(const Engine::ImageFile& a, const Engine::ImageFile& b) {
    constexpr int kCols = 18, kRows = 32;
    auto cell = [](const Engine::ImageFile& im, int cx, int cy, int channel) {
        const int x0 = cx * im.width / kCols, x1 = (cx + 1) * im.width / kCols;
        const int y0 = cy * im.height / kRows, y1 = (cy + 1) * im.height / kRows;
        double sum = 0;
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++n) sum += im.rgba[size_t((y * im.width + x) * 4 + channel)];
        return n ? sum / n : 0.0;
    };
    double total = 0;
    for (int cy = 0; cy < kRows; ++cy)
        for (int cx = 0; cx < kCols; ++cx)
            for (int ch = 0; ch < 3; ++ch) total += std::abs(cell(a, cx, cy, ch) - cell(b, cx, cy, ch));
    return total / (kCols * kRows * 3);
}

int distinctColours(const Engine::ImageFile& im) {
    std::vector<uint32_t> seen;
    for (size_t i = 0; i + 3 < im.rgba.size() && seen.size() < 64; i += 4 * 97) {
        const uint32_t px = uint32_t(im.rgba[i]) << 16 | uint32_t(im.rgba[i + 1]) << 8 | im.rgba[i + 2];
        if (std::find(seen.begin(), seen.end(), px) == seen.end()) seen.push_back(px);
    }
    return int(seen.size());
}

} // namespace

// The game in a real window under a virtual X server, played with the mouse: the start heroes
// claimed, then the first run's tutorial tapped on until it has rolled the die (without it: the
// die rolled and the popup of the tile it lands on closed, or let close itself). The window's picture is
// then the same screen as the offscreen render of that state played headless.
TEST(E2eWindow, ClicksThroughTheStartInARealWindowAndShowsTheSameScreenAsTheOffscreenRender) {
    if (!have("Xvfb") || !have("xdotool") || !have("xwd") || !have("convert"))
        GTEST_SKIP() << "Xvfb, xdotool, xwd or ImageMagick's convert is missing (scripts/install-deps.sh installs them)";
    const fs::path dir = freshProfile("window");
    const fs::path shots = fs::path(KELDO_BUILD_DIR) / "screenshots";
    fs::create_directories(shots);

    // The same play headless first: where the widgets are and what the screen then shows.
    Engine::Vec2 startClaim, die, tileClose, catcher;
    bool tileHasClose = false, tutorialOn = false;
    std::string tilePopup;
    const std::string offscreen = (shots / "window_state_offscreen.png").string();
    // What the screen shows before each click, drawn headless: the window is waited on until it
    // shows the same, so a loaded machine only makes the test slower.
    std::vector<std::string> beforeClick;
    {
        GameProcess game(dir / "headless", 3);
        ScriptedPlayer player(game.world());
        auto remember = [&] {
            const std::string shot = (shots / ("window_step_" + std::to_string(beforeClick.size()) + "_offscreen.png")).string();
            if (Engine::renderToPng(game.world().engine().drawList(), shot, int(Engine::kDesignWidth) / 4,
                                    int(Engine::kDesignHeight) / 4))
                beforeClick.push_back(shot);
        };
        ASSERT_TRUE(player.waitForShown("Popups/PopupClaimHeroAtStart", 20.0));
        player.wait(5.0); // the offer's cards are revealed, then its claim button shows
        startClaim = designMiddle(player, "Popups/PopupClaimHeroAtStart", "buttonClaim");
        remember();
        ASSERT_TRUE(player.tapIn("Popups/PopupClaimHeroAtStart", "buttonClaim")) << player.lastProblem;
        player.wait(2.0);
        // The first run's tutorial takes the next taps: go on, then it rolls the die itself.
        tutorialOn = player.isShown("touchCatcher");
        if (tutorialOn) {
            catcher = designMiddle(player, "", "touchCatcher");
            remember();
            ASSERT_TRUE(player.tap("touchCatcher")) << player.lastProblem;
            player.wait(2.5);
            remember();
            ASSERT_TRUE(player.tap("touchCatcher")) << player.lastProblem;
            player.wait(7.0);
        } else {
            die = designMiddle(player, "", "diceImage");
            remember();
            ASSERT_TRUE(player.tap("diceImage")) << player.lastProblem;
            // A tile without a popup (coins, an empty tile) ends the turn by itself.
            player.waitUntil([&] { return !player.topPopup().empty(); }, 5.0);
            player.wait(1.0);
            tilePopup = player.topPopup();
            Engine::GameObject* shownTile = tilePopup.empty() ? nullptr : player.shown(tilePopup);
            Engine::GameObject* closeWidget = shownTile ? shownTile->findDescendant("close") : nullptr;
            tileHasClose = closeWidget && closeWidget->activeInHierarchy();
            if (tileHasClose) {
                tileClose = designMiddle(player, tilePopup, "close");
                remember();
                ASSERT_TRUE(player.tapIn(tilePopup, "close")) << player.lastProblem;
            }
            player.wait(2.0);
        }
        ASSERT_TRUE(Engine::renderToPng(game.world().engine().drawList(), offscreen, int(Engine::kDesignWidth),
                                        int(Engine::kDesignHeight)));
    }

    // A display of our own; without one the test cannot say anything.
    int display = 90 + int(::getpid() % 200);
    Child xvfb("exec Xvfb :" + std::to_string(display) + " -screen 0 720x1280x24 -nolisten tcp >/dev/null 2>&1");
    const std::string env = "DISPLAY=:" + std::to_string(display) + " ";
    bool up = false;
    for (int i = 0; i < 50 && !up; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        up = xvfb.running() && std::system((env + "xdpyinfo >/dev/null 2>&1 || " + env + "xdotool getmouselocation >/dev/null 2>&1").c_str()) == 0;
    }
    if (!up) GTEST_SKIP() << "no X server could start on display :" << display;

    const fs::path windowProfile = dir / "window";
    fs::create_directories(windowProfile);
    Child game(env + "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 exec '" + std::string(KELDO_BUILD_DIR) +
               "/keldo' --seed 3 --profile '" + windowProfile.string() + "' >'" + (windowProfile / "run.log").string() + "' 2>&1");
    std::string window;
    for (int i = 0; i < 100 && window.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::istringstream found(run(env + "xdotool search --name '^Keldo$' 2>/dev/null"));
        std::getline(found, window);
    }
    ASSERT_FALSE(window.empty()) << "the game's window did not appear; see " << (windowProfile / "run.log");

    int w = 0, h = 0;
    {
        std::istringstream geometry(run(env + "xdotool getwindowgeometry --shell " + window));
        std::string line;
        while (std::getline(geometry, line)) {
            if (line.rfind("WIDTH=", 0) == 0) w = std::stoi(line.substr(6));
            if (line.rfind("HEIGHT=", 0) == 0) h = std::stoi(line.substr(7));
        }
    }
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    // The design screen is letterboxed into the window.
    const double scale = std::min(w / double(Engine::kDesignWidth), h / double(Engine::kDesignHeight));
    const double offX = (w - Engine::kDesignWidth * scale) / 2, offY = (h - Engine::kDesignHeight * scale) / 2;
    auto click = [&](Engine::Vec2 at) {
        const int x = int(std::lround(offX + at.x * scale));
        const int y = int(std::lround(offY + (Engine::kDesignHeight - at.y) * scale));
        std::system((env + "xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
                     " mousedown 1 sleep 0.1 mouseup 1").c_str());
    };
    const std::string windowShot = (shots / "window_state.png").string();
    auto grab = [&](Engine::ImageFile& into) {
        std::system((env + "xwd -silent -id " + window + " | convert xwd:- '" + windowShot + "'").c_str());
        return Engine::readImageFile(windowShot, into);
    };
    // Waits until the window shows what `reference` shows and has stopped moving (a reveal, a
    // fade), at most `ceiling` seconds of wall time.
    auto waitForScreen = [&](const std::string& reference, double ceiling) {
        Engine::ImageFile expected, seen, previous;
        if (!Engine::readImageFile(reference, expected)) return false;
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(ceiling);
        int still = 0;
        do {
            const bool matches = grab(seen) && distinctColours(seen) > 8 && coarseDifference(seen, expected) < 12.0;
            still = matches && !previous.rgba.empty() && previous.width == seen.width &&
                            coarseDifference(seen, previous) < 1.0
                        ? still + 1
                        : 0;
            if (still >= 3) return true;
            previous = seen;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        } while (std::chrono::steady_clock::now() < end && game.running());
        return false;
    };
    constexpr double kCeiling = 120.0;
    std::vector<Engine::Vec2> clicks{startClaim};
    if (tutorialOn) {
        clicks.push_back(catcher);
        clicks.push_back(catcher);
    } else {
        clicks.push_back(die);
        if (tileHasClose) clicks.push_back(tileClose);
    }
    ASSERT_EQ(clicks.size(), beforeClick.size());
    beforeClick.push_back(offscreen);
    ASSERT_TRUE(waitForScreen(beforeClick[0], kCeiling))
        << "the window never showed " << beforeClick[0] << "; see " << windowShot << " and " << (windowProfile / "run.log");
    for (size_t i = 0; i < clicks.size(); ++i) {
        click(clicks[i]);
        // A click the game was not ready for yet (a button still coming in) changes nothing: the
        // screen still shows what came before it, and the same click is given again.
        bool next = false;
        for (int attempt = 0; attempt < 6 && !next; ++attempt) {
            next = waitForScreen(beforeClick[i + 1], kCeiling / 6);
            if (!next && waitForScreen(beforeClick[i], 2.0)) click(clicks[i]);
        }
        ASSERT_TRUE(next) << "the window never showed " << beforeClick[i + 1] << "; see " << windowShot << " and "
                          << (windowProfile / "run.log");
    }
    ASSERT_TRUE(game.running()) << "the game quit; see " << (windowProfile / "run.log");

    Engine::ImageFile seen, rendered;
    ASSERT_TRUE(grab(seen));
    ASSERT_TRUE(Engine::readImageFile(offscreen, rendered));
    EXPECT_EQ(seen.width, w);
    EXPECT_EQ(seen.height, h);
    EXPECT_GT(distinctColours(seen), 8) << "the window is not blank";
    const double difference = coarseDifference(seen, rendered);
    EXPECT_LT(difference, 12.0) << "the window shows the screen the offscreen render shows (" << tilePopup << " closed)";
}
