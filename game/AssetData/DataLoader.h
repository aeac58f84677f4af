#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AssetData/DataError.h"
#include "AssetData/PersistenceAsset.h"

namespace Keldo {

// Reads a data folder into a registry: one JSON list of records per table, a registry.json
// object for the registry's own fields, and stages/<id>.json and levels/<id>.json per stage id.
class DataLoader {
public:
    explicit DataLoader(std::string folder);

    // Throws the first DataError met.
    std::unique_ptr<PersistenceAsset> load();
    // Reads every table and collects every fault (at most 50 per file, then one line counting the
    // rest); a faulty table is left empty and references into it are not checked, so one fault is
    // reported once.
    std::unique_ptr<PersistenceAsset> loadCollecting(std::vector<DataError>& errors);

private:
    std::unique_ptr<PersistenceAsset> run(std::vector<DataError>* errors);
    template <typename Read>
    void table(const std::string& file, Read read);
    bool usable(const std::string& file) const { return !failed_.contains(file); }

    void readHeroes(PersistenceAsset& registry);
    void readAbilityTree(PersistenceAsset& registry);
    void readEnemies(PersistenceAsset& registry);
    void readBuffFormations(PersistenceAsset& registry);
    void readProducts(PersistenceAsset& registry);
    void readDailyShop(PersistenceAsset& registry);
    void readTalents(PersistenceAsset& registry);
    void readRegistryFields(PersistenceAsset& registry);
    void readStages(PersistenceAsset& registry);
    void readLevels(PersistenceAsset& registry);
    void readSpells(PersistenceAsset& registry);

    std::string folder_;
    std::vector<DataError>* errors_ = nullptr;
    std::set<std::string> failed_;
};

} // namespace Keldo
