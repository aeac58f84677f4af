#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>

namespace Keldo::Engine {
namespace {
struct AppState {
    int fps = 60;
    bool neverSleeps = false;
    std::string dataPath;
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
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/keldo";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/keldo";
    return "keldo-data";
}

const std::string& Application::persistentDataPath() {
    AppState& s = st();
    if (s.dataPath.empty()) s.dataPath = (std::filesystem::temp_directory_path() / "keldo-test-data").string();
    std::error_code ec;
    std::filesystem::create_directories(s.dataPath, ec);
    return s.dataPath;
}

void Application::setPersistentDataPath(std::string path) { st().dataPath = std::move(path); }

void Application::reset() {
    std::string path = st().dataPath;
    st() = AppState{};
    st().dataPath = path;
}

} // namespace Keldo::Engine
