/*
 * In builds without NDEBUG, sends the files of one level folder to remote storage when the object
 * starts. The folder is checked and fully listed before the first upload, so an error up to then
 * sends nothing. Files then go one at a time, each waiting for the previous answer, and are
 * counted as sent or failed.
 */
#include "Game/Accessories/UploadBehaviour.h"

#ifndef NDEBUG
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "Game/Accessories/LevelImagePaths.h"
#include "Helper/FirebaseHelper.h"
#include "Helper/StorageFolders.h"
#include "engine/core/Log.h"

namespace Keldo {

using Engine::Log;
using Engine::str;
namespace fs = std::filesystem;

void UploadBehaviour::onStart() { startSequence(upload()); }

Engine::Sequence UploadBehaviour::upload() {
    std::vector<fs::path> files;
    try {
        const fs::path levels = StorageFolders::confine(LevelImagePaths::kLevelFolder, true);
        const fs::path folder = StorageFolders::confine(folderPath, true);
        const fs::path inside = folder.lexically_relative(levels);
        // With levels at a/lv, folder a/lv/x gives x and passes, while a/y gives ../y and is
        // refused. An empty result means no relative path exists.
        if (inside.empty() || *inside.begin() == "..") {
            Log::error(str("upload of ", folderPath, " refused: only the level folder ", levels.string(), " is sent"));
            co_return;
        }
        // Subfolders are not entered. is_regular_file() follows links, so links need their own
        // test.
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() && !entry.is_symlink()) files.push_back(entry.path());
    } catch (const std::exception& e) {
        Log::error(str("upload of ", folderPath, " refused: ", e.what()));
        co_return;
    }
    // Directory iteration has no specified order; sorting makes the upload order repeatable.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // Shared: the front may answer after this sequence has ended.
        auto result = std::make_shared<std::optional<bool>>();
        auto finished = [result](bool success) { *result = success; };
        FirebaseHelper::uploadToFirebaseStorage(file.string(), std::string(LevelImagePaths::kRemoteFolder) + "/" + file.filename().string(),
                                                finished);
        auto answered = [result] { return result->has_value(); };
        // The answer may already have come during the call, and then no wait is needed. The
        // optional is read only after this point, once it holds a value.
        if (!answered()) co_await Engine::waitUntil(answered);
        const bool ok = **result;
        ++(ok ? sent_ : failed_);
    }
}

} // namespace Keldo
#endif
