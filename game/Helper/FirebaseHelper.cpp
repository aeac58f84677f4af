#include "Helper/FirebaseHelper.h"

#include "engine/core/Log.h"

namespace Keldo {

using Engine::Log;
using Engine::str;

namespace {
void unavailable(const std::string& what, const std::string& path) {
    Log::once("firebase-unavailable", "cloud storage is not connected: transfers fail at once");
    Log::info(str("cloud storage ", what, " of ", path, " failed: not connected"));
}
} // namespace

void FirebaseHelper::init() {}

void FirebaseHelper::downloadFile(const std::string& shortFirebasePath, const std::string& savePath,
                                  std::function<void(bool)> onComplete) {
    unavailable("download", shortFirebasePath);
    if (onComplete) onComplete(false);
}

void FirebaseHelper::downloadFileInByte(const std::string& shortFirebasePath,
                                        std::function<void(std::optional<std::vector<uint8_t>>)> onComplete) {
    unavailable("download", shortFirebasePath);
    if (onComplete) onComplete(std::nullopt);
}

void FirebaseHelper::uploadToFirebaseStorage(const std::string& filePath, const std::string& destination,
                                             std::function<void(bool)> onComplete) {
    unavailable("upload", filePath);
    if (onComplete) onComplete(false);
}

} // namespace Keldo
