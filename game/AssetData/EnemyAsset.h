#pragma once
#include <string>
#include <vector>

#include "AssetData/BattleEnums.h"
#include "AssetData/HeroAsset.h"
#include "AssetData/IdAsset.h"
#include "AssetData/OrderedMap.h"
#include "ZorvFoundation/Utility/EffectStat.h"
#include "ZorvFoundation/Utility/StringFormation.h"

namespace Keldo {

// One enemy. The id gives its rank: above 1000 a boss, above 100 an elite, else a minion.
struct EnemyAsset : IdAsset {
    std::string preview; // sprite name
    std::string displayName;
    // The clip of its strikes; a name without a sound file plays a generated tone.
    std::string soundHitNormal;
    std::string description;
    ElementType elemental = ElementType::None;
    OrderedMap<StatType, BuffValue> mapBaseStat; // before level scaling
    float skillCD = 0.f;                         // seconds
    std::vector<HeroSkillAsset> listSkill;
};

// A displayed enemy skill.
struct EnemySkillAsset {
    EnemySkillType skillType = EnemySkillType::None;
    std::string icon; // sprite name
    std::string skillNameDisplay;
    EffectStat effectStat;
    StringFormation valueFormation;
};

} // namespace Keldo
