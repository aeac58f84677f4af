/*
 * Sums bonuses into one flat and percent pair per text key. Writers create missing entries, while
 * readers get a zero pair and leave the map alone.
 */
#include "Game/Core/Buff/BuffHolder.h"

#include "Helper/BuffText.h"

namespace Keldo {

// An amount of 0.1 as a percentage turns (5, 0) into (5, 0.1); as a flat amount it gives (5.1, 0).
void BuffHolder::update(const std::string& key, float amount, bool isPercentage) {
    if (amount == 0.f) return;
    BuffValue& entry = map[key];
    (isPercentage ? entry.percent : entry.value) += amount;
}

void BuffHolder::update(const BuffTarget& target, float amount, bool isPercentage) {
    update(BuffText::buildTargetKey(target.entity, target.stat), amount, isPercentage);
}

void BuffHolder::stack(const BuffHolder* another) {
    if (another == nullptr) return;
    // Stacking a holder on itself adds no keys during the loop, so it simply doubles each entry.
    for (const auto& [key, value] : another->map) map[key] += value;
}

void BuffHolder::stack(const std::string& key, float value, float percent) { map[key] += BuffValue(value, percent); }

void BuffHolder::reset() {
    for (auto& [key, value] : map) value = BuffValue();
}

std::string BuffHolder::toString() const {
    std::string out;
    for (const auto& [key, value] : map) {
        if (!out.empty()) out += "; ";
        out += key + " (" + std::to_string(value.value) + ", " + std::to_string(value.percent) + ")";
    }
    return out;
}

BuffValue BuffHolder::getBuffValue(BuffEntity entity, StatType stat) const {
    return getBuffValue(BuffText::buildTargetKey(entity, stat));
}

BuffValue BuffHolder::getBuffValue(const std::string& key) const {
    // Uses find because operator[] would add an entry on each read.
    auto found = map.find(key);
    return found == map.end() ? BuffValue() : found->second;
}

} // namespace Keldo
