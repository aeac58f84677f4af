#pragma once
#include "Helper/CurrentPick.h"
#include "Helper/PrefKey.h"
#include "ZorvFoundation/Utility/OztCallback.h"
#include "ZorvFoundation/Utility/PrefsArrays.h"
#include "engine/core/Assert.h"
#include "engine/store/PreferenceStore.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Keldo {

// Numbered formations (1 to maxFormationId), each an ordered list of asset slots stored as an int
// array of asset ids (0 for an empty slot); the current one is chosen through mCurrentPick.
// Assets are registry pointers; nullptr is an empty slot. Every change is stored and saved at once.
//
// A stored formation may hold more entries than slotCount (the default list is stored whole) and
// listCurrentAsset keeps them all. Anything that builds a fight or a run party reads
// listSlottedAsset(), which never holds more than slotCount slots.
//
// init binds a call-back to this object, so the store is neither copied nor moved.
template <typename TOwner, typename TAsset>
class FormationSlots {
public:
    FormationSlots() = default;
    FormationSlots(const FormationSlots&) = delete;
    FormationSlots& operator=(const FormationSlots&) = delete;

    void init(OztCallback<TAsset*, int> getAsset, int slots, int maxFormation,
              const std::vector<PrefKey>& childPrefKeys) {
        assetGetter = std::move(getAsset);
        slotCount = slots;
        maxFormationId = maxFormation;
        mCurrentPick.init(1, [this] { loadCurrentFormation(); }, PrefKey(PrefKeyFamily::FormationHelper).addTo(childPrefKeys));
        formationKey = mCurrentPick.mPrefKey.key;
        listCurrentAsset.clear();
        loadCurrentFormation();
    }

    // Stores listDefaultId as every formation, once: false when the defaults were set up before.
    bool setupDefault(const std::vector<int>& listDefaultId) {
        if (Engine::PreferenceStore::getBool(defaultSetupKey(), false)) return false;
        std::vector<TAsset*> list;
        list.reserve(listDefaultId.size());
        for (int assetId : listDefaultId) list.push_back(assetGetter(assetId));
        for (int f = 1; f <= maxFormationId; ++f) write(list, f);
        // One save for the flag and every formation: all of them are durable together, so the
        // flag never says "set up" over formations that were lost.
        Engine::PreferenceStore::setBool(defaultSetupKey(), true);
        Engine::PreferenceStore::save();
        return true;
    }

    int id() const { return mCurrentPick.pickedId; }
    // A new id loads that formation into listCurrentAsset at once.
    void setFormationId(int newId) { mCurrentPick.setId(newId); }

    // The first slotCount slots of the current formation (fewer when it is shorter), empty ones included.
    std::vector<TAsset*> listSlottedAsset() const {
        const std::size_t count = std::min(listCurrentAsset.size(), std::size_t(std::max(slotCount, 0)));
        return std::vector<TAsset*>(listCurrentAsset.begin(), listCurrentAsset.begin() + std::ptrdiff_t(count));
    }

    bool isPickedUp(const TAsset* asset) const { return indexOf(asset) >= 0; }

    // The slot index used, or -1 (nothing changed) when all slotCount slots hold assets. The caller
    // checks isPickedUp first.
    int addToEmptySlot(TAsset* asset) {
        for (int i = 0; i < slotCount; ++i) {
            if (std::size_t(i) < listCurrentAsset.size()) {
                if (listCurrentAsset[std::size_t(i)] != nullptr) continue;
                listCurrentAsset[std::size_t(i)] = asset;
            } else {
                listCurrentAsset.push_back(asset);
            }
            saveCurrent();
            return i;
        }
        return -1;
    }

    // Swaps when newAsset already sits in another slot; index must be within the list.
    void replace(int index, TAsset* newAsset) {
        KELDO_ASSERT(index >= 0 && std::size_t(index) < listCurrentAsset.size(), "replace: slot outside the formation");
        const int j = indexOf(newAsset);
        if (j >= 0) listCurrentAsset[std::size_t(j)] = listCurrentAsset[std::size_t(index)];
        listCurrentAsset[std::size_t(index)] = newAsset;
        saveCurrent();
    }

    // fromAsset must be in the formation.
    void replace(const TAsset* fromAsset, TAsset* newAsset) {
        const int index = indexOf(fromAsset);
        KELDO_ASSERT(index >= 0, "replace: the asset is not in the formation");
        replace(index, newAsset);
    }

    // An index outside the list changes nothing.
    void remove(int index) {
        if (index < 0 || std::size_t(index) >= listCurrentAsset.size()) return;
        listCurrentAsset[std::size_t(index)] = nullptr;
        saveCurrent();
    }

    void remove(const TAsset* asset) { remove(indexOf(asset)); }

    void save(const std::vector<TAsset*>& list) { save(list, id()); }

    void save(const std::vector<TAsset*>& list, int formationId) {
        write(list, formationId);
        Engine::PreferenceStore::save();
    }

    std::string formationArrayKey(int formationId) const { return formationKey + "#" + std::to_string(formationId); }
    std::string defaultSetupKey() const { return "FormationDefaultSetUp_" + formationKey; }

    std::vector<TAsset*> listCurrentAsset;
    CurrentPick<FormationSlots> mCurrentPick;
    OztCallback<TAsset*, int> assetGetter;
    int maxFormationId = 0;
    int slotCount = 0;
    std::string formationKey;

private:
    // Assets match by id: an empty slot or an absent asset matches nothing.
    int indexOf(const TAsset* asset) const {
        if (asset == nullptr) return -1;
        for (std::size_t i = 0; i < listCurrentAsset.size(); ++i)
            if (listCurrentAsset[i] != nullptr && listCurrentAsset[i]->id == asset->id) return int(i);
        return -1;
    }

    void saveCurrent() { save(listCurrentAsset, id()); }

    // Stores a formation without saving.
    void write(const std::vector<TAsset*>& list, int formationId) {
        if (formationId == id() && &list != &listCurrentAsset) listCurrentAsset = list;
        std::vector<int> ids;
        ids.reserve(list.size());
        for (const TAsset* asset : list) ids.push_back(asset != nullptr ? asset->id : 0);
        PrefsArrays::SetIntArray(formationArrayKey(formationId), ids);
    }

    // An id the getter cannot find loads as an empty slot, so slot positions survive.
    void loadCurrentFormation() {
        listCurrentAsset.clear();
        for (int assetId : PrefsArrays::GetIntArray(formationArrayKey(id())))
            listCurrentAsset.push_back(assetId > 0 ? assetGetter(assetId) : nullptr);
    }
};

} // namespace Keldo
