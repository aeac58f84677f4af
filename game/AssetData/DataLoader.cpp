/*
 * Turns the JSON files of the data folder into one PersistenceAsset. The readFields overloads say
 * which JSON key fills which member; the helpers after them read a whole list file and check that
 * its keys are unique. DataLoader::run reads the tables one after another through table(), which,
 * when faults are collected, keeps a fault inside its own table and adds the table's name to
 * failed_. A table enters the registry only after its checks pass, so a faulted one stays empty.
 * Tables that refer to others come after them, because references are resolved or checked on the
 * spot.
 */
#include "AssetData/DataLoader.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>

#include "AssetData/AssetRecordReaders.h"

namespace Keldo {

// Each readFields overload ties JSON keys to members. The key is spelled out as text, so renaming
// a member leaves the file format alone, while changing the text breaks the existing data files.
void readFields(RecordReader& reader, HeroSkillAsset& out) {
    reader.field("skillType", out.skillType);
    reader.field("icon", out.icon);
    reader.field("skillNameDisplay", out.skillNameDisplay);
    reader.field("valueFormation", out.valueFormation);
    reader.field("duration", out.duration);
}

void readFields(RecordReader& reader, HeroAsset& out) {
    reader.field("id", out.id);
    reader.field("displayName", out.displayName);
    reader.field("preview", out.preview);
    reader.field("grade", out.grade);
    reader.field("elemental", out.elemental);
    reader.field("profession", out.profession);
    reader.field("mapBaseStat", out.mapBaseStat);
    reader.field("skillCD", out.skillCD);
    reader.field("skillUpgrade", out.skillUpgrade);
    reader.field("listSkill", out.listSkill);
    // Read with optionalField, unlike the fields above, so a hero record may leave this key out.
    reader.optionalField("soundHitNormal", out.soundHitNormal);
}

void readFields(RecordReader& reader, HeroTalentAsset& out) {
    reader.field("id", out.id);
    reader.field("buff", out.buff);
    reader.field("maxStackCount", out.maxStackCount);
}

void readFields(RecordReader& reader, EnemyAsset& out) {
    reader.field("id", out.id);
    reader.field("preview", out.preview);
    reader.field("displayName", out.displayName);
    reader.field("description", out.description);
    reader.field("elemental", out.elemental);
    reader.field("mapBaseStat", out.mapBaseStat);
    reader.field("skillCD", out.skillCD);
    reader.field("listSkill", out.listSkill);
    reader.optionalField("soundHitNormal", out.soundHitNormal);
}

void readFields(RecordReader& reader, EnemySkillAsset& out) {
    reader.field("skillType", out.skillType);
    reader.field("icon", out.icon);
    reader.field("skillNameDisplay", out.skillNameDisplay);
    reader.field("effectStat", out.effectStat);
    reader.field("valueFormation", out.valueFormation);
}

void readFields(RecordReader& reader, RoundAsset& out) {
    reader.field("idBattleMap", out.idBattleMap);
    reader.field("bg", out.bg);
    reader.field("wall", out.wall);
    reader.field("connector", out.connector);
    reader.field("emptyPrefab", out.emptyPrefab);
    reader.field("floor", out.floor);
    reader.field("decor", out.decor);
    reader.field("roundBoss", out.roundBoss);
    reader.field("boss", out.boss);
    reader.field("listElite", out.listElite);
    reader.field("listMinion", out.listMinion);
    reader.field("listTileEvent", out.listTileEvent);
}

void readFields(RecordReader& reader, StageAchievementAsset& out) {
    reader.field("id", out.id);
    reader.field("bgStage", out.bgStage);
    reader.field("previewStage", out.previewStage);
    reader.field("nameStage", out.nameStage);
    reader.field("mapReward", out.mapReward);
}

// The level's own id is separate from the stage id in its file name: readLevels stores the level
// under the stage id and checks that no two files share this one.
void readFields(RecordReader& reader, LevelAsset& out) {
    reader.field("id", out.id);
    reader.field("isHidden", out.isHidden);
    reader.field("block", out.block);
    reader.field("col", out.col);
    reader.field("colHeight", out.colHeight);
    reader.field("imageId", out.imageId);
    reader.field("state", out.state);
    reader.field("reward", out.reward);
}

void readFields(RecordReader& reader, SpellUpgradeAsset& out) {
    reader.field("id", out.id);
    reader.field("grade", out.grade);
    reader.field("affectedGroup", out.affectedGroup);
    reader.field("displayName", out.displayName);
    reader.field("description", out.description);
    reader.field("buffEffect", out.buffEffect);
    // spellId is stored through setSpellId, so it is read into a local first. The local starts at
    // None and so holds a defined value whatever the read does.
    SpellId spellId = SpellId::None;
    reader.field("spellId", spellId);
    out.setSpellId(spellId);
}

void readFields(RecordReader& reader, SpellTrainingAsset& out) {
    reader.field("id", out.id);
    reader.field("grade", out.grade);
    reader.field("affectedGroup", out.affectedGroup);
    reader.field("displayName", out.displayName);
    reader.field("buffEffect", out.buffEffect);
}

void readFields(RecordReader& reader, MagicCardAsset& out) {
    reader.field("id", out.id);
    reader.field("buffTarget", out.buffTarget);
    reader.field("cardId", out.cardId);
    reader.field("elemental", out.elemental);
    reader.field("cardName", out.cardName);
    reader.field("cardIcon", out.cardIcon);
    reader.field("grade", out.grade);
    reader.field("valueIncrement", out.valueIncrement);
}

void readFields(RecordReader& reader, BonusCardAsset& out) {
    reader.field("id", out.id);
    reader.field("cardId", out.cardId);
    reader.field("cardName", out.cardName);
    reader.field("cardIcon", out.cardIcon);
    reader.field("valueFormation", out.valueFormation);
}

// Both elemental and profession are read whatever isBuffElemental says, so a profession table
// carries an element too, and the other way round.
void readFields(RecordReader& reader, BuffFormationAsset& out) {
    reader.field("isBuffElemental", out.isBuffElemental);
    reader.field("elemental", out.elemental);
    reader.field("description", out.description);
    reader.field("profession", out.profession);
    reader.field("mapBuffFormation", out.mapBuffFormation);
}

void readFields(RecordReader& reader, WaveBonusAsset& out) {
    reader.field("id", out.id);
    reader.field("grade", out.grade);
    reader.field("displayName", out.displayName);
    reader.field("description", out.description);
    reader.field("value1", out.value1);
    reader.field("colorTextName", out.colorTextName);
    reader.field("icon", out.icon);
}

void readFields(RecordReader& reader, GemAsset& out) {
    reader.field("grade", out.grade);
    reader.field("icon", out.icon);
    reader.field("nameGem", out.nameGem);
}

void readFields(RecordReader& reader, EquipmentAsset& out) {
    reader.field("id", out.id);
    reader.field("grade", out.grade);
    reader.field("affectedClass", out.affectedClass);
    reader.field("icon", out.icon);
    reader.field("displayName", out.displayName);
    reader.field("description", out.description);
    reader.field("listValue", out.listValue);
    reader.field("listBuffFormation", out.listBuffFormation);
}

void readFields(RecordReader& reader, RewardInGameAsset& out) {
    reader.field("rewardTypeInGame", out.rewardTypeInGame);
    reader.field("randomAmount", out.randomAmount);
    reader.field("amount", out.amount);
    reader.field("rangedAmount", out.rangedAmount);
    reader.field("imageReward", out.imageReward);
    reader.field("formation", out.formation);
}

void readFields(RecordReader& reader, ProductPackageAsset& out) {
    reader.field("packageType", out.packageType);
    reader.field("packagePricing", out.packagePricing);
    reader.field("listPackage", out.listPackage);
}

void readFields(RecordReader& reader, AchievementAsset& out) {
    reader.field("title", out.title);
    reader.field("description", out.description);
    reader.field("achievementType", out.achievementType);
    reader.field("maxLevel", out.maxLevel);
    reader.field("requireValue", out.requireValue);
    reader.field("reward", out.reward);
}

void readFields(RecordReader& reader, QuestAsset& out) {
    reader.field("title", out.title);
    reader.field("description", out.description);
    reader.field("timedInfo", out.timedInfo);
    reader.field("dailyQuestStarValue", out.dailyQuestStarValue);
}

void readFields(RecordReader& reader, EventAttendanceAsset& out) {
    reader.field("attendanceId", out.attendanceId);
    reader.field("periodActivationDay", out.periodActivationDay);
    reader.field("periodInactivationDay", out.periodInactivationDay);
    reader.field("listReward", out.listReward);
}

void readFields(RecordReader& reader, RelicAsset& out) {
    reader.field("id", out.id);
    reader.field("displayName", out.displayName);
    reader.field("lore", out.lore);
    reader.field("icon", out.icon);
    reader.field("listBuffFormation", out.listBuffFormation);
}

void readFields(RecordReader& reader, ResearchAsset& out) {
    reader.field("buffFormation", out.buffFormation);
    reader.field("pricing", out.pricing);
    reader.field("isListSerial", out.isListSerial);
    reader.field("listChildAsset", out.listChildAsset);
}

// listAroundHolder holds neighbours as positions in abilityTree.json, counted from 0, not as ids.
// Inserting or removing a node in the middle of the file therefore shifts the references to the
// nodes after it. readAbilityTree checks the range of each position and that links go both ways.
void readFields(RecordReader& reader, AbilityNodeAsset& out) {
    reader.field("ringIndex", out.ringIndex);
    reader.field("angle", out.angle);
    reader.field("buffFormation", out.buffFormation);
    reader.field("listAroundHolder", out.listAroundHolder);
}

void readFields(RecordReader& reader, SoulRitualAsset& out) {
    reader.field("buffFormation", out.buffFormation);
    reader.field("pricing", out.pricing);
    reader.field("chestReward", out.chestReward);
}

void readFields(RecordReader& reader, TalentSingleAsset& out) {
    reader.field("id", out.id);
    reader.field("pricing", out.pricing);
    reader.field("buff", out.buff);
    reader.field("title", out.title);
    reader.field("description", out.description);
}

void readFields(RecordReader& reader, TalentAsset& out) {
    reader.field("id", out.id);
    reader.field("listTalentSingle", out.listTalentSingle);
    reader.field("hasRight", out.hasRight);
    // talentRight is read even when hasRight is false; readTalents then leaves its id out of the
    // duplicate check.
    reader.field("talentRight", out.talentRight);
    reader.field("requireReached", out.requireReached);
}

namespace {

// Where a later table depends on one of these, usable() and the fault message take the same
// constant that table() was given. With separate literals the names could drift apart, and the
// question whether a table failed would be asked about the wrong name.
const std::string kHeroes = "heroes.json";
const std::string kEnemies = "enemies.json";
const std::string kStageAchievements = "stageAchievements.json";
const std::string kProducts = "productPackages.json";
const std::string kSpellUpgrades = "spellUpgrades.json";

// Enough to mend a file by; a file broken throughout would bury the rest.
constexpr std::size_t kFaultsListedPerFile = 50;

std::string keyText(int key) { return std::to_string(key); }
template <DataEnum E>
std::string keyText(E key) {
    return std::string(enumName(key));
}
std::string keyText(TimedRewardId key) { return std::string(timedRewardIdName(key)); }

// Keeps the parsed list beside its short file name, so that a fault found long after parsing can
// still say which record it belongs to. place() indexes json directly, so index must lie within
// the list.
struct ListFile {
    std::string file;
    DataJson json;

