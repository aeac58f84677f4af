/*
 * Fetches the picture named by imageId in a sequence begun by onStart, which ends early when the
 * id has no short path.
 */
#include "Game/Accessories/DownloadBehaviour.h"

#include "Game/Accessories/LevelImagePaths.h"
#include "Helper/FirebaseHelper.h"
#include "Helper/StorageFolders.h"
#include "engine/core/Log.h"

namespace Keldo {

void DownloadBehaviour::onStart() { startSequence(download()); }

Engine::Sequence DownloadBehaviour::download() {
    const std::optional<std::string> path = LevelImagePaths::shortPath(imageId);
    if (!path) co_return;
    try {
        // Must come before the fetch, which writes into this folder; if it throws, the error is
        // logged and nothing is downloaded.
        StorageFolders::ensureFolderExists(LevelImagePaths::kLevelFolder);
    } catch (const std::exception& e) {
        Engine::Log::error(Engine::str("level picture ", imageId, ": ", e.what()));
        co_return;
    }
    co_await FirebaseHelper::downloadFileSequence(*LevelImagePaths::cloudPath(imageId), *path, {});
    co_await Engine::nextFrame();
}

} // namespace Keldo
