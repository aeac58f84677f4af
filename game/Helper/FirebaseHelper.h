#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Sequence.h"

namespace Keldo {

// Entry points of the cloud-storage service. No service is connected: nothing is transferred,
// and every operation reports failure to its call-back at once (false, or none), so callers
// waiting for a completion are never left hanging.
//
// Files can still be fetched from a plain HTTP copy of the storage: once a storage address is
// set, downloadFileSequence gets the object at address + "/" + cloud path through
// WebDownloader; without one it reports false at once.
class FirebaseHelper {
public:
    static constexpr bool firebaseAvailable = false;

    static void init();
    static void downloadFile(const std::string& shortFirebasePath, const std::string& savePath,
                             std::function<void(bool)> onComplete);
    static void downloadFileInByte(const std::string& shortFirebasePath,
                                   std::function<void(std::optional<std::vector<uint8_t>>)> onComplete);
    // The caller runs the sequence on itself; it ends with the caller, without a call-back.
    static Engine::Sequence downloadFileSequence(std::string shortFirebasePath, std::string savePath,
                                                 std::function<void(bool)> onComplete);
    // An http(s) address without a trailing "/"; empty: none.
    static void setStorageUrl(std::string url);
    static const std::string& storageUrl();

    static void uploadToFirebaseStorage(const std::string& filePath, const std::string& destination,
                                        std::function<void(bool)> onComplete);
};

} // namespace Keldo
