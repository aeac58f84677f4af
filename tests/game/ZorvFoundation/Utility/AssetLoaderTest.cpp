#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Templates/PoolerTemplates.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "ZorvFoundation/Utility/ObjectPoolerInactive.h"
#include "engine/scene/Templates.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;

namespace {
class LoadedMarker : public Component {
public:
    // Also feeds a path: getPrefabEffectBehaviour takes no argument, so its
    // "EffectBehaviours/LoadedMarker" comes from this name.
    static constexpr const char* className = "LoadedMarker";
};

class FakeSpinePreview : public Component {
public:
    // Needed because the spine test instantiates the template; the defaulted copy constructor
    // below carries isSpineGraphic into each copy.
    KELDO_CLONEABLE(FakeSpinePreview)
    FakeSpinePreview() = default;
    bool isSpineGraphic = false;
    void setIsSpineGraphic(bool flag) { isSpineGraphic = flag; }

protected:
    FakeSpinePreview(const FakeSpinePreview&) = default;
};

// Not a component: building a popup path needs no more of the type than its className.
struct PopupResult {
    static constexpr const char* className = "PopupResult";
};

// Stand-ins under the game's own paths. A name the registry did not hold before goes again with
// its holder: the world puts back only what it started with, and a stand-in left under a real
// name would be taken for the game's template by the next world that snapshots the registry.
class StandIns {
public:
    StandIns() = default;
    // A copy would hold the same paths and unregister them a second time.
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;
    ~StandIns() {
        for (const std::string& path : added_) Templates::unregisterTemplate(path);
    }
    template <typename T> void add(const std::string& path) {
        // Has to run before the registration, after which has() would be true for the new path too
        // and nothing would be noted for removal. It also means a path added twice is noted once,
        // and a path that was there beforehand is left for the world to restore.
        if (!Templates::has(path)) added_.push_back(path);
        // The factory captures nothing, so it cannot know its path; the name the loading test
        // compares must come from the registry or the loader.
        Templates::registerTemplate(path, [] {
            auto root = GameObject::make("");
            root->addComponent<T>();
            return root;
        });
    }

private:
    std::vector<std::string> added_;
};

// Some getters return a component and others the object itself; this brings both to one function
// type. Null passes through, so a failed load reaches the test's assertion instead of a null
// dereference.
GameObject* owner(Component* c) { return c ? c->gameObject() : nullptr; }

struct LoadCase {
    const char* getter;
    std::string path;
    std::function<GameObject*()> load;
};

// The paths are written out as literals instead of taken from the loader's own path builders, so a
// changed builder shows up as a failed load. Ids are used as they are, sign included (-3 gives
// "KnockBackSteps/-3"), enum values appear by name, and lists of parts are joined with a slash.
std::vector<LoadCase> loadCases() {
    using L = LoadedMarker;
    return {
        {"getPrefabEnemy", "Enemies/12", [] { return owner(AssetLoader::getPrefabEnemy<L>(12)); }},
        {"getHeroPrefab", "Hero/3", [] { return owner(AssetLoader::getHeroPrefab<L>(3)); }},
        {"getHeroCardPrefab", "Ui/ILvHeroCard", [] { return owner(AssetLoader::getHeroCardPrefab<L>()); }},
        {"getMagicCardPrefab", "Ui/ILvMagicCard", [] { return owner(AssetLoader::getMagicCardPrefab<L>()); }},
        {"getEnemyPreview", "EnemyPreviews/101", [] { return owner(AssetLoader::getEnemyPreview<L>(101)); }},
        {"getPrefabHeroPreviewCanvas", "HeroPreviewCanvas/3/2",
         [] { return AssetLoader::getPrefabHeroPreviewCanvas(3, 2); }},
        {"getPrefabProjectileModel", "Projectiles/Arrow/Fire",
         [] { return owner(AssetLoader::getPrefabProjectileModel<L>({"Projectiles", "Arrow", "Fire"})); }},
        {"getProjectileEnemy", "Projectiles/Enemies/5", [] { return owner(AssetLoader::getProjectileEnemy<L>(5)); }},
        {"getPrefabSkillVisualEffect", "SkillEffects/Meteor",
         [] { return AssetLoader::getPrefabSkillVisualEffect("Meteor"); }},
        {"getPrefabEffectBehaviour", "EffectBehaviours/LoadedMarker",
         [] { return owner(AssetLoader::getPrefabEffectBehaviour<L>()); }},
        {"getTileEvents", "TileEvents/Boss", [] { return AssetLoader::getTileEvents(TileEventType::Boss); }},
        {"getTileEventsCanvas", "TileEventsCanvas/GoldenRoulette",
         [] { return AssetLoader::getTileEventsCanvas(TileEventType::GoldenRoulette); }},
        {"getTileConnector", "Connectors/4", [] { return owner(AssetLoader::getTileConnector<L>(4)); }},
        {"getKnockBackStep", "KnockBackSteps/-3", [] { return AssetLoader::getKnockBackStep(-3); }},
        {"getBattleMap", "Battle/BattleMap", [] { return owner(AssetLoader::getBattleMap<L>()); }},
        {"getPrefabStageMap", "StageMaps/Stage2", [] { return owner(AssetLoader::getPrefabStageMap<L>(2)); }},
        {"getHeroMapControllerd", "Battle/HeroMapController",
         [] { return owner(AssetLoader::getHeroMapControllerd<L>()); }},
        {"getPrefabBattlegroundDirector", "Battlegrounds/7",
         [] { return owner(AssetLoader::getPrefabBattlegroundDirector<L>(7)); }},
        {"getPrefabMapIslandGraphic", "MapIslands/1", [] { return AssetLoader::getPrefabMapIslandGraphic(1); }},
        {"getPrefabMapPreview", "MapPreviews/6", [] { return AssetLoader::getPrefabMapPreview(6); }},
        {"getItemGoldSpin", "GoldSpinItems/Gold",
         [] { return owner(AssetLoader::getItemGoldSpin<L>(RewardTypeInGame::Gold)); }},
        {"getPrefabItemLuckySpin", "LuckySpinItems/Dice3",
         [] { return owner(AssetLoader::getPrefabItemLuckySpin<L>(RewardTypeInGame::Dice3)); }},
        {"getPrefabItemResource", "RewardIcons/HeroFragment",
         [] { return owner(AssetLoader::getPrefabItemResource<L>(RewardType::HeroFragment)); }},
        {"getPrefabUiListItemAbility", "AbilityItems/UiListItemAbility",
         [] { return owner(AssetLoader::getPrefabUiListItemAbility<L>()); }},
        {"getVfxBonusDiscountCard", "VfxDiscount70",
         [] { return owner(AssetLoader::getVfxBonusDiscountCard<L>("VfxDiscount70")); }},
    };
}
} // namespace

