/*
 * Holds the process-wide settings and works out where saved data and game data live. The state
 * sits in one static AppState. The game data folder is searched for on first request and then
 * remembered, unless setGameDataPath has already given one. reset puts the frame rate and sleep
 * settings back to their defaults but keeps the paths.
 */
#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>

namespace Keldo::Engine {
namespace {
struct AppState {
    int fps = 60;
    bool neverSleeps = false;
    std::string dataPath;
    std::string gameDataPath;
    // A flag of its own, because an empty path is also a possible search result and must not start
    // the search again.
    bool gameDataLookedUp = false;
};
AppState& st() {
    static AppState s;
    return s;
}
} // namespace

int Application::targetFrameRate() { return st().fps; }
void Application::setTargetFrameRate(int fps) { st().fps = fps; }
bool Application::screenNeverSleeps() { return st().neverSleeps; }
void Application::setScreenNeverSleeps(bool never) { st().neverSleeps = never; }

std::string Application::defaultProfilePath() {
    // A variable that is set but empty counts as unset; with neither usable, the folder is
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/keldo";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/keldo";
    return "keldo-data";
}

const std::string& Application::persistentDataPath() {
    AppState& s = st();
    // Until a path is set, data goes to a folder under the system's temporary directory.
    if (s.dataPath.empty()) s.dataPath = (std::filesystem::temp_directory_path() / "keldo-test-data").string();
    std::error_code ec;
    // Run on each call, so a folder deleted meanwhile comes back. Errors are swallowed and the
    // path is returned even if it could not be created.
    std::filesystem::create_directories(s.dataPath, ec);
    return s.dataPath;
}

void Application::setPersistentDataPath(std::string path) { st().dataPath = std::move(path); }

const std::string& Application::gameDataPath() {
    AppState& s = st();
    if (!s.gameDataLookedUp) {
        s.gameDataPath = findGameData(gameDataCandidates(executableDir()));
        s.gameDataLookedUp = true;
    }
    return s.gameDataPath;
}

void Application::setGameDataPath(std::string path) {
    st().gameDataPath = std::move(path);
    // Marks the lookup as done, so a path set before the first read is not overwritten by the
    // search.
    st().gameDataLookedUp = true;
}

// The order is the priority: beside the executable, then the installed layout, then the source
// tree. With no known executable folder only the last remains.
std::vector<std::string> Application::gameDataCandidates(const std::string& executableDir) {
    std::vector<std::string> out;
    if (!executableDir.empty()) {
        const std::filesystem::path dir(executableDir);
        out.push_back((dir / "data").lexically_normal().string());
        out.push_back((dir / KELDO_INSTALL_DATA_FROM_BIN).lexically_normal().string());
    }
    out.push_back(KELDO_SOURCE_DIR "/data");
    return out;
}

std::string Application::findGameData(const std::vector<std::string>& candidates) {
    for (const std::string& folder : candidates) {
        std::error_code ec;
        // A folder counts as game data only if it holds registry.json; a data folder without it is
        // passed over. No match gives an empty string.
        if (std::filesystem::is_regular_file(std::filesystem::path(folder) / "registry.json", ec)) return folder;
    }
    return {};
}

std::string Application::executableDir() {
    std::error_code ec;
    // Relies on Linux's /proc; where the link cannot be read the result is empty.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

void Application::reset() {
    // Copied by value, since the next line overwrites the state it comes from.
    AppState kept = st();
    st() = AppState{};
    st().dataPath = kept.dataPath;
    st().gameDataPath = kept.gameDataPath;
    st().gameDataLookedUp = kept.gameDataLookedUp;
}

} // namespace Keldo::Engine
