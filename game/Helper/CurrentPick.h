#pragma once
#include "Helper/PrefKey.h"
#include "engine/store/PreferenceStore.h"

#include <functional>
#include <utility>
#include <vector>

namespace Keldo {

// One stored id that a feature has picked, stored as an int under mPrefKey's text. T only keeps
// the stores of different owners apart. Before init the picked id reads 0.
template <typename T>
class CurrentPick {
public:
    CurrentPick() : mPrefKey(PrefKeyFamily::CurrentPick) {}

    // Reads the stored id (defaultId when none); stores nothing and calls nothing. Starting again
    // (a restart in the same process) builds the same key.
    void init(int defaultId, std::function<void()> updatedCallback, const std::vector<PrefKey>& childPrefKeys) {
        mPrefKey = PrefKey(PrefKeyFamily::CurrentPick);
        mPrefKey.init(childPrefKeys);
        pickedId = Engine::PreferenceStore::getInt(mPrefKey.key, defaultId);
        onPickChanged = std::move(updatedCallback);
    }

    // The same id changes nothing; a new one is stored and saved, then the call-back runs.
    void setId(int id) {
        if (id == pickedId) return;
        pickedId = id;
        Engine::PreferenceStore::setInt(mPrefKey.key, id);
        Engine::PreferenceStore::save();
        if (onPickChanged) onPickChanged();
    }

    bool isPickedUp(int id) const { return id == pickedId; }

    int pickedId = 0;
    PrefKey mPrefKey;
    std::function<void()> onPickChanged;
};

} // namespace Keldo
