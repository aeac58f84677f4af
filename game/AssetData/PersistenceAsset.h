#pragma once
#include <memory>
#include <string>
#include <vector>

#include "AssetData/AbilityNodeAsset.h"
#include "AssetData/AchievementAsset.h"
#include "AssetData/BattleEnums.h"
#include "AssetData/BonusCardAsset.h"
#include "AssetData/BuffFormation.h"
#include "AssetData/BuffFormationAsset.h"
#include "AssetData/EnemyAsset.h"
#include "AssetData/EquipmentAsset.h"
#include "AssetData/EventAttendanceAsset.h"
#include "AssetData/GemAsset.h"
#include "AssetData/HeroAsset.h"
#include "AssetData/LevelAsset.h"
#include "AssetData/MagicCardAsset.h"
#include "AssetData/OrderedMap.h"
#include "AssetData/ProductPackageAsset.h"
#include "AssetData/QuestAsset.h"
#include "AssetData/RelicAsset.h"
#include "AssetData/ResearchAsset.h"
#include "AssetData/RewardInGameAsset.h"
#include "AssetData/SpellAsset.h"
#include "AssetData/StageAsset.h"
#include "AssetData/TalentAsset.h"
#include "AssetData/WaveBonusAsset.h"

namespace Keldo {

// The registry of the game data, read from a data folder (one JSON file per table; stages and
// travel levels one file per stage id under stages/ and levels/). Loading checks every record:
// unknown, missing or mistyped fields, ids used twice and references to ids that do not exist
// throw DataError naming the file, the record and the field.
//
// The lists keep authored order and lookups take the first match. Nothing changes the data after
// loading except the hero roster's in-place sort of listHero. References between assets are
// pointers into the registry's own lists, so the registry is not copied.
class PersistenceAsset {
public:
    PersistenceAsset() = default;
    PersistenceAsset(const PersistenceAsset&) = delete;
    PersistenceAsset& operator=(const PersistenceAsset&) = delete;
    PersistenceAsset(PersistenceAsset&&) = default;
    PersistenceAsset& operator=(PersistenceAsset&&) = default;

    // The game's registry: the one installed, else the game's data folder read on first use.
    static PersistenceAsset& instance();
    // Makes `registry` the game's registry (the executable's data folder, or a test's fixture).
    static void install(std::unique_ptr<PersistenceAsset> registry);
    static std::unique_ptr<PersistenceAsset> load(const std::string& folder);
    // The game's data folder (Engine::Application::gameDataPath).
    static std::string defaultFolder();

    std::string defaultAvatar; // sprite name
    std::vector<HeroAsset> listHero;
    std::vector<EnemyAsset> listEnemy;
    std::vector<BuffFormationAsset> listBuffFormationAsset;
    std::vector<RelicAsset> listRelic;
    std::vector<DailyShopAsset> listDailyShopAsset;
    std::vector<std::unique_ptr<ProductPackageAsset>> listProductPackage;
    std::vector<QuestAsset> listQuestAsset;
    std::vector<AchievementAsset> listAchievementAsset;
    std::vector<TalentAsset> listTalentAsset; // in tree order
    std::vector<BonusCardAsset> listBonusCardAsset;
    std::vector<RewardInGameAsset> listRewardInGame;
    std::vector<MagicCardAsset> listMagicCardAsset;
    std::vector<StageAchievementAsset> listStageAchievementAsset;
    OrderedMap<ElementType, std::string> mapElemental;   // sprite names
    OrderedMap<Profession, std::string> mapProfession;    // sprite names
    OrderedMap<Grade, std::string> mapHeroCardGrade;      // sprite names
    OrderedMap<Grade, std::string> mapRibbonGrade;        // sprite names
    OrderedMap<Grade, std::string> mapStoneHeroInfoGrade; // sprite names
    OrderedMap<ElementType, std::string> mapBgHeroInfo;   // sprite names

    // Per-stage assets, keyed by stage id; the asset loader's stage and level getters read these.
    OrderedMap<int, StageAsset> stageAssets;
    OrderedMap<int, LevelAsset> levelAssets;

    // Tables that other holders carry (the lobby resource holder, the spell director, the battle
    // panel, the equipment panels); they take them from here.
    std::vector<EnemySkillAsset> listEnemySkillAsset;
    std::vector<HeroTalentAsset> listHeroTalentAsset;
    std::vector<SpellUpgradeAsset> listSpellUpgradeAsset;
    std::vector<SpellAsset> listSpellAsset;
    std::vector<SpellTrainingAsset> listSpellTrainingAsset;
    std::vector<WaveBonusAsset> listWaveBonusAsset;
    std::vector<FateAsset> listFateAsset;
    std::vector<GemAsset> listGemAsset;
    std::vector<EquipmentAsset> listEquipmentAsset;
    std::vector<EventAttendanceAsset> listEventAttendanceAsset;
    std::vector<ResearchAsset> listResearchAsset;
    std::vector<AbilityNodeAsset> listAbilityNodeAsset; // the research page's ability tree, in id order
    std::vector<SoulRitualAsset> listSoulRitualAsset;
    std::vector<TalentDisplay> mapTalentIcon;

    // The synergy buffs of heroCount heroes of one element (profession): the first table of that
    // element (profession), and in it the entry of the last key not above heroCount, walking in
    // authored order and stopping at the first key above it. nullptr when there is no table or
    // heroCount is below its first key.
    const ListBuffFormation* getSynergyElemental(ElementType elemental, int heroCount) const;
    const ListBuffFormation* getSynergyProfession(Profession profession, int heroCount) const;

    // nullptr when the stage id has no asset.
    const StageAsset* getStageAsset(int stageId) const { return stageAssets.find(stageId); }
    const LevelAsset* getLevelAsset(int stageId) const { return levelAssets.find(stageId); }
};

} // namespace Keldo
