#pragma once
#include <map>
#include <string>
#include <vector>

#include "AssetData/DataError.h"
#include "AssetData/DataReader.h"

namespace Keldo {

// The rules of the data folder that no single record's reader sees: no negative price or amount,
// no text past kMaxDataTextLength, no empty table the game relies on, no lookup key used twice in
// its table, a store catalogue the store can read, and a readable skeleton for every file of
// skeletons/. Each fault names its file, record and field. Linear in the size of the data.
std::vector<DataError> checkDataRules(const std::string& folder);

// The same check, sharing the reading with the loader: while it is alive, the tables read on this
// thread (PersistenceAsset's load) are checked as they are parsed; finish then reads only what
// was not. The faults are those of checkDataRules, in the same order.
class DataRulesCheck {
public:
    DataRulesCheck();
    std::vector<DataError> finish(const std::string& folder);

private:
    std::map<std::string, std::vector<DataError>> checked_;
    DataFileWatcher watcher_;
};

// Longer than any name, description or sprite the game shows: a text past it is a fault (a name
// of 100 KB would be laid out on every frame it is shown).
constexpr std::size_t kMaxDataTextLength = 4096;

} // namespace Keldo
