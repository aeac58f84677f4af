/*
 * Runs the built executable as a child process on copies of the game data, each spoiled in one
 * way. Each case supplies a function that damages a fresh copy and the text the checker must print
 * for it. Two runs follow per case: --check-data, which must name the fault, and a short headless
 * game, which must refuse to start. Exit status and combined output are captured through a log
 * file, so a crash of the game shows up as a status and does not end the test process.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, not
// an error.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the text is on file before a
// child process reads it.
void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Parsing throws on malformed text, so cases that edit a table need it intact; those that break
// the syntax work on the raw text. The ordered type keeps the keys in file order when the table is
// written back.
ordered_json readJson(const fs::path& path) { return ordered_json::parse(readText(path)); }
void writeJson(const fs::path& path, const ordered_json& json) { writeText(path, json.dump(1)); }

struct Outcome {
    int status = -1;
    std::string output;
};

// Runs the game's executable from `dir`, where it finds `dir/data` as its data.
Outcome run(const fs::path& dir, const std::string& arguments) {
    const fs::path log = dir / "out.txt";
    const std::string command = "'" + (dir / "keldo").string() + "' " + arguments + " > '" + log.string() + "' 2>&1";
    const int raw = std::system(command.c_str());
    // An ordinary exit gives its own code. Death by a signal gives 128 plus the signal's number,
    // as a shell reports it: an abort, signal 6, becomes 134 and can't be mistaken for the
    // expected 1.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), readText(log)};
}

struct HostileCase {
    const char* name;
    std::function<void(const fs::path& data)> spoil;
    const char* named; // what --check-data and the game's one line say
};

} // namespace

// Data no author would write and a careless edit or a hostile file could: --check-data names the
// fault, and the game exits with status 1 and one line pointing at --check-data instead of
// aborting, hanging or starting on it.
TEST(E2eHostileData, CheckDataNamesEachFaultAndTheGameExitsWithOneLine) {
    // The expected texts are searched for as substrings, so a short one such as "heroes.json" only
    // requires the file to be named. Where a text holds an index, it must match the entry the
    // function edits.
    const HostileCase cases[] = {
        {"deep nesting",
         [](const fs::path& d) { writeText(d / "relics.json", std::string(10000, '[') + std::string(10000, ']')); },
         "relics.json: index 0"},
        {"a list of 200k entries",
         [](const fs::path& d) {
             // The comma goes before each entry but the first, giving [{},{},...] with no trailing
             // comma. The list is valid JSON, so the fault has to be found in the entries and not
             // by the parser.
             std::string list = "[";
             for (int i = 0; i < 200000; ++i) list += i ? ",{}" : "{}";
             writeText(d / "gems.json", list + "]");
         },
         "gems.json: index 0"},
        {"negative price",
         [](const fs::path& d) {
             ordered_json table = readJson(d / "productPackages.json");
             table[0]["packagePricing"]["price"] = -50;
             writeJson(d / "productPackages.json", table);
         },
         "productPackages.json: index 0: packagePricing.price: negative"},
        {"negative amount",
         [](const fs::path& d) {
             ordered_json table = readJson(d / "achievements.json");
             table[1]["reward"]["amount"] = -20;
             writeJson(d / "achievements.json", table);
         },
         "achievements.json: index 1: reward.amount: negative"},
        {"empty heroes", [](const fs::path& d) { writeText(d / "heroes.json", "[]"); }, "heroes.json"},
        {"empty quests", [](const fs::path& d) { writeText(d / "quests.json", "[]"); },
         "quests.json: the table is empty"},
        {"empty research", [](const fs::path& d) { writeText(d / "research.json", "[]"); },
         "research.json: the table is empty"},
        {"duplicate id",
         [](const fs::path& d) {
             ordered_json table = readJson(d / "relics.json");
             // The third entry takes the second one's id, so the fault is reported under id 2 and
             // points back to index 1, the entry that had it first.
             table[2]["id"] = table[1]["id"];
             writeJson(d / "relics.json", table);
         },
         "relics.json: id 2: id: 2 is used by index 1 too"},
        {"duplicate package type",
         [](const fs::path& d) {
             ordered_json table = readJson(d / "productPackages.json");
             table[3]["packageType"] = table[2]["packageType"];
             writeJson(d / "productPackages.json", table);
         },
         "productPackages.json: index 3: packageType"},
        {"long text",
         [](const fs::path& d) {
             ordered_json table = readJson(d / "heroes.json");
             table[0]["displayName"] = std::string(100000, 'K');
             writeJson(d / "heroes.json", table);
         },
         "heroes.json: id 1: displayName: a text of 100000 characters"},
        {"bad catalogue",
         [](const fs::path& d) {
             const std::string text = readText(d / "storeCatalogue.json");
             // Half of the text leaves the JSON unclosed, so this tests the handling of a parse
             // error and not of a bad value.
             writeText(d / "storeCatalogue.json", text.substr(0, text.size() / 2));
         },
         "storeCatalogue.json"},
        {"negative catalogue price",
         [](const fs::path& d) {
             ordered_json table = readJson(d / "storeCatalogue.json");
             table[0]["priceCents"] = -99;
             writeJson(d / "storeCatalogue.json", table);
         },
         "storeCatalogue.json: index 0: priceCents: negative"},
        {"truncated skeleton",
         [](const fs::path& d) {
             const std::string text = readText(d / "skeletons" / "Enemy1.json");
             writeText(d / "skeletons" / "Enemy1.json", text.substr(0, text.size() / 2));
         },
         "skeletons/Enemy1.json"},
    };

    // The process id in the name keeps test processes running at the same time out of each other's
    // folders.
    const fs::path root = fs::temp_directory_path() / ("keldo-hostile-" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = root / "game";
        // Starting from an empty folder leaves each case with its own fault only, and with no
        // profile or log from the case before.
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy(fs::path(KELDO_SOURCE_DIR) / "data", dir / "data", fs::copy_options::recursive);
        // A hard link puts the executable beside the data without copying it. It needs the build
        // folder and the temporary folder on the same filesystem; otherwise this call throws.
        fs::create_hard_link(fs::path(KELDO_BUILD_DIR) / "keldo", dir / "keldo");
        c.spoil(dir / "data");

        const Outcome check = run(dir, "--check-data '" + (dir / "data").string() + "'");
        EXPECT_EQ(check.status, 1) << check.output.substr(0, 2000);
        EXPECT_NE(check.output.find(c.named), std::string::npos) << check.output.substr(0, 2000);
        // This bound matters most for the 200000-entry list: even one byte per entry would exceed
        // it, so the checker can't report them all.
        EXPECT_LT(check.output.size(), 20000u) << "faults are listed briefly";

        // The frame limit ends a game that wrongly starts: 30 frames of 0.0166 s are about half a
        // second of game time. A run that completes normally would exit with 0 and fail the next
        // check.
        const Outcome game = run(dir, "--headless --frames 30 --fixed-dt 0.0166 --profile '" + (dir / "profile").string() + "'");
        EXPECT_EQ(game.status, 1) << game.output.substr(0, 2000);
        std::istringstream lines(game.output);
        int faultLines = 0;
        for (std::string line; std::getline(lines, line);) {
            // rfind with position 0 matches only at the start of the line. Other output is
            // skipped, and only the game's own fault lines are counted.
            if (line.rfind("keldo: ", 0) != 0) continue;
            ++faultLines;
            EXPECT_NE(line.find("--check-data"), std::string::npos) << line;
            EXPECT_LT(line.size(), 1000u);
        }
        EXPECT_EQ(faultLines, 1) << game.output.substr(0, 2000);
        EXPECT_FALSE(fs::exists(dir / "profile" / "player.db")) << "nothing is written on faulty data";
    }
    fs::remove_all(root);
}
