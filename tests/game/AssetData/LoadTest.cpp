/*
 * Loads the authored data folder and small temporary folders, and compares the registry with what
 * the files say. The temporary cases start from empty tables, take a real record, change the
 * fields under test and write it back. References between tables must resolve for a load to
 * succeed, so a case also writes the tables its records refer to. The installed registry is shared
 * by the whole process, and the case that replaces it puts the default back at its end. The last
 * case works on records alone, without files.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "AssetData/DataCheck.h"
#include "AssetData/PersistenceAsset.h"
#include "tests/game/AssetData/TestFolder.h"

using namespace Keldo;
using Keldo::Testing::AssetDataTestFolder;

TEST(AssetDataLoad, RepositoryDataPassesTheCheck) {
    // The check writes its findings here; the text is shown only when the result is not 0, so a
    // failing run names what is wrong.
    std::ostringstream out;
    EXPECT_EQ(checkGameData(PersistenceAsset::defaultFolder(), out), 0) << out.str();
}

// An empty table loads without an error, so a table emptied by mistake would pass load unnoticed.
// The list below is kept by hand: a table that is not entered here is not covered.
TEST(AssetDataLoad, EveryRepositoryTableHoldsRecords) {
    const auto registry = PersistenceAsset::load(PersistenceAsset::defaultFolder());
    const std::pair<const char*, std::size_t> sizes[] = {
        {"listHero", registry->listHero.size()},
        {"listEnemy", registry->listEnemy.size()},
        {"listBuffFormationAsset", registry->listBuffFormationAsset.size()},
        {"listRelic", registry->listRelic.size()},
        {"listDailyShopAsset", registry->listDailyShopAsset.size()},
        {"listProductPackage", registry->listProductPackage.size()},
        {"listQuestAsset", registry->listQuestAsset.size()},
        {"listAchievementAsset", registry->listAchievementAsset.size()},
        {"listTalentAsset", registry->listTalentAsset.size()},
        {"listBonusCardAsset", registry->listBonusCardAsset.size()},
        {"listRewardInGame", registry->listRewardInGame.size()},
        {"listMagicCardAsset", registry->listMagicCardAsset.size()},
        {"listStageAchievementAsset", registry->listStageAchievementAsset.size()},
        {"mapElemental", registry->mapElemental.size()},
        {"mapProfession", registry->mapProfession.size()},
        {"mapHeroCardGrade", registry->mapHeroCardGrade.size()},
        {"mapRibbonGrade", registry->mapRibbonGrade.size()},
        {"mapStoneHeroInfoGrade", registry->mapStoneHeroInfoGrade.size()},
        {"mapBgHeroInfo", registry->mapBgHeroInfo.size()},
        {"stageAssets", registry->stageAssets.size()},
        {"levelAssets", registry->levelAssets.size()},
        {"listEnemySkillAsset", registry->listEnemySkillAsset.size()},
        {"listHeroTalentAsset", registry->listHeroTalentAsset.size()},
        {"listSpellUpgradeAsset", registry->listSpellUpgradeAsset.size()},
        {"listSpellAsset", registry->listSpellAsset.size()},
        {"listSpellTrainingAsset", registry->listSpellTrainingAsset.size()},
        {"listWaveBonusAsset", registry->listWaveBonusAsset.size()},
        {"listFateAsset", registry->listFateAsset.size()},
        {"listGemAsset", registry->listGemAsset.size()},
        {"listEquipmentAsset", registry->listEquipmentAsset.size()},
        {"listEventAttendanceAsset", registry->listEventAttendanceAsset.size()},
        {"listResearchAsset", registry->listResearchAsset.size()},
        {"listSoulRitualAsset", registry->listSoulRitualAsset.size()},
        {"mapTalentIcon", registry->mapTalentIcon.size()},
    };
    for (const auto& [name, size] : sizes) EXPECT_GT(size, 0u) << name;
    for (const auto& hero : registry->listHero)
        for (StatType stat : {StatType::Atk, StatType::Def, StatType::Hp}) EXPECT_TRUE(hero.mapBaseStat.contains(stat)) << hero.id;
    EXPECT_FALSE(PersistenceAsset::defaultFolder().empty());
}

TEST(AssetDataLoad, InstanceIsTheInstalledRegistry) {
    AssetDataTestFolder folder("instance");
    auto hero = AssetDataTestFolder::realRecord("heroes.json");
    hero["id"] = 77;
    folder.write("heroes.json", DataJson::array({hero}));
    PersistenceAsset::install(PersistenceAsset::load(folder.path()));
    ASSERT_EQ(PersistenceAsset::instance().listHero.size(), 1u);
    EXPECT_EQ(PersistenceAsset::instance().listHero[0].id, 77);

    // Installing null brings the default folder's data back, which the count shows by comparison
    // with a fresh load. It has to come last, as later tests in this process would otherwise see
    // the registry with the single hero.
    PersistenceAsset::install(nullptr);
    EXPECT_EQ(PersistenceAsset::instance().listHero.size(),
              PersistenceAsset::load(PersistenceAsset::defaultFolder())->listHero.size());
}

// Fields come through as authored, maps in authored order rather than sorted.
TEST(AssetDataLoad, RecordsKeepAuthoredValuesAndOrder) {
    AssetDataTestFolder folder("values");
    auto hero = AssetDataTestFolder::realRecord("heroes.json");
    hero["id"] = 3;
    hero["grade"] = "Epic";
    // Hp is written first although sorting by name would give Atk, Def, Hp, so finding Hp at entry
    // 0 shows that the order of the file is kept. Whole numbers such as 500 and 7 are accepted in
    // the same field as 42.5.
    hero["mapBaseStat"] = DataJson::parse(
        R"({"Hp": {"value": 500, "percent": 0.0}, "Atk": {"value": 42.5, "percent": 0.1}, "Def": {"value": 7, "percent": 0}})");
    folder.write("heroes.json", DataJson::array({hero}));

    auto synergy = AssetDataTestFolder::realRecord("buffFormations.json");
    // JSON keys are texts; the loader turns "2", "4" and "6" into the integers 2, 4 and 6.
    synergy["mapBuffFormation"] = DataJson::parse(R"({"2": {"list": []}, "4": {"list": []}, "6": {"list": []}})");
    folder.write("buffFormations.json", DataJson::array({synergy}));

    auto achievement = AssetDataTestFolder::realRecord("stageAchievements.json");
    achievement["id"] = 9;
    folder.write("stageAchievements.json", DataJson::array({achievement}));
    auto enemy = AssetDataTestFolder::realRecord("enemies.json");
    enemy["id"] = 5;
    folder.write("enemies.json", DataJson::array({enemy}));
    // The real stage may refer to ids that this folder does not hold, so its references are turned
    // to achievement 9 and enemy 5 written above; one left dangling would make load throw.
    DataJson stageFile = AssetDataTestFolder::realFile("stages/1.json");
    stageFile["stageAchievementAsset"] = 9;
    for (auto& round : stageFile["listRoundAsset"]) {
        round["boss"] = 5;
        round["listElite"] = DataJson::array({5});
        round["listMinion"] = DataJson::array({5, 5});
    }
    // The number in the file name becomes the stage id: the content comes from stages/1.json, yet
    // the stage is found as 4 and not as 1.
    folder.write("stages/4.json", stageFile);

    auto product = AssetDataTestFolder::realRecord("productPackages.json");
    product["packageType"] = "SuperDeal";
    product["packagePricing"] = DataJson::parse(R"({"priceCurrency": "Iap", "pid": "keldo.superdeal", "price": 499})");
    folder.write("productPackages.json", DataJson::array({product}));
    // The shop entry names its product by packageType, so this text has to equal the one set on
    // the product above.
    folder.write("dailyShop.json", DataJson::parse(R"([{"stepLimit": 2, "productPackageAsset": "SuperDeal"}])"));

    auto upgrade = AssetDataTestFolder::realRecord("spellUpgrades.json");
    upgrade["id"] = 8;
    upgrade["spellId"] = "Door";
    folder.write("spellUpgrades.json", DataJson::array({upgrade}));
    auto spell = AssetDataTestFolder::realRecord("spells.json");
    // Refers to the upgrade with id 8 written above; load turns the number into a pointer to that
    // record.
    spell["listUpgradeAsset"] = DataJson::array({8});
    folder.write("spells.json", DataJson::array({spell}));

    const auto registry = PersistenceAsset::load(folder.path());

    const HeroAsset& loadedHero = registry->listHero.at(0);
    EXPECT_EQ(loadedHero.grade, Grade::Epic);
    ASSERT_EQ(loadedHero.mapBaseStat.size(), 3u);
    EXPECT_EQ(loadedHero.mapBaseStat.entries[0].first, StatType::Hp);
    EXPECT_EQ(loadedHero.mapBaseStat.entries[1].first, StatType::Atk);
    EXPECT_FLOAT_EQ(loadedHero.mapBaseStat.find(StatType::Atk)->value, 42.5f);
    EXPECT_FLOAT_EQ(loadedHero.mapBaseStat.find(StatType::Atk)->percent, 0.1f);
    EXPECT_EQ(loadedHero.mapBaseStat.find(StatType::CritRate), nullptr);

    const auto& keys = registry->listBuffFormationAsset.at(0).mapBuffFormation.entries;
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].first, 2);
    EXPECT_EQ(keys[2].first, 6);

    const StageAsset* loadedStage = registry->getStageAsset(4);
    ASSERT_NE(loadedStage, nullptr);
    EXPECT_EQ(registry->getStageAsset(1), nullptr);
    // Compares addresses, not ids: the link must lead to the record inside this registry and not
    // to a copy of it.
    EXPECT_EQ(loadedStage->stageAchievementAsset, &registry->listStageAchievementAsset.at(0));
    // Repeated ids are kept, so a round can hold the same enemy twice.
    EXPECT_EQ(loadedStage->listRoundAsset.at(0).listMinion, (std::vector<int>{5, 5}));

    ASSERT_EQ(registry->listDailyShopAsset.size(), 1u);
    EXPECT_EQ(registry->listDailyShopAsset[0].productPackageAsset, registry->listProductPackage.at(0).get());
    EXPECT_EQ(registry->listProductPackage[0]->pid(), "keldo.superdeal");
    EXPECT_TRUE(registry->listProductPackage[0]->packagePricing.isPricingIap());
    EXPECT_EQ(registry->listProductPackage[0]->packagePricing.price, 499);

    ASSERT_EQ(registry->listSpellAsset.at(0).listUpgradeAsset.size(), 1u);
    EXPECT_EQ(registry->listSpellAsset[0].listUpgradeAsset[0], &registry->listSpellUpgradeAsset.at(0));
    EXPECT_EQ(registry->listSpellUpgradeAsset[0].spellId(), SpellId::Door);
}

TEST(AssetDataRecords, DerivedValues) {
    // In both cases the value is one less than stepLimit: 1 gives 0 and 4 gives 3.
    QuestAsset quest;
    quest.timedInfo.stepLimit = 1;
    EXPECT_EQ(quest.questValue(), 0);
    quest.timedInfo.stepLimit = 4;
    EXPECT_EQ(quest.questValue(), 3);

    EventAttendanceAsset attendance;
    attendance.periodActivationDay = 7;
    attendance.periodInactivationDay = 3;
    // The active and inactive days add up to the period: 7 + 3 = 10.
    EXPECT_EQ(attendance.periodDay(), 10);

    const PackageItem built(RewardType::HeroFragment, 5, 12);
    EXPECT_FALSE(built.randomAmount);
    EXPECT_EQ(built.rangedAmount.min, 0);
    EXPECT_EQ(built.rangedAmount.max, 0);

    PackageItem random(RewardType::Gold, 0, 0);
    random.randomAmount = true;
    random.rangedAmount = MinMaxInt(10, 20);
    // The clone carries the random range along but shares no state with its source: adding 3
    // raises the copy from 0 to 3 while the original stays at 0.
    PackageItem copy = random.clone();
    copy.addAmount(3);
    EXPECT_TRUE(copy.randomAmount);
    EXPECT_EQ(copy.rangedAmount.min, 10);
    EXPECT_EQ(copy.rangedAmount.max, 20);
    EXPECT_EQ(copy.amount, 3);
    EXPECT_EQ(random.amount, 0);

    EXPECT_FALSE(PackagePricing(CurrencyType::Ad, 0, "").isPricingIap());
    EXPECT_TRUE(PackagePricing(CurrencyType::Iap, 499, "p").isPricingIap());
}
