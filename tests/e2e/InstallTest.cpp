/*
 * Installs the build into a temporary prefix through the shell, then runs the installed executable
 * twice, first to check its data and then to play 30 frames. Each command replaces the same log,
 * which is read for the expected text and shown when a check fails.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Returns the raw status of std::system, which is enough to compare with 0 for success.
int run(const std::string& command, const fs::path& log) {
    return std::system((command + " > '" + log.string() + "' 2>&1").c_str());
}

std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// `cmake --install` gives a game that finds its data in the installed share folder and runs from
// any working folder, with nothing read from the source tree.
TEST(E2eInstall, AnInstalledGameReadsItsDataFromTheShareFolderAndRuns) {
    const fs::path prefix = fs::temp_directory_path() / ("keldo-install-" + std::to_string(::getpid()));
    fs::remove_all(prefix);
    fs::create_directories(prefix);
    const fs::path log = prefix / "log.txt";

    ASSERT_EQ(run("cmake --install '" KELDO_BUILD_DIR "' --prefix '" + prefix.string() + "'", log), 0) << read(log);
    const fs::path game = prefix / "bin" / "keldo";
    const fs::path data = prefix / "share" / "keldo" / "data";
    ASSERT_TRUE(fs::exists(game));
    ASSERT_TRUE(fs::exists(data / "registry.json"));

    // Starting in / rules out finding the data by a path relative to the working folder; the
    // printed path must be the installed one.
    ASSERT_EQ(run("cd / && '" + game.string() + "' --check-data", log), 0) << read(log);
    EXPECT_NE(read(log).find("game data ok: " + data.string()), std::string::npos) << read(log);

    const std::string play = "cd / && '" + game.string() + "' --headless --frames 30 --fixed-dt 0.016 --seed 3 --profile '" +
                             (prefix / "profile").string() + "'";
    EXPECT_EQ(run(play, log), 0) << read(log);
    EXPECT_EQ(read(log).find("could not be read"), std::string::npos) << read(log);
    fs::remove_all(prefix);
}
