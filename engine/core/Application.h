#pragma once
#include <string>
#include <vector>

namespace Keldo::Engine {

// Process-wide settings the game applies at start-up, and where the player's files live.
class Application {
public:
    static int targetFrameRate();
    static void setTargetFrameRate(int fps); // <= 0: as fast as the display allows
    static bool screenNeverSleeps();
    static void setScreenNeverSleeps(bool never);
    // The folder of the player's data (stores, downloads); created on first use.
    static const std::string& persistentDataPath();
    static void setPersistentDataPath(std::string path);
    static std::string defaultProfilePath(); // $XDG_DATA_HOME/keldo, else ~/.local/share/keldo

    // The folder of the game's authored data (tables, audio, skeletons), looked up once on first
    // use among gameDataCandidates(executableDir()); empty when none holds the data.
    static const std::string& gameDataPath();
    static void setGameDataPath(std::string path);
    // In order: data/ next to the executable, the installed share folder (<prefix>/share/keldo/data
    // for <prefix>/bin), then the source tree's data/ of a development build.
    static std::vector<std::string> gameDataCandidates(const std::string& executableDir);
    // The first candidate holding the data (its registry.json), or empty.
    static std::string findGameData(const std::vector<std::string>& candidates);
    // The folder of the running executable; empty when the system does not tell.
    static std::string executableDir();
    static void reset();
};

} // namespace Keldo::Engine
