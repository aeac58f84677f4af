/*
 * Starts and runs the game from the command line. The options are parsed first, then main() either
 * checks the data tables and exits, or loads the data, prepares the profile folder and its stores,
 * seeds the random numbers and picks a backend, in that order, so that a failure stops the start
 * before the later steps. A FrameLoop then owns the backend and is stepped until the game quits or
 * the frame limit is reached. The exit status is 2 for a bad command line and 1 for a failed
 * start, a data fault or a failed screenshot; a data check returns its own status.
 */
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "AssetData/DataCheck.h"
#include "AssetData/DataError.h"
#include "AssetData/DataRules.h"
#include "AssetData/PersistenceAsset.h"
#include "Templates/GameScenes.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Publisher.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueDatabase.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/ProfileLock.h"

using namespace Keldo::Engine;

namespace {
struct Options {
    bool headless = false;
    // A negative count means no limit; 0 runs no frame at all.
    long frames = -1;
    // Unset, a frame lasts as long as the clock says in a window, and 1/60 s in a headless run.
    std::optional<float> fixedDt;
    std::string screenshot;
    std::string profile;
    std::optional<uint64_t> seed;
    std::optional<std::string> checkData; // folder to check, empty for the game's own
};

void usage() {
    std::cout << "usage: keldo [--headless] [--frames N] [--fixed-dt S] [--screenshot FILE.png]\n"
                 "             [--profile DIR] [--seed N]\n"
                 "       keldo --check-data [FOLDER]   check the game data tables and exit\n"
                 "The game data is read from data/ next to the executable, else from\n"
                 "../share/keldo/data beside it (an installed game), else from the source tree.\n";
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the word after the option and moves the loop's own i past it, so it is not parsed
        // again as an option. A leading dash is not looked at: "--frames -5" reaches the range
        // check and is reported as a bad count, not as a missing one.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::cerr << "keldo: " << a << " needs " << what << "\n";
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            const char* v = value("a frame count");
            if (!v) return false;
            char* end = nullptr;
            o.frames = std::strtol(v, &end, 10);
            // strtol leaves end at the first character it could not use, so "12x" is refused for
            // its x.
            if (*end || o.frames < 0) { std::cerr << "keldo: bad frame count '" << v << "'\n"; return false; }
        } else if (a == "--fixed-dt") {
            const char* v = value("seconds");
            if (!v) return false;
            char* end = nullptr;
            float dt = std::strtof(v, &end);
            // Written as !(dt > 0) so that "nan", which strtof accepts, is refused too; dt <= 0
            // would let it through.
            if (*end || !(dt > 0)) { std::cerr << "keldo: bad frame time '" << v << "'\n"; return false; }
            o.fixedDt = dt;
        } else if (a == "--screenshot") {
            const char* v = value("a file name");
            if (!v) return false;
            o.screenshot = v;
        } else if (a == "--profile") {
            const char* v = value("a folder");
            if (!v) return false;
            o.profile = v;
        } else if (a == "--seed") {
            const char* v = value("a number");
            if (!v) return false;
            uint64_t s = 0;
            auto [p, ec] = std::from_chars(v, v + std::strlen(v), s);
            // ec reports an empty word, a minus sign or a number over 64 bits; *p reports
            // leftovers such as the x of "12x".
            if (ec != std::errc() || *p) { std::cerr << "keldo: bad seed '" << v << "'\n"; return false; }
            o.seed = s;
        } else if (a == "--check-data") {
            // The folder is optional: a next word that starts with a dash is left for the
            // following turn of the loop. Without a folder the option still holds an empty string,
            // which is how main() tells "check the default folder" from "no check asked for".
            o.checkData = (i + 1 < argc && argv[i + 1][0] != '-') ? std::string(argv[++i]) : std::string();
        } else if (a == "--help" || a == "-h") {
            usage();
            std::exit(0);
        } else {
            std::cerr << "keldo: unknown option '" << a << "'\n";
            usage();
            return false;
        }
    }
    return true;
}

