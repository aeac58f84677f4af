#pragma once
#include <string>
#include <vector>

#include "AssetData/BattleEnums.h"
#include "AssetData/IdAsset.h"
#include "AssetData/OrderedMap.h"
#include "AssetData/BuffTypes.h"
#include "ZorvFoundation/Utility/StringFormation.h"

namespace Keldo {

// One skill of a hero or an enemy; parameter v = valueFormation.listValue[v].value.
struct HeroSkillAsset {
    HeroSkillType skillType = HeroSkillType::None;
    std::string icon; // sprite name
    std::string skillNameDisplay;
    StringFormation valueFormation;
    float duration = 0.f; // seconds
};

// One hero. Every hero has Atk, Def and Hp in mapBaseStat; a stat missing from the map reads as
// the zero BuffValue in battle.
struct HeroAsset : IdAsset {
    std::string displayName;
    // The clip of its strikes; a name without a sound file plays a generated tone.
    std::string soundHitNormal;
    std::string preview; // sprite name
    Grade grade = Grade::None;
    ElementType elemental = ElementType::None;
    Profession profession = Profession::None;
    OrderedMap<StatType, BuffValue> mapBaseStat;
    float skillCD = 0.f;                     // seconds
    std::vector<StringFormation> skillUpgrade; // entry i + 1 is the text of talent i; entry 0 unread
    std::vector<HeroSkillAsset> listSkill;   // entry 0 is the active skill
};

// One hero talent, also drawn by the in-run skill-upgrade choice.
struct HeroTalentAsset : IdAsset {
    StringFormation buff;
    int maxStackCount = 0;
};

} // namespace Keldo
