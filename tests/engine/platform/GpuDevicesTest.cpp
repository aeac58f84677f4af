/*
 * Builds a throwaway folder shaped like a device directory for each case and checks when
 * hasGpuDeviceNodes reports a GPU: a dri folder alone is not enough, a node file inside it or
 * nvidiactl is.
 */
#include <gtest/gtest.h>

#include "engine/platform/GpuDevices.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

TEST(GpuDevices, AGpuIsSeenOnlyByItsDeviceNodes) {
    struct Case {
        const char* what;
        std::vector<std::string> files;
        bool gpu;
    };
    const Case cases[] = {
        {"no dri folder", {"null", "tty"}, false},
        {"an empty dri folder", {"dri/"}, false},
        {"dri holding only its by-path links", {"dri/by-path/"}, false},
        {"a render node", {"dri/renderD128"}, true},
        {"a card", {"dri/card0"}, true},
        {"NVIDIA's own node", {"nvidiactl"}, true},
    };
    // The process id keeps test runs side by side from wiping each other's folder.
    const fs::path root = fs::temp_directory_path() / ("keldo-dev-" + std::to_string(getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root);
        fs::create_directories(root);
        for (const std::string& f : c.files) {
            // A trailing slash asks for a folder; anything else becomes a one-byte regular file,
            // its parent made first.
            if (f.ends_with('/')) fs::create_directories(root / f);
            else {
                fs::create_directories((root / f).parent_path());
                std::ofstream(root / f).put('x');
            }
        }
        EXPECT_EQ(Keldo::Engine::hasGpuDeviceNodes(root.string()), c.gpu);
    }
    fs::remove_all(root);
    EXPECT_FALSE(Keldo::Engine::hasGpuDeviceNodes(root.string())) << "a missing folder";
}
