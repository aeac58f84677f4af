/*
 * Resolves paths against the persistent-data folder and replaces files through a temporary one.
 * confine is the shared gate: the folder and file checks call it, and so does ConfinedFile::create
 * before it opens anything. A ConfinedFile then goes from create through write to commit, and
 * until commit succeeds its destructor removes the temporary file. Refused paths raise
 * StoragePathError, while failed system calls in the writers raise std::runtime_error with the
 * errno text.
 */
#include "Helper/StorageFolders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Keldo {

using Engine::str;
namespace fs = std::filesystem;

namespace {

[[maybe_unused]] constexpr std::array<const char*, 6> kAndroidInternalFolders = {
    "/data/user/0/com.zorv.keldo/files",   "/data/data/com.zorv.keldo/files",
    "/data/user/0/com.zorv.keldo",         "/data/data/com.zorv.keldo",
    "/storage/emulated/0/Android/data/com.zorv.keldo/files",
    "/sdcard/Android/data/com.zorv.keldo/files",
};

// weakly_canonical resolves the part of the path that exists and normalises the rest, so a file
// not yet created can be checked too. The error quotes the path as the caller gave it.
fs::path canonicalOrThrow(const fs::path& p, const std::string& original) {
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(p, ec);
    if (ec) throw StoragePathError(str("storage path '", original, "' cannot be resolved: ", ec.message()));
    return resolved;
}

// Reads errno when called, so a caller that cleans up first has to save and restore it.
void throwErrno(const fs::path& path, const char* what) {
    throw std::runtime_error(str("file ", path.string(), " could not be written (", what, "): ", std::strerror(errno)));
}

} // namespace

fs::path StorageFolders::confine(const std::string& path, bool allowRoot) {
    if (path.empty()) throw StoragePathError("storage path is empty");
    // The base is resolved as well; otherwise a link in its own path would make inside paths look
    // foreign.
    fs::path base = canonicalOrThrow(Engine::Application::persistentDataPath(), path);
    fs::path given(path);
    fs::path resolved = canonicalOrThrow(given.is_absolute() ? given : base / given, path);
    fs::path inside = resolved.lexically_relative(base);
    // The first component is compared whole. With base /d/app, "../x" resolves to /d/x and gives
    // "../x", which is refused, while a file named "..x" is accepted.
    bool leaves = inside.empty() || *inside.begin() == "..";
    bool isRoot = inside == ".";
    if (leaves)
        throw StoragePathError(str("storage path '", path, "' is refused: it leads outside ", base.string()));
    if (isRoot && !allowRoot)
        throw StoragePathError(str("storage path '", path, "' is refused: it names the storage folder itself"));
    return resolved;
}

void StorageFolders::ensureFolderExists(const std::string& folder) {
    fs::path full = confine(folder, true);
    std::error_code ec;
    // An error here counts as "not a folder", and create_directories then reports the real cause.
    if (fs::is_directory(full, ec)) return;
    fs::create_directories(full, ec);
    if (ec) throw std::runtime_error(str("folder ", full.string(), " could not be created: ", ec.message()));
}

// Still throws StoragePathError for a path that leads outside; other lookup errors read as false.
bool StorageFolders::doesFileExist(const std::string& fileName) {
    std::error_code ec;
    return fs::is_regular_file(confine(fileName), ec);
}

std::string StorageFolders::getAndroidInternalFilesDir() {
#if defined(__ANDROID__)
    for (const char* candidate : kAndroidInternalFolders) {
        std::error_code ec;
        if (fs::is_directory(candidate, ec)) {
            Engine::Log::info(str("internal files folder: ", candidate));
            return candidate;
        }
    }
#endif
    return {};
}

// Takes the path as already resolved and its folder as existing, since neither is handled here. A
// size of 0 skips the write loop and yields an empty file.
void StorageFolders::writeFileAtomically(const fs::path& path, const void* data, size_t size) {
    static std::atomic<uint64_t> counter{0};
    fs::path temp = path;
    // The process id and counter keep parallel writers apart, as in "save.dat.part-412-0". The
    // temporary file sits in the target's folder because rename cannot cross file systems.
    temp += str(".part-", ::getpid(), "-", counter.fetch_add(1));
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) throwErrno(path, "open");
    auto fail = [&](const char* what) {
        // close and unlink may overwrite errno, so the original cause is kept for the message.
        int saved = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        errno = saved;
        throwErrno(path, what);
    };
    const auto* bytes = static_cast<const char*>(data);
    for (size_t written = 0; written < size;) {
        // write may take fewer bytes than asked, so the loop continues from the count reached; an
        // interrupted call is simply repeated.
        ssize_t n = ::write(fd, bytes + written, size - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("write");
        written += size_t(n);
    }
    // Flushed before the rename, so that after a crash the target's name does not point at data
    // that never reached the disk.
    if (::fsync(fd) != 0) fail("flush");
    // The fail helper is not used from here on, because it would close the descriptor a second
    // time.
    if (::close(fd) != 0) {
        int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        throwErrno(path, "close");
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        throwErrno(path, "rename");
    }
}

