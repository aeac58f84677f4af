#pragma once
#include <string>
#include <vector>

#include "AssetData/DataError.h"

namespace Keldo {

// The rules of the data folder that no single record's reader sees: no negative price or amount,
// no text past kMaxDataTextLength, no empty table the game relies on, no lookup key used twice in
// its table, a store catalogue the store can read, and a readable skeleton for every file of
// skeletons/. Each fault names its file, record and field. Linear in the size of the data.
std::vector<DataError> checkDataRules(const std::string& folder);

// Longer than any name, description or sprite the game shows: a text past it is a fault (a name
// of 100 KB would be laid out on every frame it is shown).
constexpr std::size_t kMaxDataTextLength = 4096;

} // namespace Keldo
