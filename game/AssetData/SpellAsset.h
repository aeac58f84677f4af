#pragma once
#include <string>
#include <vector>

#include "AssetData/BattleEnums.h"
#include "ZorvFoundation/Utility/StringFormation.h"

namespace Keldo {

// One upgrade offered for spells. A spellId other than None marks one spell's level upgrade
// rather than a group training.
class SpellUpgradeAsset {
public:
    int id = 0;
    ColorGrade grade = ColorGrade::None;
    SpellGroup affectedGroup = SpellGroup::None;
    std::string displayName;
    std::string description; // format filled with buffEffect's displayed values
    StringFormation buffEffect;

    SpellId spellId() const { return spellId_; }
    void setSpellId(SpellId spellId) { spellId_ = spellId; }

private:
    SpellId spellId_ = SpellId::None;
};

// One spell of the in-run spell director; its upgrades are assets of the spell-upgrade table.
struct SpellAsset {
    SpellId spellId = SpellId::None;
    SpellGroup spellGroup = SpellGroup::None;
    SpellClass spellClass = SpellClass::None;
    bool isExclusive = false;
    std::string displayName;
    std::string description;
    std::string icon;          // sprite name
    std::string iconAwakening; // sprite name
    std::vector<const SpellUpgradeAsset*> listUpgradeAsset;
};

// One training of a spell group.
struct SpellTrainingAsset {
    int id = 0;
    ColorGrade grade = ColorGrade::None;
    SpellGroup affectedGroup = SpellGroup::None;
    std::string displayName;
    StringFormation buffEffect;
};

} // namespace Keldo
