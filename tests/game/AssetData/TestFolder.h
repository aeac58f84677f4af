/*
 * Gives a test a private data folder that loads as it stands, and helpers to fill it. The
 * constructor writes every table as an empty list plus a registry.json with empty maps; a test
 * then overwrites single files, often with a changed copy of a real record, and hands path() to
 * the loader. The folder lives as long as the object.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "AssetData/DataReader.h"
#include "AssetData/PersistenceAsset.h"

namespace Keldo::Testing {

// A data folder in the temp directory holding every table empty; a test writes the few records
// its case needs. Removed on destruction.
class AssetDataTestFolder {
public:
    explicit AssetDataTestFolder(const std::string& name) {
        // The name keeps the tests of one process apart and the process id keeps parallel runs
        // apart. Leftovers under the same path are removed first, so old files cannot leak into a
        // case.
        path_ = std::filesystem::temp_directory_path() / ("keldo-assetdata-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_ / "stages");
        std::filesystem::create_directories(path_ / "levels");
        // The loader reports a table whose file is absent, so each one must exist even when it is
        // empty.
        for (const char* table : kListTables) write(table, DataJson::array());
        write("registry.json", DataJson{{"defaultAvatar", "avatar/default"},
                                        {"mapElemental", DataJson::object()},
                                        {"mapProfession", DataJson::object()},
                                        {"mapHeroCardGrade", DataJson::object()},
                                        {"mapRibbonGrade", DataJson::object()},
                                        {"mapStoneHeroInfoGrade", DataJson::object()},
                                        {"mapBgHeroInfo", DataJson::object()}});
    }
    ~AssetDataTestFolder() { std::filesystem::remove_all(path_); }

    std::string path() const { return path_.string(); }

    void write(const std::string& file, const DataJson& json) const { writeText(file, json.dump(2)); }
    // Replaces the whole file. The text is written unchanged, which lets a test store broken JSON;
    // a subfolder in the name must exist already, as stages and levels do.
    void writeText(const std::string& file, const std::string& text) const {
        std::ofstream(path_ / file, std::ios::binary) << text;
    }

    // A valid record of the repository's data, for a test to change.
    static DataJson realRecord(const std::string& file, std::size_t index = 0) {
        // Returns a copy, so changes do not reach the repository's data; an index past the end
        // throws.
        return readDataFile(PersistenceAsset::defaultFolder() + "/" + file, file).at(index);
    }
    static DataJson realFile(const std::string& file) {
        return readDataFile(PersistenceAsset::defaultFolder() + "/" + file, file);
    }

    // A new list table that the loader requires has to be added here, or every test folder fails
    // to load.
    static constexpr const char* kListTables[] = {
        "heroes.json",         "enemies.json",      "heroTalents.json",    "enemySkills.json",
        "relics.json",         "buffFormations.json", "productPackages.json", "dailyShop.json",
        "quests.json",         "achievements.json", "talents.json",        "bonusCards.json",
        "rewardsInGame.json",  "magicCards.json",   "stageAchievements.json", "spellUpgrades.json",
        "spells.json",         "spellTrainings.json", "waveBonuses.json",  "fates.json",
        "gems.json",           "equipment.json",    "attendanceEvents.json", "research.json",
        "soulRituals.json",    "talentIcons.json",  "abilityTree.json",
    };

private:
    std::filesystem::path path_;
};

} // namespace Keldo::Testing