    DataPlace place(std::size_t index) const { return {file, recordLabel(json[index], index), ""}; }
};

// The folder is joined on only to open the file; messages carry the short name, such as
// heroes.json. A top level that is not a list is a fault of the whole file, so record and field
// stay empty.
ListFile openList(const std::string& folder, const std::string& file) {
    ListFile list{file, readDataFile(folder + "/" + file, file)};
    if (!list.json.is_array()) throw DataError(file, "", "", "expected a list of records");
    return list;
}

// Every record is read, so that each fault is reported; a table with faults is then abandoned,
// since checks across records of half-read data would only report echoes.
template <typename T>
std::vector<T> readRecords(const ListFile& list) {
    const std::size_t mark = dataFaultMark();
    std::vector<T> records(list.json.size());
    for (std::size_t i = 0; i < records.size(); ++i) noteFaultsOf([&] { readData(list.json[i], records[i], list.place(i)); });
    abandonIfFaultedSince(mark);
    return records;
}

// Lookups take the first match, so a second record with the same key would never be found.
template <typename T, typename Key>
void checkUnique(const ListFile& list, const std::vector<T>& records, const std::string& field, Key key) {
    const std::size_t mark = dataFaultMark();
    // Each record is compared with the ones before it, from index 0 up, and the scan stops at the
    // first match. With key 7 at indexes 0, 2 and 4, two faults are noted, at 2 and at 4, and both
    // name index 0. An empty list or a single record needs no comparison. The cost grows with the
    // square of the record count.
    for (std::size_t i = 0; i < records.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (key(records[j]) == key(records[i])) {
                noteDataFault(DataError(list.file, recordLabel(list.json[i], i), field,
                                        keyText(key(records[i])) + " used twice (first at index " + std::to_string(j) + ")"));
                break;
            }
    abandonIfFaultedSince(mark);
}

const auto byId = [](const auto& record) { return record.id; };

// Reads a list table whose records are keyed by `field`.
template <typename T, typename Key>
std::vector<T> readKeyedTable(const std::string& folder, const std::string& file, const std::string& field, Key key) {
    // The order matters: readRecords abandons the table when a record is faulty, so checkUnique
    // sees only records read without a fault. Otherwise two records whose key could not be read
    // might both hold the default value and be reported as duplicates.
    const ListFile list = openList(folder, file);
    auto records = readRecords<T>(list);
    checkUnique(list, records, field, key);
    return records;
}

template <typename T>
std::vector<T> readIdTable(const std::string& folder, const std::string& file) {
    return readKeyedTable<T>(folder, file, "id", byId);
}

// Linear search that returns null when no record has the id. The pointer leads into the vector
// itself, so it holds only as long as that vector is not resized or replaced.
template <typename T>
const T* findById(const std::vector<T>& records, int id) {
    for (const auto& record : records)
        if (record.id == id) return &record;
    return nullptr;
}

// Per-id files of a subfolder, ordered by id.
std::vector<std::pair<int, std::string>> idFiles(const std::string& folder, const std::string& subfolder) {
    namespace fs = std::filesystem;
    const fs::path path = fs::path(folder) / subfolder;
    // Tested first because directory_iterator would throw a filesystem_error for a missing folder,
    // and table() does not catch that type.
    if (!fs::is_directory(path)) throw DataError(subfolder + "/", "", "", "missing folder");
    std::vector<std::pair<int, std::string>> files;
    for (const auto& entry : fs::directory_iterator(path)) {
        if (entry.path().extension() != ".json") continue;
        const std::string stem = entry.path().stem().string();
        const std::string name = subfolder + "/" + entry.path().filename().string();
        int id = 0;
        const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), id);
        // The whole stem must be a number. from_chars stops at the first character it cannot use,
        // so 12a.json yields 12 with end short of the stem's end and is refused, while a stem that
        // starts with a letter sets error. Files with another extension were skipped before this
        // point.
        if (error != std::errc() || end != stem.data() + stem.size())
            throw DataError(name, "", "", "the file name must be a stage id");
        files.emplace_back(id, name);
    }
    // directory_iterator promises no order. Sorting the pairs compares ids as numbers, so 2 comes
    // before 10, and tables and fault messages come out in the same order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

DataLoader::DataLoader(std::string folder) : folder_(std::move(folder)) {}

// Without an error list, table() passes a DataError on, so the first one to reach it ends the load
// and the caller gets no registry.
std::unique_ptr<PersistenceAsset> DataLoader::load() { return run(nullptr); }

// With a list, run() goes on through the remaining tables and still returns a registry. That
// registry is complete only if no fault was found, since faulted tables are left empty.
std::unique_ptr<PersistenceAsset> DataLoader::loadCollecting(std::vector<DataError>& errors) { return run(&errors); }

// Runs one table's reader and decides what a fault means for the rest of the load. read should
// store into the registry as its last step: an exception thrown before that step is what keeps a
// faulted table out.
template <typename Read>
void DataLoader::table(const std::string& file, Read read) {
    const std::size_t mark = dataFaultMark();
    try {
        read(file);
    } catch (const DataError& error) {
        // errors_ is null under load(), so the fault goes to the caller. When collecting, a
        // DataError that ended the whole table, such as one for an unreadable file, is noted here
        // and the next table still gets its turn. DataTableAbandoned needs no note, as the faults
        // behind it were noted before it was thrown.
        if (!errors_) throw;
        noteDataFault(error);
    } catch (const DataTableAbandoned&) {
    }
    // Comparing marks, rather than setting a flag in the handlers, also counts faults that were
    // noted without an exception reaching this point. Later tables ask usable() before they
    // resolve references into this one.
    if (dataFaultMark() > mark) failed_.insert(file);
}

std::unique_ptr<PersistenceAsset> DataLoader::run(std::vector<DataError>* errors) {
    // table() consults errors_ for the length of one run. failed_ is emptied first, so names from
    // an earlier run of the same loader do not carry over.
    errors_ = errors;
    failed_.clear();
    std::optional<DataFaultCollector> collector;
    if (errors) collector.emplace(*errors, kFaultsListedPerFile);
    // The registry holds pointers into its own lists: from stages to achievements, from spells to
    // upgrades and from daily shop entries to products. It lives on the heap from the start, so
    // returning it moves none of those lists.
    auto registry = std::make_unique<PersistenceAsset>();
    PersistenceAsset& r = *registry;

    // The order of the calls is part of the logic: enemies and stage achievements must be in the
    // registry before readStages, and products before readDailyShop. Read the other way round, the
    // lists would still be empty and every reference into them would be reported as missing.
    readEnemies(r);
    readHeroes(r);
    table("heroTalents.json", [&](const std::string& file) { r.listHeroTalentAsset = readIdTable<HeroTalentAsset>(folder_, file); });
    table("enemySkills.json", [&](const std::string& file) {
        r.listEnemySkillAsset = readKeyedTable<EnemySkillAsset>(folder_, file, "skillType", [](const auto& a) { return a.skillType; });
    });
    table("relics.json", [&](const std::string& file) { r.listRelic = readIdTable<RelicAsset>(folder_, file); });
    readBuffFormations(r);
    readProducts(r);
    readDailyShop(r);
    table("quests.json", [&](const std::string& file) {
        r.listQuestAsset =
            readKeyedTable<QuestAsset>(folder_, file, "timedInfo.rewardId", [](const auto& a) { return a.timedInfo.rewardId; });
    });
    table("achievements.json", [&](const std::string& file) {
        r.listAchievementAsset =
            readKeyedTable<AchievementAsset>(folder_, file, "achievementType", [](const auto& a) { return a.achievementType; });
    });
    readTalents(r);
    readAbilityTree(r);
    table("bonusCards.json", [&](const std::string& file) {
        const ListFile list = openList(folder_, file);
        auto records = readRecords<BonusCardAsset>(list);
        checkUnique(list, records, "id", byId);
        checkUnique(list, records, "cardId", [](const BonusCardAsset& a) { return a.cardId; });
        r.listBonusCardAsset = std::move(records);
    });
    table("rewardsInGame.json", [&](const std::string& file) {
        r.listRewardInGame =
            readKeyedTable<RewardInGameAsset>(folder_, file, "rewardTypeInGame", [](const auto& a) { return a.rewardTypeInGame; });
    });
    table("magicCards.json", [&](const std::string& file) { r.listMagicCardAsset = readIdTable<MagicCardAsset>(folder_, file); });
    table(kStageAchievements, [&](const std::string& file) {
        r.listStageAchievementAsset = readIdTable<StageAchievementAsset>(folder_, file);
    });
    readRegistryFields(r);
    readStages(r);
    readLevels(r);
    readSpells(r);
    table("spellTrainings.json", [&](const std::string& file) {
        r.listSpellTrainingAsset = readIdTable<SpellTrainingAsset>(folder_, file);
    });
    table("waveBonuses.json", [&](const std::string& file) { r.listWaveBonusAsset = readIdTable<WaveBonusAsset>(folder_, file); });
    table("fates.json", [&](const std::string& file) { r.listFateAsset = readIdTable<FateAsset>(folder_, file); });
    // Loaded without a key check, like research, soul rituals and talent icons below: records that
    // repeat each other all stay in the list.
    table("gems.json", [&](const std::string& file) { r.listGemAsset = readRecords<GemAsset>(openList(folder_, file)); });
    table("equipment.json", [&](const std::string& file) { r.listEquipmentAsset = readIdTable<EquipmentAsset>(folder_, file); });
    table("attendanceEvents.json", [&](const std::string& file) {
        r.listEventAttendanceAsset =
            readKeyedTable<EventAttendanceAsset>(folder_, file, "attendanceId", [](const auto& a) { return a.attendanceId; });
    });
    table("research.json", [&](const std::string& file) { r.listResearchAsset = readRecords<ResearchAsset>(openList(folder_, file)); });
    table("soulRituals.json", [&](const std::string& file) {
        r.listSoulRitualAsset = readRecords<SoulRitualAsset>(openList(folder_, file));
    });
    table("talentIcons.json", [&](const std::string& file) { r.mapTalentIcon = readRecords<TalentDisplay>(openList(folder_, file)); });

    errors_ = nullptr;
    return registry;
}

void DataLoader::readEnemies(PersistenceAsset& registry) {
    table(kEnemies, [&](const std::string& file) { registry.listEnemy = readIdTable<EnemyAsset>(folder_, file); });
}

void DataLoader::readHeroes(PersistenceAsset& registry) {
    table(kHeroes, [&](const std::string& file) {
        const ListFile list = openList(folder_, file);
        auto records = readRecords<HeroAsset>(list);
        checkUnique(list, records, "id", byId);
        // The lobby and the power formulas read these three without a fallback.
        const std::size_t mark = dataFaultMark();
        // The table is abandoned only after the loop, and each stat has its own noteFaultsOf. When
        // collecting, a hero without Def and Hp is therefore reported for both, and the other
        // heroes are still looked at.
        for (std::size_t i = 0; i < records.size(); ++i)
            for (StatType stat : {StatType::Atk, StatType::Def, StatType::Hp})
                if (!records[i].mapBaseStat.contains(stat))
                    noteFaultsOf([&] { list.place(i).child("mapBaseStat").fail("missing " + keyText(stat)); });
        abandonIfFaultedSince(mark);
        registry.listHero = std::move(records);
    });
}

void DataLoader::readBuffFormations(PersistenceAsset& registry) {
    table("buffFormations.json", [&](const std::string& file) {
        const ListFile list = openList(folder_, file);
        auto records = readRecords<BuffFormationAsset>(list);
        // The synergy lookup stops at the first key above the hero count.
        const std::size_t mark = dataFaultMark();
        // Neighbouring keys are compared from the second entry on, so an empty map or a single
        // entry passes. Keys 2, 4, 3 fault at 3, and keys 2, 2 fault as well, because an equal key
        // is refused too. Were 2, 4, 3 let through, a lookup for three heroes would stop at 4 and
        // miss the buffs of 3.
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto& entries = records[i].mapBuffFormation.entries;
            for (std::size_t k = 1; k < entries.size(); ++k)
                if (entries[k].first <= entries[k - 1].first)
                    noteFaultsOf([&] {
                        list.place(i).child("mapBuffFormation").child(keyText(entries[k].first)).fail("keys must be in ascending order");
                    });
        }
        abandonIfFaultedSince(mark);
        registry.listBuffFormationAsset = std::move(records);
    });
}

void DataLoader::readProducts(PersistenceAsset& registry) {
    table(kProducts, [&](const std::string& file) {
        const ListFile list = openList(folder_, file);
        // Products are held by unique_ptr, while readRecords reads into plain records, so its loop
        // is repeated here. A product is added even after a fault, which keeps positions equal to
        // those in the JSON.
        std::vector<std::unique_ptr<ProductPackageAsset>> records;
        const std::size_t mark = dataFaultMark();
        for (std::size_t i = 0; i < list.json.size(); ++i) {
            auto product = std::make_unique<ProductPackageAsset>();
            noteFaultsOf([&] { readData(list.json[i], *product, list.place(i)); });
            records.push_back(std::move(product));
        }
        abandonIfFaultedSince(mark);
        checkUnique(list, records, "packageType", [](const auto& product) { return product->packageType; });
        registry.listProductPackage = std::move(records);
    });
}

void DataLoader::readDailyShop(PersistenceAsset& registry) {
    table("dailyShop.json", [&](const std::string& file) {
        const ListFile list = openList(folder_, file);
        std::vector<DailyShopAsset> records(list.json.size());
        const std::size_t mark = dataFaultMark();
        for (std::size_t i = 0; i < records.size(); ++i) noteFaultsOf([&] {
            // The JSON names a product by packageType while the asset stores a pointer, so the
            // record is read field by field and the type resolved at once. The registry goes on
            // owning the product; the shop entry only borrows it.
            RecordReader reader(list.json[i], list.place(i));
            reader.field("stepLimit", records[i].stepLimit);
            PackageType packageType = PackageType::None;
            reader.field("productPackageAsset", packageType);
            reader.finish();
            // If the products failed to load, their list is empty and each entry would be reported
            // for a product that may well be in the file. The lookup is skipped, as the real fault
            // is already noted under productPackages.json.
            if (!usable(kProducts)) return;
            for (const auto& product : registry.listProductPackage)
                if (product->packageType == packageType) {
                    records[i].productPackageAsset = product.get();
                    break;
                }
            if (!records[i].productPackageAsset)
                list.place(i).child("productPackageAsset").fail("no product of packageType " + keyText(packageType) + " in " + kProducts);
        });
        abandonIfFaultedSince(mark);
        registry.listDailyShopAsset = std::move(records);
    });
}

void DataLoader::readTalents(PersistenceAsset& registry) {
    table("talents.json", [&](const std::string& file) {
        const ListFile list = openList(folder_, file);
        auto records = readRecords<TalentAsset>(list);
        checkUnique(list, records, "id", byId);
        // Each talent's unlock flag is stored by its id, across the whole tree.
        std::vector<std::pair<int, std::string>> seen;
        const std::size_t mark = dataFaultMark();
        for (std::size_t i = 0; i < records.size(); ++i) {
            // claim keeps an id with the place it was first seen, or reports it against that
            // place. A repeated id is not added again, so a third use also names the first. The
            // ids of the nodes themselves are not claimed: checkUnique has compared them above,
            // and one may equal a talent's id.
            auto claim = [&](int id, const DataPlace& place) {
                for (const auto& first : seen)
                    if (first.first == id) {
                        noteFaultsOf([&] { place.fail(std::to_string(id) + " used twice (first at " + first.second + ")"); });
                        return;
                    }
                seen.emplace_back(id, place.record + " " + place.field);
            };
            const auto& node = records[i];
            for (std::size_t t = 0; t < node.listTalentSingle.size(); ++t)
                claim(node.listTalentSingle[t].id, list.place(i).child("listTalentSingle").element(t).child("id"));
            // A node without a right talent still has a talentRight member. Its id is not claimed,
            // or two such nodes with the same unused id would be reported as duplicates.
            if (node.hasRight) claim(node.talentRight.id, list.place(i).child("talentRight").child("id"));
        }
        abandonIfFaultedSince(mark);
        registry.listTalentAsset = std::move(records);
    });
}

void DataLoader::readAbilityTree(PersistenceAsset& registry) {
    table("abilityTree.json", [&](const std::string& file) {
        const ListFile list = openList(folder_, file);
        auto records = readRecords<AbilityNodeAsset>(list);
        const std::size_t mark = dataFaultMark();
        // Nodes are identified by their index, so valid neighbours run from 0 to count - 1. count
        // is signed so that it compares directly with the ids as read, negative ones included.
        const int count = int(records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i].ringIndex < 0)
                noteFaultsOf([&] { list.place(i).child("ringIndex").fail("negative; the inner ring is 0"); });
            const auto& around = records[i].listAroundHolder;
            for (std::size_t k = 0; k < around.size(); ++k) {
                const int id = around[k];
                // The range test must come before records is indexed with id, and the continue
                // keeps a bad id from reaching that access. With three nodes, ids -1 and 3 are
                // refused in any node, and id 1 is refused in node 1, which would be naming
                // itself.
                if (id < 0 || id >= count || id == int(i)) {
                    noteFaultsOf([&] {
                        list.place(i).child("listAroundHolder").element(k).fail(
                            std::to_string(id) + " is not another node of the tree (0 to " + std::to_string(count - 1) + ")");
                    });
                    continue;
                }
                // A learned node refreshes the nodes it names: the names go both ways.
                const auto& back = records[size_t(id)].listAroundHolder;
                // Example: node 0 lists 1, but node 1 lists only 2. Checking node 0 finds no 0 in
                // node 1's list and faults listAroundHolder[0] of node 0. The node that does the
                // naming is reported, not the one that lacks the name.
                if (std::find(back.begin(), back.end(), int(i)) == back.end())
                    noteFaultsOf([&] {
                        list.place(i).child("listAroundHolder").element(k).fail(
                            "node " + std::to_string(id) + " does not name this node back");
                    });
            }
        }
        // Must precede the search below: once no fault is left, every neighbour id is in range,
        // and the search uses these ids as indexes without testing them again.
        abandonIfFaultedSince(mark);
        // Learning starts on ring 0 and spreads to neighbours: a node no path reaches is never learnable.
        std::vector<bool> reached(records.size(), false);
        // A flood fill with open as its stack. A node is marked when it is pushed, not when it is
        // popped, so it is pushed at most once and the loop ends although the links form cycles.
        // With node 0 alone on ring 0 and links 0-1 and 2-3, it reaches 0 and 1, and nodes 2 and 3
        // are reported. Without a ring-0 node nothing is pushed and every node is reported.
        std::vector<int> open;
        for (int i = 0; i < count; ++i)
            if (records[size_t(i)].ringIndex == 0) reached[size_t(i)] = true, open.push_back(i);
        while (!open.empty()) {
            const int at = open.back();
            open.pop_back();
            for (int next : records[size_t(at)].listAroundHolder)
                if (!reached[size_t(next)]) reached[size_t(next)] = true, open.push_back(next);
        }
        for (std::size_t i = 0; i < records.size(); ++i)
            if (!reached[i])
                noteFaultsOf([&] { list.place(i).child("listAroundHolder").fail("no ring-0 node reaches this node through neighbours"); });
        abandonIfFaultedSince(mark);
        registry.listAbilityNodeAsset = std::move(records);
    });
}

