#pragma once
#include <string>

#include "engine/store/KeyValueDatabase.h"

namespace Keldo::Engine {

class ProfileLockError : public StoreInUseError {
public:
    using StoreInUseError::StoreInUseError;
};

// Exclusive use of a profile folder by one running game: an advisory lock on `<folder>/player.lock`,
// held from acquire() until release() or the process ends (a crash releases it too).
class ProfileLock {
public:
    ProfileLock() = default;
    ~ProfileLock() { release(); }
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    // Throws StoreInUseError when another process holds the folder, and ProfileLockError (a kind
    // of it) when the lock cannot be taken at all (the lock file cannot be opened or locked): a
    // folder used unlocked could be written by two games at once.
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
