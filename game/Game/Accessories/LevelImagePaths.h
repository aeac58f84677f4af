#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Keldo {

// Where level pictures live: "<id>.png" in the level folder of the persistent-data folder, and
// "<remote folder>/<id>.png" in the cloud storage. An id that begins with the built-in marker
// names a picture built into the game. Ids come from data and make file names, so only plain
// ones are taken: 1 to 64 of A-Z a-z 0-9 _ -.
struct LevelImagePaths {
    static constexpr char kBuiltInMarker = '#';
    static constexpr const char* kLevelFolder = "LevelImages";
    static constexpr const char* kRemoteFolder = "levels";
    static constexpr const char* kExtension = ".png";
    // A picture file or download larger than this is refused; so is a picture wider or higher
    // than kMaxPictureSide pixels.
    static constexpr uintmax_t kMaxFileBytes = 8u * 1024u * 1024u;
    static constexpr int kMaxPictureSide = 4096;

    static bool isSafeId(const std::string& imageId);
    // Relative to the persistent-data folder; none (logged) for an unsafe id.
    static std::optional<std::string> shortPath(const std::string& imageId);
    static std::optional<std::string> cloudPath(const std::string& imageId);
};

} // namespace Keldo
