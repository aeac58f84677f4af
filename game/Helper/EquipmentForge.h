#pragma once
#include "AssetData/BattleEnums.h"
#include "AssetData/EquipmentAsset.h"
#include "AssetData/HeroAsset.h"
#include "Game/Core/Buff/BuffValue.h"
#include "Helper/LevelStore.h"
#include "Helper/PrefKey.h"
#include "ZorvFoundation/Utility/IHelperInit.h"
#include "ZorvFoundation/Utility/LazySingleton.h"

#include <string>
#include <vector>

namespace Keldo {

// Flat stats that one equipment level adds for a profession.
struct EquipmentStatGrowth {
    Profession profession = Profession::None;
    float atk = 0.f;
    float def = 0.f;
    float hp = 0.f;

    EquipmentStatGrowth(Profession profession_, float atk_, float def_, float hp_)
        : profession(profession_), atk(atk_), def(def_), hp(hp_) {}
};

// Each hero's Atk, Def and Hp equipment levels (entry id heroId x 10 + stat, 1 when never stored,
// at most 20 and at most 5 x the hero's level), enhancement stones per profession and advancement
// stones shared by all heroes. Every write is saved at once.
//
// The level operations use the store of the object whose init ran last; that object must outlive
// their use (the game's is instance(), never freed). A fresh object stands for a new process (tests).
class EquipmentForge : public IHelperInit, public LazySingleton<EquipmentForge> {
public:
    static constexpr int kMaxEquipmentLevel = 20;

    EquipmentForge();

    void init() override;
    void lateInit() override {}

    PrefKey mPrefKey;
    LevelStore mLevel;

    static const std::vector<EquipmentStatGrowth>& growthTable();

    static int buildHeroEquipmentLevelId(int heroId, StatType stat);
    static int getLevel(int heroId, StatType stat);
    static void setLevel(int heroId, StatType stat, int level);
    static void increasingLevel(int heroId, StatType stat, int levels);
    // min(5 x hero level, 20); 0 for a hero not owned.
    static int getMaxLevelCanUpgrade(int heroId);
    static bool isReachedMaxLevelCanUpGrade(int heroId, StatType stat);
    // A multiple of 5: the next upgrade is an advancement.
    static bool isReachedLevelToUnlock(int heroId, StatType stat);
    static int getPriceEnhancementStoneUpgrade(int level);
    static int getPriceAdvancementStoneUpgrade(int level);
    // True when any of Atk, Def, Hp is below its cap and the stones its next upgrade needs are held.
    static bool canUpgradeEquipment(const HeroAsset& hero);
    // 0 for a stat other than Atk, Def, Hp or a profession without a growth row.
    static float getValueBuffIncrement(Profession profession, StatType stat);
    static BuffValue getStatBuffValueByLevel(const HeroAsset& hero, StatType stat);
    static std::string getEquipmentEffect(const EquipmentAsset& equipment);

    static int getReserveStone(Profession profession);
    static void setReserveStone(Profession profession, int amount);
    static void updateReserveStone(Profession profession, int amount);
    static int getReserveStone();
    static void setReserveStone(int amount);
    static void updateReserveStone(int amount);

    static std::string enhancementStoneKey(Profession profession);
    static std::string advancementStoneKey();

private:
    static LevelStore& levelStore();
    static inline LevelStore* level_ = nullptr;
};

} // namespace Keldo
