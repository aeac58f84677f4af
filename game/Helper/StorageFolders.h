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

// A file under the persistent-data folder written whole or not at all, through handles that no
// link can redirect: its folder is opened from the persistent-data folder one part at a time
// (openat with O_NOFOLLOW, missing parts made), so a part swapped for a link afterwards, during
// a transfer, cannot lead the write elsewhere. The bytes go to a temporary file in that folder,
// renamed over the target by commit(); a file neither committed nor kept is removed.
class ConfinedFile {
public:
    // Throws StoragePathError when the path leads outside (see StorageFolders::confine) or a part
    // of it is a link, std::runtime_error when the folder or file cannot be made.
    static ConfinedFile create(const std::string& path);
    ConfinedFile(ConfinedFile&& other) noexcept;
    ConfinedFile& operator=(ConfinedFile&&) = delete;
    ConfinedFile(const ConfinedFile&) = delete;
    ~ConfinedFile();

    const std::filesystem::path& target() const { return target_; }
    // The temporary file, open for writing.
    int fd() const { return fd_; }
    void write(const void* data, size_t size);
    // Flushes, closes and renames the temporary file over the target. Throws std::runtime_error
    // (and removes the temporary file) on failure.
    void commit();
    void discard();

private:
    ConfinedFile() = default;
    std::filesystem::path target_;
    int folder_ = -1;
    int fd_ = -1;
    std::string tempName_;
};

} // namespace Keldo