TEST(AssetLoaderTest, EveryGetterLoadsTheTemplateAtItsPath) {
    TestWorld world;
    StandIns standIns;
    for (const LoadCase& c : loadCases()) {
        // Names the getter in any failure message, since all rows share the same assertions.
        SCOPED_TRACE(c.getter);
        standIns.add<LoadedMarker>(c.path);
        GameObject* loaded = c.load();
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->name(), c.path);
    }
}

// The board's token came out of a later world without its controller when the stand-in for
// "Battle/HeroMapController" outlived this test: a run-board test snapshotted it, registered the
// real token once per process, and its world put the stand-in back.
TEST(AssetLoaderTest, TheStandInsLeaveTheRegistryAsTheyFoundIt) {
    // Taken before the world exists and compared after the inner block has destroyed both holder
    // and world. In that block the holder, declared last, goes first: it unregisters its new
    // names, and then the world restores its snapshot.
    const std::vector<std::string> before = Templates::names();
    {
        TestWorld world;
        StandIns standIns;
        for (const LoadCase& c : loadCases()) standIns.add<LoadedMarker>(c.path);
        standIns.add<LoadedMarker>("Enemies/13");
    }
    EXPECT_EQ(Templates::names(), before);
}

// Builders only put strings together, so nothing is registered and no world is needed.
TEST(AssetLoaderTest, PathBuildersOfImagesPreviewsAndPoolers) {
    EXPECT_EQ(AssetLoader::pathHeroSpinePreview(9), "HeroPreviews/9");
    EXPECT_EQ(AssetLoader::getBackgroundImageGirl("Girl3"), "Backgrounds/Girl3");
    EXPECT_EQ(AssetLoader::pathPrefabPooler(), "Poolers/ObjectPooler");
    EXPECT_EQ(AssetLoader::pathPrefabPoolerInactive(), "Poolers/ObjectPoolerInactive");
}

// The enemy path is nested whole under the projectile folder: "Enemies/5" becomes
// "Projectiles/Enemies/5". Renaming the enemy folder therefore moves the projectile templates as
// well.
TEST(AssetLoaderTest, EnemyAndEnemyProjectileShareTheEnemyFolderName) {
    std::string enemy = AssetLoader::pathPrefabEnemy(5);
    std::string projectile = AssetLoader::pathProjectileEnemy(5);
    EXPECT_EQ(projectile, AssetLoader::pathPrefabProjectileModel({"Projectiles", enemy}));
}

TEST(AssetLoaderTest, PopupPathUsesTheCustomIdElseTheClassName) {
    EXPECT_EQ(AssetLoader::getPathPopup<PopupResult>(), "Popups/PopupResult");
    // A custom id replaces the class name but not the folder, so one popup class can serve several
    // templates.
    EXPECT_EQ(AssetLoader::getPathPopup<PopupResult>("PopupOfferGold"), "Popups/PopupOfferGold");
    EXPECT_EQ(AssetLoader::getPathPopup<PopupResult>(""), "Popups/");
}

