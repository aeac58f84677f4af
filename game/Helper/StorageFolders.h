#pragma once
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Keldo {

// A path that would lead outside the persistent-data folder.
class StoragePathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Folders and files under the application's persistent-data folder. Every path is relative to
// that folder or absolute inside it; a path that leaves it (through "..", an absolute path
// elsewhere, or a symbolic link pointing out) raises StoragePathError and touches nothing.
class StorageFolders {
public:
    // Creates the folder and its missing parents.
    static void ensureFolderExists(const std::string& folder);
    // A folder of that name is no file.
    static bool doesFileExist(const std::string& fileName);
    // On Android the first existing candidate folder; elsewhere, or when none exists, "".
    static std::string getAndroidInternalFilesDir();

    // The full path of `path` with links resolved, checked to stay inside the folder. With
    // `allowRoot` false the folder itself is refused too (a file target needs a name).
    static std::filesystem::path confine(const std::string& path, bool allowRoot = false);
    // Writes a temporary file beside `path`, flushes it and renames it over `path`, so readers
    // see the old file or the whole new one. Throws std::runtime_error and leaves nothing behind.
    static void writeFileAtomically(const std::filesystem::path& path, const void* data, size_t size);
};

} // namespace Keldo