void DataLoader::readRegistryFields(PersistenceAsset& registry) {
    table("registry.json", [&](const std::string& file) {
        const DataJson json = readDataFile(folder_ + "/" + file, file, "registry");
        const std::size_t mark = dataFaultMark();
        // The fields are read into a scratch asset, since the real registry already holds other
        // tables. Only after the check are the seven members moved over one by one; assigning the
        // scratch asset as a whole would empty the lists loaded before.
        PersistenceAsset read;
        RecordReader reader(json, {file, "registry", ""});
        reader.field("defaultAvatar", read.defaultAvatar);
        reader.field("mapElemental", read.mapElemental);
        reader.field("mapProfession", read.mapProfession);
        reader.field("mapHeroCardGrade", read.mapHeroCardGrade);
        reader.field("mapRibbonGrade", read.mapRibbonGrade);
        reader.field("mapStoneHeroInfoGrade", read.mapStoneHeroInfoGrade);
        reader.field("mapBgHeroInfo", read.mapBgHeroInfo);
        reader.finish();
        abandonIfFaultedSince(mark);
        registry.defaultAvatar = std::move(read.defaultAvatar);
        registry.mapElemental = std::move(read.mapElemental);
        registry.mapProfession = std::move(read.mapProfession);
        registry.mapHeroCardGrade = std::move(read.mapHeroCardGrade);
        registry.mapRibbonGrade = std::move(read.mapRibbonGrade);
        registry.mapStoneHeroInfoGrade = std::move(read.mapStoneHeroInfoGrade);
        registry.mapBgHeroInfo = std::move(read.mapBgHeroInfo);
    });
}

