/*
 * Tracks equipment levels through a LevelStore and stone counts through the preference store. The
 * static level methods reach the store through level_, which init sets, so init must come first;
 * the stone methods work without it. Levels start at 1, and an upgrade from a multiple of 5 is
 * paid in shared advancement stones, others in the profession's enhancement stones. Methods here
 * check or price an upgrade, but none both takes the stones and raises the level.
 */
#include "Helper/EquipmentForge.h"

#include "ZorvFoundation/Utility/Saturated.h"
#include "Helper/HeroRoster.h"
#include "ZorvFoundation/Utility/StringFormation.h"
#include "engine/core/Assert.h"
#include "engine/store/PreferenceStore.h"

#include <algorithm>

namespace Keldo {

using Engine::PreferenceStore;

EquipmentForge::EquipmentForge() : mPrefKey(PrefKeyFamily::EquipmentHelper) {}

void EquipmentForge::init() {
    // Points the static methods at this object's own store, so a later init on another object
    // redirects them all.
    level_ = &mLevel;
    mLevel.init({}, kMaxEquipmentLevel, {mPrefKey});
}

LevelStore& EquipmentForge::levelStore() {
    KELDO_ASSERT(level_ != nullptr, "EquipmentForge used before init");
    return *level_;
}

const std::vector<EquipmentStatGrowth>& EquipmentForge::growthTable() {
    static const std::vector<EquipmentStatGrowth> table = {
        {Profession::None, 4.f, 5.f, 30.f},     {Profession::Vanguard, 4.f, 5.f, 30.f},
        {Profession::Ronin, 4.f, 5.f, 30.f},    {Profession::Luminar, 4.f, 5.f, 30.f},
        {Profession::Arcanist, 4.f, 5.f, 30.f}, {Profession::Striker, 4.f, 5.f, 30.f},
    };
    return table;
}

// Ids stay distinct only while the stat's number is below 10; a larger one would run into the next
// hero's ids.
int EquipmentForge::buildHeroEquipmentLevelId(int heroId, StatType stat) { return heroId * 10 + int(stat); }

int EquipmentForge::getLevel(int heroId, StatType stat) {
    // The default of 1 must match the level - 1 in getStatBuffValueByLevel, so that untouched
    // equipment adds nothing.
    return levelStore().getLevel(buildHeroEquipmentLevelId(heroId, stat), 1);
}

void EquipmentForge::setLevel(int heroId, StatType stat, int level) {
    levelStore().setLevel(buildHeroEquipmentLevelId(heroId, stat), level);
}

void EquipmentForge::increasingLevel(int heroId, StatType stat, int levels) {
    setLevel(heroId, stat, getLevel(heroId, stat) + levels);
}

int EquipmentForge::getMaxLevelCanUpgrade(int heroId) {
    // A level 3 hero allows equipment up to 15; from hero level 4 on, the fixed limit of 20
    // decides. The default of 0 is what gives a hero without a stored level a cap of 0.
    return std::min(5 * HeroRoster::heroLevelStore().getLevel(heroId, 0), kMaxEquipmentLevel);
}

bool EquipmentForge::isReachedMaxLevelCanUpGrade(int heroId, StatType stat) {
    return getLevel(heroId, stat) == getMaxLevelCanUpgrade(heroId);
}

bool EquipmentForge::isReachedLevelToUnlock(int heroId, StatType stat) { return getLevel(heroId, stat) % 5 == 0; }

// Takes the current level, not the target: going from 1 to 2 costs 5 stones, from 4 to 5 costs 17.
int EquipmentForge::getPriceEnhancementStoneUpgrade(int level) { return 4 * level + 1; }

// The integer division comes first, so the price rises once per five levels: 3 at level 5, 5 at
// level 10 and 7 at level 15.
int EquipmentForge::getPriceAdvancementStoneUpgrade(int level) { return level / 5 * 2 + 1; }

bool EquipmentForge::canUpgradeEquipment(const HeroAsset& hero) {
    const int cap = getMaxLevelCanUpgrade(hero.id);
    for (StatType stat : {StatType::Atk, StatType::Def, StatType::Hp}) {
        const int level = getLevel(hero.id, stat);
        // A capped stat is skipped rather than ending the search, as another stat may still have
        // room.
        if (level >= cap) continue;
        const bool advancement = level % 5 == 0;
        // The overload without an argument reads the shared advancement stones; the one with a
        // profession reads that profession's enhancement stones.
        const int held = advancement ? getReserveStone() : getReserveStone(hero.profession);
        const int price = advancement ? getPriceAdvancementStoneUpgrade(level) : getPriceEnhancementStoneUpgrade(level);
        // One affordable stat is enough. Each is weighed against the full stock, so true does not
        // mean that several upgrades can be paid together.
        if (held >= price) return true;
    }
    return false;
}

float EquipmentForge::getValueBuffIncrement(Profession profession, StatType stat) {
    for (const EquipmentStatGrowth& row : growthTable()) {
        if (row.profession != profession) continue;
        switch (stat) {
        case StatType::Atk: return row.atk;
        case StatType::Def: return row.def;
        case StatType::Hp: return row.hp;
        default: return 0.f;
        }
    }
    return 0.f;
}

BuffValue EquipmentForge::getStatBuffValueByLevel(const HeroAsset& hero, StatType stat) {
    // Level 1 is the base without a bonus: Atk at level 5 gives 4 x (5 - 1) = 16.
    return {getValueBuffIncrement(hero.profession, stat) * float(getLevel(hero.id, stat) - 1), 0.f};
}

std::string EquipmentForge::getEquipmentEffect(const EquipmentAsset& equipment) {
    // Without values there is nothing to fill in, so the description is returned as written.
    if (equipment.listValue.empty()) return equipment.description;
    StringFormation formation;
    formation.content = equipment.description;
    formation.listValue = equipment.listValue;
    return formation.getFormattedContent();
}

std::string EquipmentForge::enhancementStoneKey(Profession profession) {
    // A value outside the enumeration (a bad reward item id) keeps its own count rather than sharing one.
    std::string_view name = enumName(profession);
    // The name becomes part of a stored key, so changing what enumName returns for a profession
    // leaves its saved stones under the old key and the count reads 0.
    return "EquipmentEnhancementStone_" + (name.empty() ? std::to_string(int(profession)) : std::string(name));
}

std::string EquipmentForge::advancementStoneKey() { return "EquipmentAdvancementStone"; }

int EquipmentForge::getReserveStone(Profession profession) { return PreferenceStore::getInt(enhancementStoneKey(profession), 0); }

void EquipmentForge::setReserveStone(Profession profession, int amount) {
    PreferenceStore::setInt(enhancementStoneKey(profession), amount);
    PreferenceStore::save();
}

void EquipmentForge::updateReserveStone(Profession profession, int amount) {
    // A negative amount spends stones. The sum goes through saturatedAdd, and setReserveStone then
    // writes and saves it.
    setReserveStone(profession, saturatedAdd(getReserveStone(profession), amount));
}

int EquipmentForge::getReserveStone() { return PreferenceStore::getInt(advancementStoneKey(), 0); }

void EquipmentForge::setReserveStone(int amount) {
    PreferenceStore::setInt(advancementStoneKey(), amount);
    PreferenceStore::save();
}

void EquipmentForge::updateReserveStone(int amount) { setReserveStone(saturatedAdd(getReserveStone(), amount)); }

} // namespace Keldo