void reportDataFault(const Keldo::DataError& e) {
    std::cerr << "keldo: faulty game data: " << e.what() << " (keldo --check-data lists every fault)\n";
}
} // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) return 2;
    // The game's own data must be found unless --check-data names another folder to read instead.
    if (!opt.checkData || opt.checkData->empty()) {
        if (Application::gameDataPath().empty()) {
            std::cerr << "keldo: the game data was not found; looked in:\n";
            for (const std::string& folder : Application::gameDataCandidates(Application::executableDir()))
                std::cerr << "  " << folder << "\n";
            return 1;
        }
    }
    if (opt.checkData) {
        std::string folder = opt.checkData->empty() ? Keldo::PersistenceAsset::defaultFolder() : *opt.checkData;
        return Keldo::checkGameData(folder, std::cout);
    }

    // Every table is read before anything is written: a faulty one ends the game with one line.
    // The folder's rules are checked on the tables as the loader parses them.
    Keldo::DataRulesCheck rules;
    try {
        Keldo::PersistenceAsset::instance();
    } catch (const Keldo::DataError& e) {
        reportDataFault(e);
        return 1;
    }
    // finish() comes after the load, once the tables have been seen. Only the first fault is
    // printed.
    if (const auto faults = rules.finish(Keldo::PersistenceAsset::defaultFolder()); !faults.empty()) {
        reportDataFault(faults.front());
        return 1;
    }

    std::string profile = opt.profile.empty() ? Application::defaultProfilePath() : opt.profile;
    // With an error code the call reports failure without throwing, and a folder that already
    // exists is not an error.
    std::error_code ec;
    std::filesystem::create_directories(profile, ec);
    if (ec) {
        std::cerr << "keldo: cannot create the profile folder " << profile << ": " << ec.message() << "\n";
        return 1;
    }
    Application::setPersistentDataPath(profile);
    try {
        openStores(profile);
    } catch (const ProfileLockError& e) {
        std::cerr << "keldo: " << e.what() << "; use another --profile or fix the folder's permissions\n";
        return 1;
    } catch (const StoreInUseError& e) {
        std::cerr << "keldo: " << e.what() << "; close it first\n";
        return 1;
    }
    Publisher::keepAccountIn((std::filesystem::path(profile) / "store-account.json").string());
    // Seeded before the first scene loads, so that with --seed the numbers drawn while loading
    // repeat as well.
    Random::seed(opt.seed ? *opt.seed : uint64_t(std::random_device{}()));

    std::unique_ptr<Backend> backend;
    if (!opt.headless) {
        backend = makeSdlBackend(true);
        // Without a display, a run that asks for a screenshot goes on with the null backend; any
        // other windowed run ends here.
        if (!backend) {
            if (opt.screenshot.empty()) {
                std::cerr << "keldo: no display is available; run with --headless to play without a window\n";
                return 1;
            }
            backend = makeNullBackend(); // the screenshot is rendered offscreen
        }
    } else {
        backend = makeNullBackend();
    }

    int status = 0;
    try {
        // The backend pointer is empty after the move; from here on the backend is reached through
        // engine.backend().
        FrameLoop engine(std::move(backend));
        Keldo::registerGameScenes();
        // The start scene is looked up by name, so the scenes have to be registered first.
        SceneManager::loadSceneNow(Keldo::kStartSceneName);

        // A fixed step or a headless run ignores the clock and never sleeps, so it goes as fast as
        // the machine allows.
        const bool realTime = !opt.fixedDt && !opt.headless;
        // Read after the scene has loaded, so the loading time does not count into the first
        // frame.
        double last = engine.backend().seconds();
        long frame = 0;
        while (!engine.quitRequested() && (opt.frames < 0 || frame < opt.frames)) {
            float dt = opt.fixedDt.value_or(1.f / 60.f);
            if (realTime) {
                double now = engine.backend().seconds();
                // After a stall of 2.5 s the game advances 0.1 s; as last still moves to now, the
                // other 2.4 s are dropped and not caught up later.
                dt = float(std::clamp(now - last, 0.0, 0.1)); // a long stall must not jump the game
                last = now;
            }
            engine.step(dt);
            ++frame;
            // The backend's vsync may not wait (a virtual display has none): the rest of the frame
            // is waited out here, at the game's rate or the screen's, whichever is lower.
            if (realTime) {
                double rate = engine.backend().refreshRate();
                // A rate of 0 or less counts as unknown and gives way to the target. With a 60 Hz
                // screen and a target of 30 the rate becomes 30; if neither is positive, nothing
                // is waited out.
                if (Application::targetFrameRate() > 0 && (rate <= 0 || Application::targetFrameRate() < rate))
                    rate = Application::targetFrameRate();
                // last is still this frame's start. At a rate of 30 a frame that took 20 ms sleeps
                // about 13.3 ms more, and since last is not moved here, the next dt includes that
                // sleep.
                double spent = engine.backend().seconds() - last;
                if (rate > 0 && spent < 1.0 / rate)
                    std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / rate - spent));
            }
        }
        // Saves the draw list left by the last step; it needs the engine, which is gone after this
        // block.
        if (!opt.screenshot.empty() && !engine.backend().saveScreenshot(engine.drawList(), opt.screenshot)) status = 1;
    } catch (const Keldo::DataError& e) {
        // A table read on first use (a fighter's skeleton, the reward rows) can still be faulty.
        reportDataFault(e);
        status = 1;
    }
    // The engine has been destroyed by now, after a normal end as well as after a data fault, so
    // nothing in it outlives the open stores.
    closeStores();
    return status;
}
