/*
 * Runs the red bean counter, including the one-time merge of the old time rune entry at start.
 */
#include "Helper/ResourceRedBean.h"

#include "Game/Lobby/UiResourceRedBean.h"
#include "Helper/UiResourceTimeRune.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo {

using Engine::PreferenceStore;

std::string ResourceRedBean::timeRuneKey() {
    PrefKey key(PrefKeyFamily::ResourceHelper);
    key.init({PrefKey("Time Rune")});
    return key.key;
}

// The base init comes first, because the sum needs the loaded value: 250 beans and 40 old runes
// give 290. Later starts find no old key and return early.
void ResourceRedBean::init() {
    StoredResource::init();
    const std::string oldKey = timeRuneKey();
    if (!PreferenceStore::hasKey(oldKey)) return;
    const int timeRunes = PreferenceStore::getInt(oldKey, 0);
    PreferenceStore::deleteKey(oldKey);
    // Written even for 0 so that the entry removal is saved together with the merged value.
    instanceSetValue(StoredResourceDetail::saturatedSum(instanceValue, timeRunes), true);
}

std::string ResourceRedBean::getDisplayName() const { return "Red Bean"; }

void ResourceRedBean::instanceRefreshUi() {
    UiResourceRedBean::refreshAll();
    UiResourceTimeRune::refreshAll();
}

} // namespace Keldo
