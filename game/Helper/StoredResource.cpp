#include "Helper/StoredResource.h"

#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/store/PreferenceStore.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Keldo::StoredResourceDetail {

using Engine::PreferenceStore;

int saturatedSum(int value, int amount) {
    const int64_t sum = int64_t(value) + amount;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void writeValue(const std::optional<PrefKey>& key, int value, bool alsoSave) {
    if (!key) return;
    PreferenceStore::setInt(key->key, value);
    if (alsoSave) PreferenceStore::save();
}

int readValue(const PrefKey& key, int defaultValue) { return PreferenceStore::getInt(key.key, defaultValue); }

void showShortageToast(const std::string& displayName) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        canvas->showToast(StringUtils::FormatString("Not enough {0}", displayName), 1.5f);
}

} // namespace Keldo::StoredResourceDetail
