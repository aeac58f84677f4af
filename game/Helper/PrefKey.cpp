/*
 * Builds store keys by appending text: a constructor sets the base and init extends it in place.
 */
#include "Helper/PrefKey.h"

namespace Keldo {

PrefKey::PrefKey(PrefKeyFamily family) : key(prefKeyFamilyName(family)) {}

PrefKey::PrefKey(std::string text) : key(std::move(text)) {}

void PrefKey::init(const std::vector<PrefKey>& suffixKeys) {
    // The separator is added even for an empty list, giving "RelicHelper_" for that family.
    key += kSeparator;
    for (const PrefKey& suffix : suffixKeys) key += suffix.key;
}

std::vector<PrefKey> PrefKey::addTo(const std::vector<PrefKey>& keys) const {
    std::vector<PrefKey> result = keys;
    result.push_back(*this);
    return result;
}

} // namespace Keldo
