/*
 * Builds the texts shown for spells, spell classes and upgrades. Spell names come from the
 * persistence asset's list, and effect texts come from the buff effect itself. A training
 * description joins two parts: the names of the spells in the affected group, then the upgrade's
 * own description with its values filled in.
 */
#include "Helper/SpellCatalog.h"

#include "AssetData/PersistenceAsset.h"
#include "ZorvFoundation/Utility/StringUtils.h"

#include <map>
#include <vector>

namespace Keldo {

namespace {

constexpr const char* kSpellListFormat = "{0}";
constexpr const char* kSpellListSeparator = ", ";

const std::map<SpellGroup, std::vector<SpellId>>& spellsInGroup() {
    static const std::map<SpellGroup, std::vector<SpellId>> groups;
    return groups;
}

// Linear search by id. The result points into the asset's own list, so it is not to be deleted,
// and it is null when no entry matches.
const SpellAsset* findSpell(SpellId spellId) {
    for (const SpellAsset& spell : PersistenceAsset::instance().listSpellAsset)
        if (spell.spellId == spellId) return &spell;
    return nullptr;
}

} // namespace

std::string SpellCatalog::getSpellClassName(SpellClass spellClass) { return std::string(enumName(spellClass)); }

std::string SpellCatalog::getSpellClassName(const SpellAsset& spell) {
    switch (spell.spellClass) {
    case SpellClass::Vegetable: return "Vegetable";
    case SpellClass::Meat: return "Meat";
    case SpellClass::Seafood: return "Seafood";
    default: return "";
    }
}

// An upgrade tied to one spell is a level upgrade; SpellId::None marks the other kind.
bool SpellCatalog::isUpgradeAssetBelongToLevelUpgrade(const SpellUpgradeAsset& upgrade) {
    return upgrade.spellId() != SpellId::None;
}

std::string SpellCatalog::buildStringListSpellInGroup(SpellGroup group) {
    const auto found = spellsInGroup().find(group);
    if (found == spellsInGroup().end()) return "";
    std::string joined;
    for (SpellId spellId : found->second) {
        const SpellAsset* spell = findSpell(spellId);
        // An id without an asset is skipped before the separator is added, so it leaves no stray
        // comma.
        if (!spell) continue;
        if (!joined.empty()) joined += kSpellListSeparator;
        joined += spell->displayName;
    }
    return joined;
}

std::string SpellCatalog::getSpellTrainingDescription(const SpellUpgradeAsset& upgrade) {
    std::vector<std::string> values;
    // Values keep the order of listValue, because the description refers to them by position.
    for (const ValueFormation& value : upgrade.buffEffect.listValue) values.push_back(value.getDisplayedValue(SignOption::Auto));
    // The two parts are formatted separately, so the spell list does not take up a value position
    // in the description.
    return StringUtils::FormatString(kSpellListFormat, buildStringListSpellInGroup(upgrade.affectedGroup)) +
           StringUtils::FormatString(upgrade.description, values);
}

std::string SpellCatalog::getSpellLeveUpgradeDescription(const SpellUpgradeAsset& upgrade) {
    return upgrade.buffEffect.getFormattedContent();
}

std::string SpellTrainingText::getStringSpellTrainingEffect(const SpellTrainingAsset& asset) const {
    return asset.buffEffect.getFormattedContent();
}

} // namespace Keldo
