/*
 * Turns ids, enum members and names into resource paths, and loads the templates that callers want
 * as whole objects. The path builders only assemble strings and check nothing, so a wrong id shows
 * up first when a load finds no template. The getters at the end pass a builder's result to
 * Resources; the templated getters in the header go through the same builders to fetch a
 * component. Stage and level data take another route, through PersistenceAsset.
 */
#include "ZorvFoundation/Utility/AssetLoader.h"

#include <type_traits>

#include "AssetData/PersistenceAsset.h"

namespace Keldo {
namespace {
// Shared by enemy prefabs and enemy projectiles, so a change moves both: id 7 gives "Enemies/7"
// and "Projectiles/Enemies/7".
constexpr const char* kEnemyFolder = "Enemies";

// Adds exactly one slash and leaves both parts as they are, so a folder passed in must not end
// with one.
std::string join(const std::string& folder, const std::string& item) { return folder + "/" + item; }
// Ids are written in plain decimal without padding, so 7 becomes "7" and not "07".
std::string join(const std::string& folder, int id) { return join(folder, std::to_string(id)); }
template <typename E>
    requires std::is_enum_v<E>
std::string join(const std::string& folder, E member) {
    // The last path part is the text enumName gives, not the member's number, so the resource must
    // be renamed whenever that text changes.
    return join(folder, std::string(enumName(member)));
}
} // namespace

std::string AssetLoader::pathPrefabEnemy(int enemyId) { return join(kEnemyFolder, enemyId); }
std::string AssetLoader::pathHeroPrefab(int heroId) { return join("Hero", heroId); }
std::string AssetLoader::pathHeroCardPrefab() { return "Ui/ILvHeroCard"; }
std::string AssetLoader::pathMagicCardPrefab() { return "Ui/ILvMagicCard"; }
std::string AssetLoader::pathEnemyPreview(int enemyId) { return join("EnemyPreviews", enemyId); }
std::string AssetLoader::pathHeroSpinePreview(int heroId) { return join("HeroPreviews", heroId); }
// The skin is nested below the hero: hero 3 with skin 2 gives "HeroPreviewCanvas/3/2". Swapping
// the arguments still yields a well-formed path, but to another template.
std::string AssetLoader::pathPrefabHeroPreviewCanvas(int heroId, int skinId) {
    return join(join("HeroPreviewCanvas", heroId), skinId);
}
std::string AssetLoader::pathPrefabPooler() { return "Poolers/ObjectPooler"; }
std::string AssetLoader::pathPrefabPoolerInactive() { return "Poolers/ObjectPoolerInactive"; }
// No folder is put in front, so the first part must already be the top folder. Parts "A" and "B"
// give "A/B"; an empty list gives an empty path.
std::string AssetLoader::pathPrefabProjectileModel(const std::vector<std::string>& parts) {
    std::string path;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) path += '/';
        path += parts[i];
    }
    return path;
}
std::string AssetLoader::pathProjectileEnemy(int enemyId) { return join(join("Projectiles", kEnemyFolder), enemyId); }
std::string AssetLoader::pathPrefabSkillVisualEffect(const std::string& key) { return join("SkillEffects", key); }
std::string AssetLoader::pathPrefabEffectBehaviour(const std::string& className) {
    return join("EffectBehaviours", className);
}
std::string AssetLoader::pathBackgroundImageGirl(const std::string& imageId) { return join("Backgrounds", imageId); }
std::string AssetLoader::pathTileEvents(TileEventType type) { return join("TileEvents", type); }
std::string AssetLoader::pathTileEventsCanvas(TileEventType type) { return join("TileEventsCanvas", type); }
std::string AssetLoader::pathTileConnector(int connectorNumber) { return join("Connectors", connectorNumber); }
std::string AssetLoader::pathKnockBackStep(int step) { return join("KnockBackSteps", step); }
std::string AssetLoader::pathBattleMap() { return "Battle/BattleMap"; }
// The item carries a prefix here, unlike the other numbered paths: stage 4 gives
// "StageMaps/Stage4".
std::string AssetLoader::pathPrefabStageMap(int stageId) { return join("StageMaps", "Stage" + std::to_string(stageId)); }
std::string AssetLoader::pathHeroMapControllerd() { return "Battle/HeroMapController"; }
std::string AssetLoader::pathPrefabBattlegroundDirector(int battlegroundId) {
    return join("Battlegrounds", battlegroundId);
}
std::string AssetLoader::pathPrefabMapIslandGraphic(int mapId) { return join("MapIslands", mapId); }
std::string AssetLoader::pathPrefabMapPreview(int mapId) { return join("MapPreviews", mapId); }
std::string AssetLoader::pathItemGoldSpin(RewardTypeInGame type) { return join("GoldSpinItems", type); }
std::string AssetLoader::pathPrefabItemLuckySpin(RewardTypeInGame type) { return join("LuckySpinItems", type); }
std::string AssetLoader::pathPrefabItemResource(RewardType type) { return join("RewardIcons", type); }
std::string AssetLoader::pathPrefabUiListItemAbility() { return "AbilityItems/UiListItemAbility"; }
// The test is whether an id is present, not what it contains. Without one, the class name
// "PopupResult" gives "Popups/PopupResult".
std::string AssetLoader::pathPopup(const std::optional<std::string>& customId, const std::string& className) {
    return join("Popups", customId ? *customId : className);
}

// Defined here so that the header can leave the asset types as forward declarations and need not
// include the registry.
const StageAsset* AssetLoader::getStageAsset(int stageId) { return PersistenceAsset::instance().getStageAsset(stageId); }
const LevelAsset* AssetLoader::getLevelAsset(int stageId) { return PersistenceAsset::instance().getLevelAsset(stageId); }

// The result is the shared template, not a fresh copy: a change made to it carries over to copies
// made later, so alter a clone instead.
Engine::GameObject* AssetLoader::getPrefabHeroPreviewCanvas(int heroId, int skinId) {
    return Engine::Resources::load(pathPrefabHeroPreviewCanvas(heroId, skinId));
}
Engine::GameObject* AssetLoader::getPrefabSkillVisualEffect(const std::string& key) {
    return Engine::Resources::load(pathPrefabSkillVisualEffect(key));
}
// Loads nothing: the path itself serves as the sprite's name.
std::string AssetLoader::getBackgroundImageGirl(const std::string& imageId) { return pathBackgroundImageGirl(imageId); }
Engine::GameObject* AssetLoader::getTileEvents(TileEventType type) { return Engine::Resources::load(pathTileEvents(type)); }
Engine::GameObject* AssetLoader::getTileEventsCanvas(TileEventType type) {
    return Engine::Resources::load(pathTileEventsCanvas(type));
}
Engine::GameObject* AssetLoader::getKnockBackStep(int step) { return Engine::Resources::load(pathKnockBackStep(step)); }
Engine::GameObject* AssetLoader::getPrefabMapIslandGraphic(int mapId) {
    return Engine::Resources::load(pathPrefabMapIslandGraphic(mapId));
}
Engine::GameObject* AssetLoader::getPrefabMapPreview(int mapId) { return Engine::Resources::load(pathPrefabMapPreview(mapId)); }

} // namespace Keldo
