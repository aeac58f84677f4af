#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Keldo::E2e {

// An empty profile folder of this test process's own.
inline std::filesystem::path freshProfile(const std::string& name) {
    namespace fs = std::filesystem;
    fs::path profile = fs::temp_directory_path() / ("keldo-e2e-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(profile);
    fs::create_directories(profile);
    return profile;
}

// Runs the built game headless and deterministic for `frames` frames on `profile`; its output
// goes to run.log in the profile. Returns the exit status as std::system gives it.
inline int runGame(const std::filesystem::path& profile, int frames) {
    const std::string cmd = std::string(KELDO_BUILD_DIR) + "/keldo --headless --fixed-dt 0.016 --seed 3 --frames " +
                            std::to_string(frames) + " --profile '" + profile.string() + "' > '" +
                            (profile / "run.log").string() + "' 2>&1";
    return std::system(cmd.c_str());
}

} // namespace Keldo::E2e