TEST(AssetLoaderTest, MissingResourcesGiveNoneWithoutALogLine) {
    TestWorld world;
    StandIns standIns;
    standIns.add<LoadedMarker>("Enemies/13");
    EXPECT_EQ(AssetLoader::getPrefabEnemy<LoadedMarker>(999999), nullptr);
    // Here the template does exist, but it carries a LoadedMarker: a template without the
    // requested component counts as missing.
    EXPECT_EQ(AssetLoader::getPrefabEnemy<FakeSpinePreview>(13), nullptr);
    EXPECT_EQ(AssetLoader::getTileEvents(TileEventType::None), nullptr);
    EXPECT_EQ(AssetLoader::getPrefabItemResource<LoadedMarker>(static_cast<RewardType>(777)), nullptr);
    // With the flag set to true, the loader has to notice the missing template before it tries to
    // write the flag.
    EXPECT_EQ(AssetLoader::getHeroSpinePreview<FakeSpinePreview>(999999, true), nullptr);
    EXPECT_EQ(AssetLoader::getPrefabProjectileModel<LoadedMarker>({}), nullptr);
    // A missing asset is an ordinary result that callers handle by testing for null, so none of
    // the loads above may write to the log.
    EXPECT_TRUE(world.logLines().empty());
}

// The flag is written to the shared template, not to a copy, and it stays there until the next
// call for that hero. A caller must therefore instantiate before anyone asks for the same preview
// with the other flag.
TEST(AssetLoaderTest, SpineFlagIsSetOnTheTemplateAndShowsInLaterCopies) {
    TestWorld world;
    StandIns standIns;
    standIns.add<FakeSpinePreview>(AssetLoader::pathHeroSpinePreview(9));

    FakeSpinePreview* templ = AssetLoader::getHeroSpinePreview<FakeSpinePreview>(9, true);
    ASSERT_NE(templ, nullptr);
    EXPECT_TRUE(templ->isSpineGraphic);
    GameObject* uiCopy = GameObject::instantiate(*templ->gameObject());
    EXPECT_TRUE(uiCopy->getComponent<FakeSpinePreview>()->isSpineGraphic);

    // The same pointer comes back with its flag now false. The copy made earlier keeps true, as it
    // took its value when it was instantiated.
    EXPECT_EQ(AssetLoader::getHeroSpinePreview<FakeSpinePreview>(9, false), templ);
    GameObject* worldCopy = GameObject::instantiate(*templ->gameObject());
    EXPECT_FALSE(worldCopy->getComponent<FakeSpinePreview>()->isSpineGraphic);
    EXPECT_TRUE(uiCopy->getComponent<FakeSpinePreview>()->isSpineGraphic);
}

TEST(AssetLoaderTest, PoolerTemplatesCarryTheirPoolerKind) {
    TestWorld world;
    registerPoolerTemplates();
    ObjectPooler* plain = AssetLoader::getPrefabPooler();
    ObjectPooler* inactive = AssetLoader::getPrefabPoolerInactive();
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(inactive, nullptr);
    // Both getters return the base type, so the cast is what tells the two kinds apart; a mixed-up
    // path would fail one of these two checks.
    EXPECT_EQ(dynamic_cast<ObjectPoolerInactive*>(plain), nullptr);
    EXPECT_NE(dynamic_cast<ObjectPoolerInactive*>(inactive), nullptr);

    // Held in a local for the rest of the test, because the pool is given just a raw pointer to
    // it.
    auto element = GameObject::make("element");
    GameObject* pool = GameObject::instantiate(*inactive->gameObject());
    auto* copied = pool->getComponent<ObjectPoolerInactive>();
    ASSERT_NE(copied, nullptr);
    copied->setPrefab(element.get());
    // Setting the prefab fills the copy with five objects at once. The template's own list must
    // stay empty, or later copies would start with objects that belong to another pool.
    EXPECT_EQ(copied->pooledObjects.size(), 5u);
    EXPECT_TRUE(inactive->pooledObjects.empty());
}

TEST(AssetLoaderTest, StageAndLevelAssetsComeFromTheRegistryById) {
    auto registry = std::make_unique<PersistenceAsset>();
    StageAsset stage;
    stage.displayName = "Ashen Vale";
    // The entry takes a copy of the stage, so its fields have to be set before this line; the same
    // goes for the level below.
    registry->stageAssets.entries.push_back({3, stage});
    LevelAsset level;
    level.id = 3;
    level.col = 2;
    registry->levelAssets.entries.push_back({3, level});
    // Hands the registry over to a global slot. The local pointer is empty from here on, so all
    // entries must be in place by now.
    PersistenceAsset::install(std::move(registry));

    ASSERT_NE(AssetLoader::getStageAsset(3), nullptr);
    EXPECT_EQ(AssetLoader::getStageAsset(3)->displayName, "Ashen Vale");
    ASSERT_NE(AssetLoader::getLevelAsset(3), nullptr);
    EXPECT_EQ(AssetLoader::getLevelAsset(3)->col, 2);
    // Id 4 is in neither table: an unknown id gives null, not a default asset.
    EXPECT_EQ(AssetLoader::getStageAsset(4), nullptr);
    EXPECT_EQ(AssetLoader::getLevelAsset(4), nullptr);
    // Clears the global slot so that tests run afterwards do not find these entries.
    PersistenceAsset::install(nullptr);
}
