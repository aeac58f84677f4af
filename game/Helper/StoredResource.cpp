#include "Helper/StoredResource.h"

#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

namespace Keldo::StoredResourceDetail {

using Engine::PreferenceStore;

int saturatedSum(int value, int amount) {
    const int64_t sum = int64_t(value) + amount;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int64_t saturatedSum(int64_t value, int64_t amount) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(value, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

void writeValue(const std::optional<PrefKey>& key, int value, bool alsoSave) {
    if (!key) return;
    PreferenceStore::setInt(key->key, value);
    if (alsoSave) PreferenceStore::save();
}

void writeValue(const std::optional<PrefKey>& key, int64_t value, bool alsoSave) {
    if (!key) return;
    PreferenceStore::setLong(key->key, value);
    if (alsoSave) PreferenceStore::save();
}

int readValue(const PrefKey& key, int defaultValue) { return PreferenceStore::getInt(key.key, defaultValue); }

// Earlier builds kept every counter in 32 bits; such an entry reads as the same number.
int64_t readValue(const PrefKey& key, int64_t defaultValue) {
    return PreferenceStore::getWholeNumber(key.key, defaultValue);
}

void refuseNegativeConsume(const std::string& displayName, int64_t amount) {
    Engine::Log::error(Engine::str("StoredResource: a spend of ", amount, " ", displayName, " is refused: a price is never negative"));
}

// The display name is the counter's store key and stays as it is; the player reads the plural
// noun of the sentence: "Not enough diamonds", not "Not enough Diamond".
std::string shortageNoun(const std::string& displayName) {
    std::string noun = displayName;
    for (char& c : noun) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (!noun.empty() && noun.back() != 's') noun += 's';
    return noun;
}

void showShortageToast(const std::string& displayName) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        canvas->showToast(StringUtils::FormatString("Not enough {0}", shortageNoun(displayName)), 1.5f);
}

} // namespace Keldo::StoredResourceDetail
