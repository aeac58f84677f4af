// One table of a data folder replaced by the input, then loaded as --check-data does. The first
// byte picks the table; every other table is an empty list.
#include "AssetData/DataLoader.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/fuzz/FuzzSupport.h"

using namespace Keldo;
namespace fs = std::filesystem;

namespace {
// The last three entries must stay last: the code below treats them separately by position with "+
// 3". The first byte is taken modulo the count of 30, so 57 picks index 27, the registry. Adding a
// table changes which one an existing input selects.
const char* const kTables[] = {
    "heroes.json",        "enemies.json",        "heroTalents.json",      "enemySkills.json",  "relics.json",
    "buffFormations.json", "productPackages.json", "dailyShop.json",       "quests.json",       "achievements.json",
    "talents.json",       "bonusCards.json",     "rewardsInGame.json",    "magicCards.json",   "stageAchievements.json",
    "spellUpgrades.json", "spells.json",         "spellTrainings.json",   "waveBonuses.json",  "fates.json",
    "gems.json",          "equipment.json",      "attendanceEvents.json", "research.json",     "soulRituals.json",
    "talentIcons.json",   "abilityTree.json",    "registry.json",       "stages/1.json",         "levels/1.json",
};
constexpr size_t kTableCount = sizeof(kTables) / sizeof(kTables[0]);

const char* kEmptyRegistry = R"({"defaultAvatar": "a", "mapElemental": {}, "mapProfession": {}, "mapHeroCardGrade": {},
    "mapRibbonGrade": {}, "mapStoneHeroInfoGrade": {}, "mapBgHeroInfo": {}})";

// The temporary stream is closed at the end of the statement, so the text is in the file before
// the loader opens it.
void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary | std::ios::trunc) << text; }

// Created on first use and kept for the process. The process id in the name keeps fuzzers running
// side by side out of each other's files.
const fs::path& folder() {
    static const fs::path path = [] {
        // Memory-backed where there is one: the folder is rewritten for every input.
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path p = base / ("keldo-fuzz-data-" + std::to_string(::getpid()));
        fs::create_directories(p / "stages");
        fs::create_directories(p / "levels");
        return p;
    }();
    return path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const fs::path& root = folder();
    static bool laidOut = false;
    const size_t table = data[0] % kTableCount;
    static size_t previous = 0;
    // Only the table the last input replaced needs writing back.
    if (!laidOut) {
        // Covers indexes 0 to 26. The registry is an object, not a list, and the stage and level
        // files are absent by default.
        for (size_t i = 0; i + 3 < kTableCount; ++i) write(root / kTables[i], "[]");
        laidOut = true;
    } else if (previous + 3 < kTableCount) {
        write(root / kTables[previous], "[]");
    }
    previous = table;
    // These three are reset for every input, before the chosen table is written, because that
    // table may be one of them and must win.
    write(root / "registry.json", kEmptyRegistry);
    std::error_code ec;
    fs::remove(root / "stages/1.json", ec);
    fs::remove(root / "levels/1.json", ec);
    // A one-byte input picks a table and leaves it as an empty file.
    write(root / kTables[table], Fuzz::text(data + 1, size - 1));
    std::vector<DataError> errors;
    // Both ways of loading see the same folder: this one gathers errors in a list, the other
    // reports by throwing DataError, which is expected. An exception leaving this call is not
    // caught.
    DataLoader(root.string()).loadCollecting(errors);
    try {
        DataLoader(root.string()).load();
    } catch (const DataError&) {
    }
    return 0;
}
