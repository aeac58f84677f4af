#pragma once
#include <string>

#include "AssetData/BattleEnums.h"
#include "AssetData/EnemyAsset.h"
#include "AssetData/EnumNames.h"
#include "ZorvFoundation/Utility/StringFormation.h"

namespace Keldo {

#define KELDO_ENEMY_GRADE_LIST(X) X(Minion, 0) X(Elite, 1) X(Boss, 2)
KELDO_DATA_ENUM(EnemyGrade, KELDO_ENEMY_GRADE_LIST)

// A displayed enemy skill, filled from data.
struct EnemySkillInfo {
    std::string icon; // sprite name
    EnemySkillType skillType = EnemySkillType::None;
    std::string skillNameDisplay;
    float cooldown = 0.f; // seconds
    float period = 0.f;   // seconds
    StringFormation formation;
};

// Enemy lookups over the registry's enemy list. Stateless.
class EnemyLookup {
public:
    EnemyLookup() = delete;

    // The first enemy with that id; nullptr when none has it.
    static const EnemyAsset* getEnemyAsset(int id);
    static EnemyGrade getEnemyGrade(const EnemyAsset& enemy);
    // A uniform pick: 1001-1004 for Boss, 101-106 for Elite, 1-16 for any other event.
    static int getRandomEnemy(TileEventType eventType);
    // The value of the valueIndex-th value of the skillIndex-th skill. Raises std::out_of_range
    // when the enemy has no such skill or value.
    static float getValueEnemySkill(const EnemyAsset& enemy, int skillIndex, int valueIndex);
};

} // namespace Keldo
