#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/Application.h"

using Keldo::Engine::Application;
namespace fs = std::filesystem;

namespace {

void makeData(const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream(folder / "registry.json") << "{}";
}

} // namespace

// Next to the executable first, then the installed share folder, then the source tree; a folder
// without the data's registry does not count.
TEST(EngineGameDataPath, NextToTheExecutableThenTheShareFolderThenTheSourceTree) {
    const fs::path root = fs::temp_directory_path() / ("keldo-data-path-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path bin = root / "bin";
    fs::create_directories(bin);

    const auto candidates = Application::gameDataCandidates(bin.string());
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0], (bin / "data").string());
    EXPECT_EQ(candidates[1], (root / "share" / "keldo" / "data").string());
    EXPECT_EQ(candidates[2], KELDO_SOURCE_DIR "/data");

    EXPECT_EQ(Application::findGameData(candidates), KELDO_SOURCE_DIR "/data") << "the development fallback";
    fs::create_directories(bin / "data"); // no registry: not the data
    makeData(root / "share" / "keldo" / "data");
    EXPECT_EQ(Application::findGameData(candidates), candidates[1]);
    makeData(bin / "data");
    EXPECT_EQ(Application::findGameData(candidates), candidates[0]);
    EXPECT_EQ(Application::findGameData({(root / "nowhere").string()}), "");
    fs::remove_all(root);
}
