/*
 * Transfers a file only through downloadFileSequence, and only once setStorageUrl has given an
 * address. The other transfer methods, and the sequence without an address, log the failure and
 * report it through onComplete at once, so a caller must be ready for the call-back to run before
 * the method returns.
 */
#include "Helper/FirebaseHelper.h"

#include "Helper/WebDownloader.h"
#include "engine/core/Log.h"

namespace Keldo {

using Engine::Log;
using Engine::str;

namespace {
void unavailable(const std::string& what, const std::string& path) {
    Log::once("firebase-unavailable", "cloud storage is not connected: transfers fail at once");
    Log::info(str("cloud storage ", what, " of ", path, " failed: not connected"));
}
std::string& storageAddress() {
    static std::string url;
    return url;
}
} // namespace

void FirebaseHelper::init() {}

// Trailing slashes are dropped because downloadFileSequence adds its own before the path. Text
// made only of slashes ends up empty, which counts as having no address.
void FirebaseHelper::setStorageUrl(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    storageAddress() = std::move(url);
}

const std::string& FirebaseHelper::storageUrl() { return storageAddress(); }

// The strings are taken by value so that the coroutine owns them while it is suspended; references
// could outlive the caller's strings.
Engine::Sequence FirebaseHelper::downloadFileSequence(std::string shortFirebasePath, std::string savePath,
                                                      std::function<void(bool)> onComplete) {
    if (storageAddress().empty()) {
        unavailable("download", shortFirebasePath);
        if (onComplete) onComplete(false);
        co_return;
    }
    co_await WebDownloader::download(storageAddress() + "/" + shortFirebasePath, savePath, onComplete);
}

void FirebaseHelper::downloadFile(const std::string& shortFirebasePath, const std::string& savePath,
                                  std::function<void(bool)> onComplete) {
    unavailable("download", shortFirebasePath);
    if (onComplete) onComplete(false);
}

void FirebaseHelper::downloadFileInByte(const std::string& shortFirebasePath,
                                        std::function<void(std::optional<std::vector<uint8_t>>)> onComplete) {
    unavailable("download", shortFirebasePath);
    // An empty optional marks failure, which keeps it distinct from a file of zero bytes.
    if (onComplete) onComplete(std::nullopt);
}

void FirebaseHelper::uploadToFirebaseStorage(const std::string& filePath, const std::string& destination,
                                             std::function<void(bool)> onComplete) {
    unavailable("upload", filePath);
    if (onComplete) onComplete(false);
}

} // namespace Keldo
