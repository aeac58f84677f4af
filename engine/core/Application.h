#pragma once
#include <string>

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
    static void reset();
};

} // namespace Keldo::Engine
