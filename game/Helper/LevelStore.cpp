#include "Helper/LevelStore.h"

#include "engine/store/PreferenceStore.h"

#include <limits>

namespace Keldo {

using Engine::PreferenceStore;

LevelStore::LevelStore() : mPrefKey(PrefKeyFamily::LevelHelper) {}

void LevelStore::init(const std::vector<int>& listDefaultId, int highestLevel, const std::vector<PrefKey>& childPrefKeys) {
    maxLevel = highestLevel;
    // Built afresh, so that a store set up again (the game started again in one process) keeps its key.
    mPrefKey = PrefKey(PrefKeyFamily::LevelHelper);
    mPrefKey.init(childPrefKeys);
    // Only the first default id tells whether the defaults were granted on an earlier run.
    if (listDefaultId.empty() || getLevel(listDefaultId.front(), 0) > 0) return;
    // One save for the whole grant: durable all together when init returns, not one by one.
    for (int id : listDefaultId) PreferenceStore::setInt(entryKey(id), 1);
    PreferenceStore::save();
}

// The id follows the last '#', and a decimal id never holds one, so no two (key, id) pairs meet.
std::string LevelStore::entryKey(int id) const { return mPrefKey.key + "#" + std::to_string(id); }

int LevelStore::getLevel(int id, int defaultLevel) const { return PreferenceStore::getInt(entryKey(id), defaultLevel); }

void LevelStore::setLevel(int id, int level) {
    PreferenceStore::setInt(entryKey(id), level);
    PreferenceStore::save();
}

bool LevelStore::isOwned(int id) const { return getLevel(id, 0) > 0; }

void LevelStore::setOwned(int id) { setLevel(id, 1); }

void LevelStore::upgrade(int id) {
    int level = getLevel(id, 0);
    // The dungeon store's cap is the largest int; stay there rather than wrap to a negative level.
    setLevel(id, level == std::numeric_limits<int>::max() ? level : level + 1);
}

bool LevelStore::isReachedMaxLevel(int id) const { return getLevel(id, 0) >= maxLevel; }

} // namespace Keldo