void DataLoader::readStages(PersistenceAsset& registry) {
    table("stages/", [&](const std::string&) {
        OrderedMap<int, StageAsset> stages;
        const std::size_t mark = dataFaultMark();
        // idFiles runs before the first stage is read, so a missing folder or a badly named file
        // faults the table as a whole. stageId and file are captured with initialisers because a
        // C++17 lambda cannot capture structured bindings directly.
        for (const auto& [stageId, file] : idFiles(folder_, "stages")) noteFaultsOf([&, stageId = stageId, file = file] {
            const std::string record = "stage " + std::to_string(stageId);
            const DataJson json = readDataFile(folder_ + "/" + file, file, record);
            const DataPlace place{file, record, ""};
            StageAsset stage;
            RecordReader reader(json, place);
            reader.field("displayName", stage.displayName);
            reader.field("listRoundAsset", stage.listRoundAsset);
            reader.field("listReward", stage.listReward);
            int achievementId = 0;
            reader.field("stageAchievementAsset", achievementId);
            reader.finish();

            // The run relies on these: its end is the boss fight of the last round, and a fight
            // tile draws its enemy from its round's list.
            if (stage.listRoundAsset.empty())
                noteFaultsOf([&] { place.child("listRoundAsset").fail("a stage needs at least one round"); });
            else if (!stage.listRoundAsset.back().roundBoss)
                noteFaultsOf([&] {
                    place.child("listRoundAsset")
                        .element(stage.listRoundAsset.size() - 1)
                        .child("roundBoss")
                        .fail("the last round must be a boss round");
                });
            // Only the list that a tile's kind draws from matters: an Elite tile passes while
            // listElite has an entry, even if listMinion is empty.
            for (std::size_t i = 0; i < stage.listRoundAsset.size(); ++i) {
                const RoundAsset& round = stage.listRoundAsset[i];
                for (std::size_t t = 0; t < round.listTileEvent.size(); ++t) {
                    const TileEventType kind = round.listTileEvent[t];
                    const bool noElite = kind == TileEventType::Elite && round.listElite.empty();
                    const bool noMinion = kind == TileEventType::Minion && round.listMinion.empty();
                    if (noElite || noMinion)
                        noteFaultsOf([&] {
                            place.child("listRoundAsset").element(i).child("listTileEvent").element(t).fail(
                                noElite ? "an Elite tile in a round whose listElite is empty"
                                        : "a Minion tile in a round whose listMinion is empty");
                        });
                }
            }
            // This lookup and the enemy lookup depend on tables read earlier. Where one of those
            // failed, its check is skipped, so that a single fault is not echoed by every stage.
            if (usable(kStageAchievements)) {
                stage.stageAchievementAsset = findById(registry.listStageAchievementAsset, achievementId);
                // Unlike the checks above, this one has no noteFaultsOf of its own, so the fault
                // ends the stage: its enemy ids are not looked up, and the loop goes on with the
                // next file.
                if (!stage.stageAchievementAsset)
                    place.child("stageAchievementAsset")
                        .fail("no StageAchievementAsset with id " + std::to_string(achievementId) + " in " + kStageAchievements);
            }
            if (usable(kEnemies)) {
                auto checkEnemy = [&](int enemyId, const DataPlace& at) {
                    if (!findById(registry.listEnemy, enemyId))
                        noteFaultsOf([&] { at.fail("no EnemyAsset with id " + std::to_string(enemyId) + " in " + kEnemies); });
                };
                for (std::size_t i = 0; i < stage.listRoundAsset.size(); ++i) {
                    const RoundAsset& round = stage.listRoundAsset[i];
                    const DataPlace at = place.child("listRoundAsset").element(i);
                    // The boss id is looked up in every round, also where roundBoss is false, so
                    // each round has to name an existing enemy as its boss.
                    checkEnemy(round.boss, at.child("boss"));
                    for (std::size_t e = 0; e < round.listElite.size(); ++e) checkEnemy(round.listElite[e], at.child("listElite").element(e));
                    for (std::size_t m = 0; m < round.listMinion.size(); ++m)
                        checkEnemy(round.listMinion[m], at.child("listMinion").element(m));
                }
            }
            // Appended in the order of idFiles, so the entries end up in ascending stage id.
            stages.entries.emplace_back(stageId, std::move(stage));
        });
        abandonIfFaultedSince(mark);
        registry.stageAssets = std::move(stages);
    });
}

