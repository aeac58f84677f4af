#pragma once
#include "Game/Core/Buff/BuffTarget.h"
#include "Game/Core/Buff/BuffValue.h"

#include <map>
#include <string>

namespace Keldo {

// Bonuses summed per target key (BuffText::buildTargetKey of entity and stat, e.g. HeroAtk).
// Owns its pairs; readers get copies.
class BuffHolder {
public:
    BuffHolder() = default;
    virtual ~BuffHolder() = default;

    // An amount of 0 changes nothing (no entry is made); otherwise the key's entry, made at (0, 0)
    // when missing, gets the amount on its percent or its flat part.
    void update(const std::string& key, float amount, bool isPercentage);
    void update(const BuffTarget& target, float amount, bool isPercentage);
    // Adds every entry of another; nothing when another is absent.
    void stack(const BuffHolder* another);
    void stack(const BuffHolder& another) { stack(&another); }
    // Adds the pair to the key's entry, made when missing; zeros are stored too.
    void stack(const std::string& key, float value, float percent);
    // Zeroes every entry; the keys stay.
    void reset();
    std::string toString() const;

    // (0, 0) when there is no entry.
    BuffValue getBuffValue(BuffEntity entity, StatType stat) const;
    BuffValue getBuffValue(const BuffTarget& target) const { return getBuffValue(target.entity, target.stat); }
    BuffValue getBuffValue(const std::string& key) const;

    std::map<std::string, BuffValue> map;
};

} // namespace Keldo
