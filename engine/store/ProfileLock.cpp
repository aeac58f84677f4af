#include "engine/store/ProfileLock.h"

#include "engine/core/Log.h"
#include "engine/store/KeyValueDatabase.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Keldo::Engine {

std::string ProfileLock::lockFilePath(const std::string& folder) {
    return (std::filesystem::path(folder) / "player.lock").string();
}

void ProfileLock::acquire(const std::string& folder) {
    if (held() && folder_ == folder) return;
    release();
    const std::string path = lockFilePath(folder);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // O_NOFOLLOW: a link planted in the profile must not make us create or lock a file elsewhere.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // A lock file of another user may still be readable, and a lock needs no more.
    if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        throw ProfileLockError(str("the profile ", folder, " cannot be locked: its lock file ", path, " cannot be opened (",
                                   std::strerror(errno), ")"));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            throw StoreInUseError(str("the profile ", folder, " is in use by another running game"));
        throw ProfileLockError(str("the profile ", folder, " cannot be locked: its lock file ", path, " cannot be locked (",
                                   std::strerror(error), ")"));
    }
    fd_ = fd;
    folder_ = folder;
}

void ProfileLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    folder_.clear();
}

} // namespace Keldo::Engine
