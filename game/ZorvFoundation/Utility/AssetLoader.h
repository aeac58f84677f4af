#pragma once
#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "AssetData/BattleEnums.h"
#include "AssetData/EconomyEnums.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

namespace Keldo {

class BattleMap;
class BattlegroundDirector;
class CharacterProjectileModel;
class CharacterSpineModel;
class Connector;
class Enemy;
class HeroBattleToon;
class HeroMapController;
class HeroSpinePreview;
class ILvHeroCard;
class ILvItemGoldSpin;
class ILvMagicCard;
class ItemResource;
class ItemRewardInGame;
class ObjectPooler;
class StageMap;
class UiListItemAbility;
class VfxBonusDiscountCard;
struct LevelAsset;
struct StageAsset;

// A class named in a resource path declares its simple name (no namespace):
//   static constexpr const char* className = "PopupResult";
template <typename T>
concept NamedResourceClass = requires {
    { T::className } -> std::convertible_to<const char*>;
};

// Where the game's templates lie in the resource folders. Each getter builds its path with the
// matching path builder and loads it through Resources, which keeps the one live template per
// path; nothing is cached here. A path without a template, or a template without the wanted
// component, gives null and logs nothing. Templated getters default to the game's class, so
// this header compiles before those classes exist.
class AssetLoader {
public:
    static std::string pathPrefabEnemy(int enemyId);
    static std::string pathHeroPrefab(int heroId);
    static std::string pathHeroCardPrefab();
    static std::string pathMagicCardPrefab();
    static std::string pathEnemyPreview(int enemyId);
    static std::string pathHeroSpinePreview(int heroId);
    static std::string pathPrefabHeroPreviewCanvas(int heroId, int skinId);
    static std::string pathPrefabPooler();
    static std::string pathPrefabPoolerInactive();
    static std::string pathPrefabProjectileModel(const std::vector<std::string>& parts);
    static std::string pathProjectileEnemy(int enemyId);
    static std::string pathPrefabSkillVisualEffect(const std::string& key);
    static std::string pathPrefabEffectBehaviour(const std::string& className);
    static std::string pathBackgroundImageGirl(const std::string& imageId);
    static std::string pathTileEvents(TileEventType type);
    static std::string pathTileEventsCanvas(TileEventType type);
    static std::string pathTileConnector(int connectorNumber);
    static std::string pathKnockBackStep(int step);
    static std::string pathBattleMap();
    static std::string pathPrefabStageMap(int stageId);
    static std::string pathHeroMapControllerd();
    static std::string pathPrefabBattlegroundDirector(int battlegroundId);
    static std::string pathPrefabMapIslandGraphic(int mapId);
    static std::string pathPrefabMapPreview(int mapId);
    static std::string pathItemGoldSpin(RewardTypeInGame type);
    static std::string pathPrefabItemLuckySpin(RewardTypeInGame type);
    static std::string pathPrefabItemResource(RewardType type);
    static std::string pathPrefabUiListItemAbility();
    // The popup folder joined with `customId`, or with `className` when no id is given; an
    // empty id is joined as it is.
    static std::string pathPopup(const std::optional<std::string>& customId, const std::string& className);

