/*
 * Checks a data folder against rules that span whole tables and gathers the faults in one list
 * instead of stopping at the first. Each table goes through checkParsedTable, whether checkTable
 * reads it from disk or DataRulesCheck's watcher hands it over already parsed, so both routes
 * apply the same rules. The store catalogue and the skeletons come after the tables and are tried
 * out with the engine's own loaders. Files are visited in name order, which keeps the fault order
 * stable.
 */
#include "AssetData/DataRules.h"

#include <filesystem>
#include <map>
#include <set>
#include <string_view>

#include "AssetData/DataReader.h"
#include "engine/anim/SkeletonData.h"
#include "engine/platform/Publisher.h"

namespace Keldo {

namespace {
namespace fs = std::filesystem;

// Fields that count something the player pays or gets: never below zero.
const std::set<std::string, std::less<>> kCountFields{"price", "priceCents", "amount", "min", "max", "stepLimit", "maxLevel"};

// Tables whose emptiness leaves the game without heroes, goals or a shop.
const char* const kReliedOnTables[] = {"heroes.json",       "enemies.json",      "achievements.json", "quests.json",
                                       "relics.json",       "research.json",     "abilityTree.json",  "talents.json",      "heroTalents.json",
                                       "productPackages.json", "spells.json",    "magicCards.json",   "bonusCards.json",
                                       "gems.json",         "equipment.json",    "storeCatalogue.json"};

// The lookup keys that must be unique in their table, beyond every record's "id".
const std::map<std::string, std::vector<std::string>> kUniqueKeys{
    {"productPackages.json", {"packageType"}},
    {"achievements.json", {"achievementType"}},
    {"quests.json", {"timedInfo", "rewardId"}},
    {"storeCatalogue.json", {"productId"}},
};

struct Walk {
    const std::string& file;
    std::vector<DataError>& faults;

