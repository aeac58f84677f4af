#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Keldo {

// Entry points of the cloud-storage service. No service is connected: nothing is transferred,
// and every operation reports failure to its call-back at once (false, or none), so callers
// waiting for a completion are never left hanging.
class FirebaseHelper {
public:
    static constexpr bool firebaseAvailable = false;

    static void init();
    static void downloadFile(const std::string& shortFirebasePath, const std::string& savePath,
                             std::function<void(bool)> onComplete);
    static void downloadFileInByte(const std::string& shortFirebasePath,
                                   std::function<void(std::optional<std::vector<uint8_t>>)> onComplete);
    static void uploadToFirebaseStorage(const std::string& filePath, const std::string& destination,
                                        std::function<void(bool)> onComplete);
};

} // namespace Keldo
