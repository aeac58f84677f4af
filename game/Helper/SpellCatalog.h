#pragma once
#include <string>

#include "AssetData/BattleEnums.h"
#include "AssetData/SpellAsset.h"

namespace Keldo {

// A spell picked for a test run, at a level.
struct TestSpellId {
    SpellId spellId = SpellId::None;
    int level = 1;
};

// Names and descriptions of spells, their classes and their group trainings. Class-wide.
class SpellCatalog {
public:
    SpellCatalog() = delete;

    static void lateInit() {}

    static std::string getSpellClassName(SpellClass spellClass);
    // A display text for Vegetable, Meat and Seafood; empty for any other class.
    static std::string getSpellClassName(const SpellAsset& spell);
    static bool isUpgradeAssetBelongToLevelUpgrade(const SpellUpgradeAsset& upgrade);
    // The display names of the group's spells, joined; no group lists any spell yet, so empty.
    static std::string buildStringListSpellInGroup(SpellGroup group);
    // The group's spell list, then the description filled with the effect's displayed values.
    static std::string getSpellTrainingDescription(const SpellUpgradeAsset& upgrade);
    static std::string getSpellLeveUpgradeDescription(const SpellUpgradeAsset& upgrade);
};

class SpellTrainingText {
public:
    std::string getStringSpellTrainingEffect(const SpellTrainingAsset& asset) const;
};

} // namespace Keldo