    template <typename T = Enemy> static T* getPrefabEnemy(int enemyId) { return load<T>(pathPrefabEnemy(enemyId)); }
    template <typename T = HeroBattleToon> static T* getHeroPrefab(int heroId) { return load<T>(pathHeroPrefab(heroId)); }
    template <typename T = ILvHeroCard> static T* getHeroCardPrefab() { return load<T>(pathHeroCardPrefab()); }
    template <typename T = ILvMagicCard> static T* getMagicCardPrefab() { return load<T>(pathMagicCardPrefab()); }
    // Data assets come from the game's data registry, by stage id; null for an unknown id.
    static const StageAsset* getStageAsset(int stageId);
    static const LevelAsset* getLevelAsset(int stageId);
    template <typename T = CharacterSpineModel> static T* getEnemyPreview(int enemyId) {
        return load<T>(pathEnemyPreview(enemyId));
    }
    // Sets the flag on the loaded template itself, so every copy made afterwards inherits it.
    // Null, with nothing applied, for a hero without a preview.
    template <typename T = HeroSpinePreview> static T* getHeroSpinePreview(int heroId, bool isSpineGraphic) {
        T* preview = load<T>(pathHeroSpinePreview(heroId));
        if (preview) preview->setIsSpineGraphic(isSpineGraphic);
        return preview;
    }
    static Engine::GameObject* getPrefabHeroPreviewCanvas(int heroId, int skinId);
    // The pooler templates' component; the inactive one's is an ObjectPoolerInactive.
    template <typename T = ObjectPooler> static T* getPrefabPooler() { return load<T>(pathPrefabPooler()); }
    template <typename T = ObjectPooler> static T* getPrefabPoolerInactive() {
        return load<T>(pathPrefabPoolerInactive());
    }
    template <typename T = CharacterProjectileModel>
    static T* getPrefabProjectileModel(const std::vector<std::string>& parts) {
        return load<T>(pathPrefabProjectileModel(parts));
    }
    template <typename T = CharacterProjectileModel> static T* getProjectileEnemy(int enemyId) {
        return load<T>(pathProjectileEnemy(enemyId));
    }
    static Engine::GameObject* getPrefabSkillVisualEffect(const std::string& key);
    template <NamedResourceClass T> static T* getPrefabEffectBehaviour() {
        return load<T>(pathPrefabEffectBehaviour(T::className));
    }
    // Images are sprites named by their path; every name draws (as a placeholder if need be).
    static std::string getBackgroundImageGirl(const std::string& imageId);
    static Engine::GameObject* getTileEvents(TileEventType type);
    static Engine::GameObject* getTileEventsCanvas(TileEventType type);
    template <typename T = Connector> static T* getTileConnector(int connectorNumber) {
        return load<T>(pathTileConnector(connectorNumber));
    }
    static Engine::GameObject* getKnockBackStep(int step);
    template <typename T = BattleMap> static T* getBattleMap() { return load<T>(pathBattleMap()); }
    template <typename T = StageMap> static T* getPrefabStageMap(int stageId) {
        return load<T>(pathPrefabStageMap(stageId));
    }
    template <typename T = HeroMapController> static T* getHeroMapControllerd() {
        return load<T>(pathHeroMapControllerd());
    }
    template <typename T = BattlegroundDirector> static T* getPrefabBattlegroundDirector(int battlegroundId) {
        return load<T>(pathPrefabBattlegroundDirector(battlegroundId));
    }
    static Engine::GameObject* getPrefabMapIslandGraphic(int mapId);
    static Engine::GameObject* getPrefabMapPreview(int mapId);
    template <typename T = ILvItemGoldSpin> static T* getItemGoldSpin(RewardTypeInGame type) {
        return load<T>(pathItemGoldSpin(type));
    }
    template <typename T = ItemRewardInGame> static T* getPrefabItemLuckySpin(RewardTypeInGame type) {
        return load<T>(pathPrefabItemLuckySpin(type));
    }
    template <typename T = ItemResource> static T* getPrefabItemResource(RewardType type) {
        return load<T>(pathPrefabItemResource(type));
    }
    template <typename T = UiListItemAbility> static T* getPrefabUiListItemAbility() {
        return load<T>(pathPrefabUiListItemAbility());
    }
    template <typename T = VfxBonusDiscountCard> static T* getVfxBonusDiscountCard(const std::string& resourceName) {
        return load<T>(resourceName);
    }
    // Only the path: the popup opener loads it.
    template <NamedResourceClass T> static std::string getPathPopup(const std::optional<std::string>& customId = {}) {
        return pathPopup(customId, T::className);
    }

private:
    template <typename T> static T* load(const std::string& path) { return Engine::Resources::load<T>(path); }
};

} // namespace Keldo
