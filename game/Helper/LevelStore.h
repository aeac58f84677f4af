#pragma once
#include "Helper/IOwnedLookup.h"
#include "Helper/PrefKey.h"

#include <string>
#include <vector>

namespace Keldo {

// Per-id levels in the preference store, one integer entry per id; level 0 or no entry means
// not owned. Nothing is cached: every read goes to the store, every write saves at once.
// Without init the key stays the bare family name and maxLevel stays 0.
class LevelStore : public IOwnedLookup {
public:
    LevelStore();

    // Builds the key from the suffixes, then on a first run (the first default id not yet owned)
    // grants every default id level 1. An empty list grants nothing.
    void init(const std::vector<int>& listDefaultId, int highestLevel, const std::vector<PrefKey>& childPrefKeys);

    int getLevel(int id, int defaultLevel) const;
    void setLevel(int id, int level);
    bool isOwned(int id) const override;
    // Level 1 whatever the current level.
    void setOwned(int id) override;
    // One level up; the cap is the caller's check (isReachedMaxLevel).
    void upgrade(int id);
    bool isReachedMaxLevel(int id) const;

    std::string entryKey(int id) const;

    PrefKey mPrefKey;
    int maxLevel = 0;
};

} // namespace Keldo