    // Going down, record stays the same, field grows into the full path for the fault, and key is
    // just the last name, matched against kCountFields. For {"rewards":[{"amount":-5}]} the fault
    // names rewards[0].amount, while the key is amount.
    void value(const DataJson& json, const std::string& record, const std::string& field, std::string_view key) {
        if (json.is_string()) {
            if (json.get_ref<const std::string&>().size() > kMaxDataTextLength)
                faults.emplace_back(file, record, field,
                                    "a text of " + std::to_string(json.get_ref<const std::string&>().size()) +
                                        " characters (at most " + std::to_string(kMaxDataTextLength) + ")");
        } else if (json.is_number() && kCountFields.contains(key) && json.get<double>() < 0) {
            faults.emplace_back(file, record, field, "negative (" + json.dump() + "); a price or amount is never below zero");
        } else if (json.is_object()) {
            for (const auto& [name, child] : json.items()) value(child, record, field.empty() ? name : field + "." + name, name);
        } else if (json.is_array()) {
            // Elements have no name of their own, so they get an empty key; objects among them are
            // still matched by their own field names.
            for (std::size_t i = 0; i < json.size(); ++i) value(json[i], record, field + "[" + std::to_string(i) + "]", {});
        }
    }
};

// Follows path one nested name at a time and returns a pointer into record, valid only while
// record lives. A missing step or a non-object on the way gives nullptr.
const DataJson* at(const DataJson& record, const std::vector<std::string>& path) {
    const DataJson* node = &record;
    for (const std::string& step : path) {
        if (!node->is_object()) return nullptr;
        auto it = node->find(step);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node;
}

std::string joined(const std::vector<std::string>& path) {
    std::string out;
    for (const std::string& step : path) out += (out.empty() ? "" : ".") + step;
    return out;
}

void checkUnique(const std::string& file, const DataJson& table, const std::vector<std::string>& path,
                 std::vector<DataError>& faults) {
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const DataJson* key = at(table[i], path);
        if (!key || key->is_null()) continue;
        // The dumped JSON text is the map key, so values of any type can be compared; the number 7
        // and the text "7" differ, because the text keeps its quotes.
        const std::string text = key->dump();
        // emplace leaves an existing entry alone, so every repeat points to the first use: ids 5,
        // 9, 5, 5 give faults at indexes 2 and 3, both naming index 0.
        auto [it, fresh] = seen.emplace(text, i);
        if (!fresh)
            faults.emplace_back(file, recordLabel(table[i], i), joined(path),
                                text + " is used by index " + std::to_string(it->second) + " too; it must be unique");
    }
}

void checkParsedTable(const std::string& file, const DataJson& table, std::vector<DataError>& faults) {
    Walk walk{file, faults};
    // A table that is not an array has no records to label or compare, so it is walked as one
    // value and skips the rules below.
    if (!table.is_array()) {
        walk.value(table, "", "", {});
        return;
    }
    for (std::size_t i = 0; i < table.size(); ++i) walk.value(table[i], recordLabel(table[i], i), "", {});
    for (const char* relied : kReliedOnTables)
        if (file == relied && table.empty()) faults.emplace_back(file, "", "", "the table is empty; the game needs its records");
    checkUnique(file, table, {"id"}, faults);
    if (auto it = kUniqueKeys.find(file); it != kUniqueKeys.end()) checkUnique(file, table, it->second, faults);
}

void checkTable(const std::string& folder, const std::string& file, std::vector<DataError>& faults) {
    DataJson table;
    try {
        table = readDataFile((fs::path(folder) / file).string(), file);
    } catch (const DataError& error) {
        faults.push_back(error);
        return;
    }
    checkParsedTable(file, table, faults);
}

// The folder's own tables: the .json files directly in it, in name order.
std::set<std::string> tablesOf(const std::string& folder) {
    std::error_code ec;
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.insert(entry.path().filename().string());
    return files;
}

void checkStoreCatalogue(const std::string& folder, std::vector<DataError>& faults) {
    const std::string path = (fs::path(folder) / "storeCatalogue.json").string();
    // loadCatalogue works on the Publisher's shared catalogue, so the current list is copied first
    // and put back below, also after a caught exception. Without this a check would change what
    // the store offers.
    std::vector<Engine::StoreProduct> kept = Engine::Publisher::catalogue();
    try {
        Engine::Publisher::loadCatalogue(path);
    } catch (const std::exception& error) {
        faults.emplace_back("storeCatalogue.json", "", "", error.what());
    }
    Engine::Publisher::setCatalogue(std::move(kept));
}

void checkSkeletons(const std::string& folder, std::vector<DataError>& faults) {
    const fs::path skeletons = fs::path(folder) / "skeletons";
    std::error_code ec;
    if (!fs::is_directory(skeletons, ec)) return;
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(skeletons, ec))
        if (entry.path().extension() == ".json") files.insert(entry.path());
    for (const fs::path& path : files) {
        const std::string name = "skeletons/" + path.filename().string();
        try {
            // Called for its errors alone; the parsed result is dropped. When it throws, the
            // engine's load is skipped, so the file gets one fault, not two.
            readDataFile(path.string(), name);
            const Engine::SkeletonData skeleton = Engine::SkeletonData::load(path.string());
            if (skeleton.animations.empty()) faults.emplace_back(name, "", "animations", "no animation");
        } catch (const DataError& error) {
            faults.push_back(error);
        } catch (const std::exception& error) {
            faults.emplace_back(name, "", "", error.what());
        }
    }
}

} // namespace

std::vector<DataError> checkDataRules(const std::string& folder) {
    std::vector<DataError> faults;
    for (const std::string& file : tablesOf(folder)) checkTable(folder, file, faults);
    checkStoreCatalogue(folder, faults);
    checkSkeletons(folder, faults);
    return faults;
}

// The callback holds this, so the object must stay at one address while the watcher lives.
// checked_ is declared before watcher_, so it exists before the first callback and outlives the
// last.
DataRulesCheck::DataRulesCheck()
    : watcher_([this](const std::string& file, const DataJson& json) {
          // Only the folder's own tables; a file the loader reads twice is checked once.
          if (file.find('/') != std::string::npos || !file.ends_with(".json") || checked_.contains(file)) return;
          // checked_[file] creates the entry even when no fault is found; that empty list is how
          // finish knows the table needs no second reading.
          checkParsedTable(file, json, checked_[file]);
      }) {}

std::vector<DataError> DataRulesCheck::finish(const std::string& folder) {
    std::vector<DataError> faults;
    for (const std::string& file : tablesOf(folder)) {
        if (auto it = checked_.find(file); it != checked_.end()) faults.insert(faults.end(), it->second.begin(), it->second.end());
        else checkTable(folder, file, faults);
    }
    // The watcher skips files that have an entry, so without this a later load on the same object
    // would be answered with old faults.
    checked_.clear();
    checkStoreCatalogue(folder, faults);
    checkSkeletons(folder, faults);
    return faults;
}

} // namespace Keldo