void DataLoader::readLevels(PersistenceAsset& registry) {
    table("levels/", [&](const std::string&) {
        OrderedMap<int, LevelAsset> levels;
        std::vector<std::pair<int, std::string>> seen;
        const std::size_t mark = dataFaultMark();
        for (const auto& [stageId, file] : idFiles(folder_, "levels")) noteFaultsOf([&, stageId = stageId, file = file] {
            const std::string record = "stage " + std::to_string(stageId);
            const DataJson json = readDataFile(folder_ + "/" + file, file, record);
            const DataPlace place{file, record, ""};
            LevelAsset level;
            readData(json, level, place);
            // seen pairs each id with its file. If levels/1.json and levels/3.json both hold id 1,
            // the fault is placed in levels/3.json and names levels/1.json as the first.
            for (const auto& [id, where] : seen)
                if (id == level.id) place.child("id").fail(std::to_string(id) + " used twice (first in " + where + ")");
            seen.emplace_back(level.id, file);
            levels.entries.emplace_back(stageId, std::move(level));
        });
        abandonIfFaultedSince(mark);
        registry.levelAssets = std::move(levels);
    });
}

void DataLoader::readSpells(PersistenceAsset& registry) {
    // The upgrades are read first because the spells below point into listSpellUpgradeAsset. That
    // list must not be resized or replaced once the spells are resolved.
    table(kSpellUpgrades, [&](const std::string& file) {
        registry.listSpellUpgradeAsset = readIdTable<SpellUpgradeAsset>(folder_, file);
    });
    table("spells.json", [&](const std::string& file) {
        const ListFile list = openList(folder_, file);
        std::vector<SpellAsset> records(list.json.size());
        const std::size_t mark = dataFaultMark();
        for (std::size_t i = 0; i < records.size(); ++i) noteFaultsOf([&] {
            SpellAsset& spell = records[i];
            RecordReader reader(list.json[i], list.place(i));
            reader.field("spellId", spell.spellId);
            reader.field("spellGroup", spell.spellGroup);
            reader.field("spellClass", spell.spellClass);
            reader.field("isExclusive", spell.isExclusive);
            reader.field("displayName", spell.displayName);
            reader.field("description", spell.description);
            reader.field("icon", spell.icon);
            reader.field("iconAwakening", spell.iconAwakening);
            std::vector<int> upgradeIds;
            reader.field("listUpgradeAsset", upgradeIds);
            reader.finish();
            // Returning here leaves the spell without upgrades, but its own fields have been read
            // and checked by now.
            if (!usable(kSpellUpgrades)) return;
            for (std::size_t u = 0; u < upgradeIds.size(); ++u) {
                const SpellUpgradeAsset* upgrade = findById(registry.listSpellUpgradeAsset, upgradeIds[u]);
                if (!upgrade)
                    noteFaultsOf([&] {
                        list.place(i).child("listUpgradeAsset").element(u).fail("no SpellUpgradeAsset with id " +
                                                                                std::to_string(upgradeIds[u]) + " in " + kSpellUpgrades);
                    });
                // A missing upgrade is pushed as null. The abandonment after the loop keeps such
                // spells out of the registry, so users of listUpgradeAsset do not meet that null.
                // The pointers keep the order of the ids in the JSON.
                spell.listUpgradeAsset.push_back(upgrade);
            }
        });
        abandonIfFaultedSince(mark);
        registry.listSpellAsset = std::move(records);
    });
}

} // namespace Keldo
