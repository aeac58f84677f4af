#pragma once
#include "Helper/IOwnedLookup.h"
#include "Helper/PrefKey.h"
#include "engine/core/Assert.h"
#include "engine/store/PreferenceStore.h"

#include <string>
#include <vector>

namespace Keldo {

// Spare cards per id, one int entry per id (default 0). The first card of an id that is not owned
// makes it owned instead of being counted. T only keeps the stores of different owners apart.
// The count is not bounded here: callers check getReservedCards before spending.
template <typename T>
class ReservedCards {
public:
    ReservedCards() : mPrefKey(PrefKeyFamily::ReservedCard) {}

    // `owned` is not owned and must outlive this store. Starting again builds the same key.
    void init(IOwnedLookup* owned, const std::vector<PrefKey>& childPrefKeys) {
        ownedHelper = owned;
        mPrefKey = PrefKey(PrefKeyFamily::ReservedCard);
        mPrefKey.init(childPrefKeys);
    }

    int getReservedCards(int id) const { return Engine::PreferenceStore::getInt(entryKey(id), 0); }

    void setReservedCards(int id, int count) {
        Engine::PreferenceStore::setInt(entryKey(id), count);
        Engine::PreferenceStore::save();
    }

    // A negative amount spends cards of an owned id.
    void updateReservedCard(int id, int amount) {
        KELDO_ASSERT(ownedHelper != nullptr, "ReservedCards used before init");
        if (!ownedHelper->isOwned(id)) {
            ownedHelper->setOwned(id);
            if (--amount <= 0) return;
        }
        setReservedCards(id, getReservedCards(id) + amount);
    }

    // Built as a level store builds its entry keys.
    std::string entryKey(int id) const { return mPrefKey.key + "#" + std::to_string(id); }

    PrefKey mPrefKey;
    IOwnedLookup* ownedHelper = nullptr;
};

} // namespace Keldo
