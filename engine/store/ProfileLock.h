#pragma once
#include <string>

namespace Keldo::Engine {

// Exclusive use of a profile folder by one running game: an advisory lock on `<folder>/player.lock`,
// held from acquire() until release() or the process ends (a crash releases it too).
class ProfileLock {
public:
    ProfileLock() = default;
    ~ProfileLock() { release(); }
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    // Throws StoreInUseError when another process holds the folder; other failures (the lock file
    // cannot be made) are logged and the folder is used unlocked.
    void acquire(const std::string& folder);
    void release();
    const std::string& folder() const { return folder_; }
    bool held() const { return fd_ >= 0; }

    static std::string lockFilePath(const std::string& folder);

private:
    int fd_ = -1;
    std::string folder_;
};

} // namespace Keldo::Engine
