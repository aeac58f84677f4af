/*
 * Turns a picture id into a local or a cloud path through one shared check, so both accept the
 * same ids: "map_01" gives "LevelImages/map_01.png" and "levels/map_01.png".
 */
#include "Game/Accessories/LevelImagePaths.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Keldo {

// Dots and slashes fail, so an id cannot lead into another folder. The built-in marker '#' fails
// too, so such ids get no path here.
bool LevelImagePaths::isSafeId(const std::string& imageId) {
    if (imageId.empty() || imageId.size() > 64) return false;
    return std::all_of(imageId.begin(), imageId.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
    });
}

namespace {
std::optional<std::string> checked(const std::string& imageId, const std::string& folder) {
    if (!LevelImagePaths::isSafeId(imageId)) {
        Engine::Log::error(Engine::str("level picture id '", imageId, "' refused: only 1 to 64 of A-Z a-z 0-9 _ - make a file name"));
        return std::nullopt;
    }
    return folder + "/" + imageId + LevelImagePaths::kExtension;
}
} // namespace

std::optional<std::string> LevelImagePaths::shortPath(const std::string& imageId) { return checked(imageId, kLevelFolder); }
std::optional<std::string> LevelImagePaths::cloudPath(const std::string& imageId) { return checked(imageId, kRemoteFolder); }

} // namespace Keldo