ConfinedFile ConfinedFile::create(const std::string& path) {
    // The local object owns each handle as soon as it is opened, so a throw further down closes
    // them through the destructor.
    ConfinedFile file;
    file.target_ = StorageFolders::confine(path);
    const fs::path base = canonicalOrThrow(Engine::Application::persistentDataPath(), path);
    std::error_code ec;
    fs::create_directories(base, ec);
    file.folder_ = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file.folder_ < 0) throwErrno(file.target_, "open the storage folder");
    // For base /d/app and target /d/app/a/b/c.txt this is "a/b", walked as two steps. A file
    // directly in the base gives ".", which the loop skips.
    const fs::path inside = file.target_.parent_path().lexically_relative(base);
    for (const fs::path& part : inside) {
        if (part == ".") continue;
        if (part == "..") throw StoragePathError(str("storage path '", path, "' is refused: it leads outside ", base.string()));
        // EEXIST is accepted whatever holds the name; the openat below decides whether it is a
        // real folder.
        if (::mkdirat(file.folder_, part.c_str(), 0755) != 0 && errno != EEXIST) throwErrno(file.target_, "make its folder");
        int next = ::openat(file.folder_, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            if (errno == ELOOP || errno == ENOTDIR)
                throw StoragePathError(str("storage path '", path, "' is refused: ", part.string(), " is a link or no folder"));
            throwErrno(file.target_, "open its folder");
        }
        ::close(file.folder_);
        // folder_ moves one level down each round and ends as the handle of the target's own
        // folder.
        file.folder_ = next;
    }
    static std::atomic<uint64_t> counter{0};
    file.tempName_ = str(file.target_.filename().string(), ".part-", ::getpid(), "-", counter.fetch_add(1));
    file.fd_ = ::openat(file.folder_, file.tempName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (file.fd_ < 0) throwErrno(file.target_, "open");
    return file;
}

// The source is emptied so that its destructor neither closes the handles nor removes the
// temporary file now owned here.
ConfinedFile::ConfinedFile(ConfinedFile&& other) noexcept
    : target_(std::move(other.target_)), folder_(other.folder_), fd_(other.fd_), tempName_(std::move(other.tempName_)) {
    other.folder_ = -1;
    other.fd_ = -1;
    other.tempName_.clear();
}

ConfinedFile::~ConfinedFile() {
    // Must come before folder_ is closed, since the removal goes through that handle.
    discard();
    if (folder_ >= 0) ::close(folder_);
}

void ConfinedFile::write(const void* data, size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    for (size_t written = 0; written < size;) {
        ssize_t n = ::write(fd_, bytes + written, size - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int saved = errno;
            discard();
            errno = saved;
            throwErrno(target_, "write");
        }
        written += size_t(n);
    }
}

void ConfinedFile::commit() {
    auto fail = [&](const char* what) {
        int saved = errno;
        discard();
        errno = saved;
        throwErrno(target_, what);
    };
    if (fd_ < 0) fail("write");
    if (::fsync(fd_) != 0) fail("flush");
    int fd = fd_;
    // Cleared before close, so that discard in the failure path does not close the same descriptor
    // twice.
    fd_ = -1;
    if (::close(fd) != 0) fail("close");
    // Both names are relative to the open folder handle, so the path is not looked up again.
    if (::renameat(folder_, tempName_.c_str(), folder_, target_.filename().c_str()) != 0) fail("rename");
    // With no name left, the destructor's discard has nothing to remove.
    tempName_.clear();
}

// Can be called repeatedly: the descriptor and the name are reset after use.
void ConfinedFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!tempName_.empty() && folder_ >= 0) ::unlinkat(folder_, tempName_.c_str(), 0);
    tempName_.clear();
}

} // namespace Keldo
