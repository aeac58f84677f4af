/*
 * Checks that faulty data is refused with an error that names the file, the record and the field.
 * The table of broken cases drives one parameterized test: each case writes its fault into a
 * folder of otherwise empty tables, and load must throw a DataError that fits. The tests after it
 * use loadCollecting and checkGameData, which go on after a fault and list what they find, and
 * compare the rules checked during a load with those checked on the folder alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "AssetData/DataCheck.h"
#include "AssetData/DataLoader.h"
#include "AssetData/DataRules.h"
#include "AssetData/PersistenceAsset.h"
#include "tests/game/AssetData/TestFolder.h"

using namespace Keldo;
using Keldo::Testing::AssetDataTestFolder;

namespace {

DataJson real(const std::string& file, std::size_t index = 0) { return AssetDataTestFolder::realRecord(file, index); }

// Takes the record by value, so the caller's record stays as it was. The id is overwritten, or
// added when the record has none.
DataJson withId(DataJson record, int id) {
    record["id"] = id;
    return record;
}

// A single record still becomes a list of one; a table that is not a list is refused before its
// records are looked at.
DataJson list(std::initializer_list<DataJson> records) {
    DataJson json = DataJson::array();
    for (const auto& record : records) json.push_back(record);
    return json;
}

// One stage whose rounds all name enemy 5 and whose wave chests are asset 9.
void writeStageFixture(const AssetDataTestFolder& folder, const std::function<void(DataJson&)>& change) {
    folder.write("enemies.json", list({withId(real("enemies.json"), 5)}));
    folder.write("stageAchievements.json", list({withId(real("stageAchievements.json"), 9)}));
    // The cases rely on the shape of this file: it must have four rounds, since listRoundAsset[3]
    // is expected to be the last one.
    DataJson stage = AssetDataTestFolder::realFile("stages/1.json");
    stage["stageAchievementAsset"] = 9;
    // Both lists keep one entry, because a round with Elite or Minion tiles is refused when the
    // matching list is empty. With a single minion, an id that a case appends lands at
    // listMinion[1].
    for (auto& round : stage["listRoundAsset"]) {
        round["boss"] = 5;
        round["listElite"] = DataJson::array({5});
        round["listMinion"] = DataJson::array({5});
    }
    // Runs when all references are valid and before the file is written, so the fault made by the
    // case is the only one.
    change(stage);
    // The file name supplies the id, so errors name this record "stage 2" although its content
    // comes from stage 1.
    folder.write("stages/2.json", stage);
}

struct BrokenCase {
    // Used three times: in the failure text, in the name of the temporary folder and as the gtest
    // case name. It must therefore be unique in the table and hold only letters, digits or
    // underscores.
    const char* name;
    // Receives a folder that loads without errors and writes the one fault into it.
    std::function<void(const AssetDataTestFolder&)> arrange;
    const char* file;
    const char* record;
    const char* field;
    const char* problem; // part of the message
};

// Without it gtest names a failing case by the bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name << " (" << c.file << " record '" << c.record << "' field '" << c.field << "': " << c.problem << ")";
}

// In these cases stage and level files are named by the number in the file name, other records by
// their id where the case sets one, and by their position in the list otherwise, counted from 0.
const BrokenCase kBrokenCases[] = {
    {"UnknownField",
     [](const auto& f) {
         auto hero = withId(real("heroes.json"), 4);
         hero["colour"] = "red";
         f.write("heroes.json", list({hero}));
     },
     "heroes.json", "id 4", "colour", "unknown field"},
    {"UnknownNestedField",
     [](const auto& f) {
         auto hero = withId(real("heroes.json"), 4);
         // The expected path joins field names with dots and puts list positions in brackets, so
         // the second value of the first skill reads
         // listSkill[0].valueFormation.listValue[1].percent.
         hero["listSkill"][0]["valueFormation"]["listValue"][1]["percent"] = true;
         f.write("heroes.json", list({hero}));
     },
     "heroes.json", "id 4", "listSkill[0].valueFormation.listValue[1].percent", "unknown field"},
    {"MissingField",
     [](const auto& f) {
         auto enemy = withId(real("enemies.json"), 12);
         enemy.erase("skillCD");
         f.write("enemies.json", list({enemy}));
     },
     "enemies.json", "id 12", "skillCD", "missing field"},
    {"MissingNestedField",
     [](const auto& f) {
         auto product = real("productPackages.json");
         product["listPackage"][0].erase("rangedAmount");
         f.write("productPackages.json", list({product}));
     },
     "productPackages.json", "index 0", "listPackage[0].rangedAmount", "missing field"},
    {"TextWhereNumberExpected",
     [](const auto& f) {
         auto relic = withId(real("relics.json"), 2);
         relic["displayName"] = 3;
         f.write("relics.json", list({relic}));
     },
     "relics.json", "id 2", "displayName", "expected a text"},
    {"FractionWhereIntegerExpected",
     [](const auto& f) {
         auto achievement = real("achievements.json");
         achievement["maxLevel"] = 2.5;
         f.write("achievements.json", list({achievement}));
     },
     "achievements.json", "index 0", "maxLevel", "expected an integer"},
    {"UnknownEnumMember",
     [](const auto& f) {
         auto card = withId(real("magicCards.json"), 6);
         card["cardId"] = "RestorationAfterStartBattle";
         f.write("magicCards.json", list({card}));
     },
     "magicCards.json", "id 6", "cardId", "not a member of MagicCardId"},
    {"UnknownForeignEnumMember",
     [](const auto& f) {
         auto quest = real("quests.json");
         quest["timedInfo"]["rewardId"] = "QdOpenSpecialChest";
         f.write("quests.json", list({quest}));
     },
     "quests.json", "index 0", "timedInfo.rewardId", "not a member of TimedRewardId"},
    {"UnknownMapKey",
     [](const auto& f) {
         auto hero = withId(real("heroes.json"), 4);
         // The value is well formed, so the key alone is at fault; the error puts the key into the
         // field path.
         hero["mapBaseStat"]["Attack"] = DataJson::parse(R"({"value": 1, "percent": 0})");
         f.write("heroes.json", list({hero}));
     },
     "heroes.json", "id 4", "mapBaseStat.Attack", "not a member of StatType"},
    {"MissingBaseStat",
     [](const auto& f) {
         auto hero = withId(real("heroes.json"), 4);
         // A key that is absent has no path of its own, so the error names the map and the problem
         // text says which stat is missing.
         hero["mapBaseStat"].erase("Def");
         f.write("heroes.json", list({hero}));
     },
     "heroes.json", "id 4", "mapBaseStat", "missing Def"},
    {"DuplicateId",
     [](const auto& f) { f.write("magicCards.json", list({withId(real("magicCards.json"), 2), withId(real("magicCards.json"), 2)})); },
     "magicCards.json", "id 2", "id", "used twice"},
    {"DuplicatePackageType",
     [](const auto& f) { f.write("productPackages.json", list({real("productPackages.json"), real("productPackages.json")})); },
     "productPackages.json", "index 1", "packageType", "used twice"},
    {"DuplicateTalentIdAcrossNodes",
     [](const auto& f) {
         auto first = withId(real("talents.json"), 1);
         auto second = withId(real("talents.json", 1), 2);
         // The nodes have the ids 1 and 2, so the clash lies in the talents inside them: those ids
         // must be unique across the whole table, not just within a node. The second use is the
         // one reported.
         second["listTalentSingle"][1]["id"] = first["listTalentSingle"][0]["id"];
         f.write("talents.json", list({first, second}));
     },
     "talents.json", "id 2", "listTalentSingle[1].id", "used twice"},
    {"DuplicateJsonKey",
     [](const auto& f) {
         // Written as text because a JSON object in memory holds a key once; the repeated icon
         // exists only in the file.
         f.writeText("gems.json", R"([{"grade": "Rare", "icon": "gem/a", "nameGem": "Ruby", "icon": "gem/b"}])");
     },
     "gems.json", "index 0", "icon", "used twice"},
    {"DuplicateJsonKeyInOneRecordFile",
     [](const auto& f) {
         auto text = AssetDataTestFolder::realFile("levels/1.json").dump();
         // Position 1 is right after the opening brace, so the added col comes before the authored
         // one and the file has the key twice.
         text.insert(1, "\"col\": 4, ");
         f.writeText("levels/2.json", text);
     },
     "levels/2.json", "stage 2", "col", "used twice"},
    {"DuplicateLevelId",
     [](const auto& f) {
         // Both files carry id 3 under different file names. The error falls on the second file
         // and calls it "stage 2", after its name and not after the id.
         f.write("levels/1.json", withId(AssetDataTestFolder::realFile("levels/1.json"), 3));
         f.write("levels/2.json", withId(AssetDataTestFolder::realFile("levels/1.json"), 3));
     },
     "levels/2.json", "stage 2", "id", "used twice"},
    {"SynergyKeysOutOfOrder",
     [](const auto& f) {
         auto synergy = real("buffFormations.json");
         // The error names key 2, the first one not above its predecessor. Order matters because
         // the synergy lookup stops at the first key above the hero count: with 4 before 2, three
         // heroes would get no tier.
         synergy["mapBuffFormation"] = DataJson::parse(R"({"4": {"list": []}, "2": {"list": []}})");
         f.write("buffFormations.json", list({synergy}));
     },
     "buffFormations.json", "index 0", "mapBuffFormation.2", "ascending"},
    {"DanglingStageAchievement",
     [](const auto& f) { writeStageFixture(f, [](DataJson& stage) { stage["stageAchievementAsset"] = 10; }); },
     "stages/2.json", "stage 2", "stageAchievementAsset", "no StageAchievementAsset with id 10"},
    {"DanglingBoss",
     [](const auto& f) { writeStageFixture(f, [](DataJson& stage) { stage["listRoundAsset"][1]["boss"] = 1009; }); },
     "stages/2.json", "stage 2", "listRoundAsset[1].boss", "no EnemyAsset with id 1009"},
    {"DanglingMinion",
     [](const auto& f) { writeStageFixture(f, [](DataJson& stage) { stage["listRoundAsset"][0]["listMinion"].push_back(6); }); },
     "stages/2.json", "stage 2", "listRoundAsset[0].listMinion[1]", "no EnemyAsset with id 6"},
    {"LastRoundNotABossRound",
     [](const auto& f) { writeStageFixture(f, [](DataJson& stage) { stage["listRoundAsset"][3]["roundBoss"] = false; }); },
     "stages/2.json", "stage 2", "listRoundAsset[3].roundBoss", "the last round must be a boss round"},
    {"EliteTileWithoutElites",
     [](const auto& f) {
         // The error points at the tile that needs an elite, not at the emptied list. The expected
         // index 19 follows the tile layout of stages/1.json and changes with it.
         writeStageFixture(f, [](DataJson& stage) { stage["listRoundAsset"][0]["listElite"] = DataJson::array(); });
     },
     "stages/2.json", "stage 2", "listRoundAsset[0].listTileEvent[19]", "an Elite tile in a round whose listElite is empty"},
    {"MinionTileWithoutMinions",
     [](const auto& f) {
         // As with the elites, the expected index 13 is the place of a Minion tile in the first
         // round of stages/1.json.
         writeStageFixture(f, [](DataJson& stage) { stage["listRoundAsset"][0]["listMinion"] = DataJson::array(); });
     },
     "stages/2.json", "stage 2", "listRoundAsset[0].listTileEvent[13]", "a Minion tile in a round whose listMinion is empty"},
    {"DanglingDailyShopProduct",
     [](const auto& f) {
         // The one product written here must have a packageType other than Gold5, or the reference
         // below would resolve.
         f.write("productPackages.json", list({real("productPackages.json")}));
         f.write("dailyShop.json", DataJson::parse(R"([{"stepLimit": 1, "productPackageAsset": "Gold5"}])"));
     },
     "dailyShop.json", "index 0", "productPackageAsset", "no product of packageType Gold5"},
    {"DanglingSpellUpgrade",
     [](const auto& f) {
         auto spell = real("spells.json");
         // The upgrade table of this folder is empty, so id 31 cannot be found.
         spell["listUpgradeAsset"] = DataJson::array({31});
         f.write("spells.json", list({spell}));
     },
     "spells.json", "index 0", "listUpgradeAsset[0]", "no SpellUpgradeAsset with id 31"},
    {"StageFileNotNamedById",
     [](const auto& f) { f.write("stages/first.json", AssetDataTestFolder::realFile("stages/1.json")); },
     "stages/first.json", "", "", "stage id"},
    {"NotJson",
     [](const auto& f) { f.writeText("fates.json", "[{\"id\": 1,]"); },
     "fates.json", "", "", "not valid JSON"},
    {"MissingTable",
     [](const auto& f) { std::filesystem::remove(std::filesystem::path(f.path()) / "equipment.json"); },
     "equipment.json", "", "", "cannot read"},
    {"AbilityNeighbourOutsideTheTree",
     [](const auto& f) {
         auto tree = AssetDataTestFolder::realFile("abilityTree.json");
         // Position 0 names a node that exists and position 1 one far outside the tree, so the
         // expected path ends in [1].
         tree[2]["listAroundHolder"] = DataJson::array({1, 99});
         f.write("abilityTree.json", tree);
     },
     "abilityTree.json", "index 2", "listAroundHolder[1]", "99 is not another node of the tree"},
    {"AbilityNeighbourNotNamedBack",
     [](const auto& f) {
         auto tree = AssetDataTestFolder::realFile("abilityTree.json");
         // Neighbours must name each other. The node has four authored neighbours, so the added 9
         // lands at listAroundHolder[4], and node 9 has no link back.
         tree[2]["listAroundHolder"].push_back(9);
         f.write("abilityTree.json", tree);
     },
     "abilityTree.json", "index 2", "listAroundHolder[4]", "node 9 does not name this node back"},
    {"AbilityNodeNoRingZeroReaches",
     [](const auto& f) {
         auto tree = AssetDataTestFolder::realFile("abilityTree.json");
         auto lone = tree[8];
         // Without neighbours the copy breaks no rule about links, which leaves only that it
         // cannot be reached. It is appended to 20 nodes and so becomes index 20.
         lone["listAroundHolder"] = DataJson::array();
         tree.push_back(lone);
         f.write("abilityTree.json", tree);
     },
     "abilityTree.json", "index 20", "listAroundHolder", "no ring-0 node reaches this node"},
    {"ListExpected",
     [](const auto& f) { f.write("research.json", DataJson::object()); },
     "research.json", "", "", "expected a list"},
};

class AssetDataValidation : public ::testing::TestWithParam<BrokenCase> {};

} // namespace

// Load throws at the first fault, so a case must not cause an earlier one. File, record and field
// have to match exactly, while the problem text only has to contain the expected part.
TEST_P(AssetDataValidation, NamesFileRecordAndField) {
    const BrokenCase& broken = GetParam();
    AssetDataTestFolder folder(broken.name);
    broken.arrange(folder);
    try {
        PersistenceAsset::load(folder.path());
        FAIL() << "no DataError";
    } catch (const DataError& error) {
        EXPECT_EQ(error.file(), broken.file) << error.what();
        EXPECT_EQ(error.record(), broken.record) << error.what();
        EXPECT_EQ(error.field(), broken.field) << error.what();
        EXPECT_NE(error.problem().find(broken.problem), std::string::npos) << error.what();
        const std::string message = error.what();
        // The message alone must be enough to find the fault, so it has to contain all three
        // places as well.
        for (const char* part : {broken.file, broken.record, broken.field})
            EXPECT_NE(message.find(part), std::string::npos) << message;
    }
}

// Names each case after its entry; gtest would otherwise number them.
INSTANTIATE_TEST_SUITE_P(AssetDataBroken, AssetDataValidation, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The base for the broken cases: the untouched folder loads, so an error there comes from what the
// case wrote.
TEST(AssetDataValidationFixture, EmptyTablesLoad) {
    AssetDataTestFolder folder("empty");
    const auto registry = PersistenceAsset::load(folder.path());
    EXPECT_TRUE(registry->listHero.empty());
    EXPECT_EQ(registry->defaultAvatar, "avatar/default");
}

// A faulty table is reported once; the tables that refer to it do not add errors of their own.
TEST(AssetDataCheck, ReportsEveryFaultyTableOnce) {
    AssetDataTestFolder folder("check");
    // Has to come first, as it writes a valid enemies.json that the faulty one below replaces.
    // Stage 2 still refers to enemy 5, yet no dangling reference may be added to the two faults.
    writeStageFixture(folder, [](DataJson&) {});
    auto enemy = withId(real("enemies.json"), 5);
    enemy["elemental"] = "Ice";
    folder.write("enemies.json", list({enemy}));
    auto gem = real("gems.json");
    gem.erase("nameGem");
    folder.write("gems.json", list({gem}));

    std::vector<DataError> errors;
    DataLoader(folder.path()).loadCollecting(errors);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].file(), "enemies.json");
    EXPECT_EQ(errors[1].file(), "gems.json");

    std::ostringstream out;
    // The result is 1 for two faulty tables, so it marks failure and is not a count.
    EXPECT_EQ(checkGameData(folder.path(), out), 1);
    EXPECT_NE(out.str().find("enemies.json: id 5: elemental: \"Ice\" is not a member of ElementType"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("gems.json: index 0: nameGem: missing field"), std::string::npos) << out.str();
}

// These facts are beyond what load demands: a folder of empty tables loads, but the check still
// asks for certain heroes, stages and levels.
TEST(AssetDataCheck, ReportsFactsTheGameReliesOn) {
    AssetDataTestFolder folder("facts");
    folder.write("heroes.json", list({withId(real("heroes.json"), 1)}));
    std::ostringstream out;
    EXPECT_EQ(checkGameData(folder.path(), out), 1);
    // The line break ends the number; without it, the line for a missing hero 10 would match "id
    // 1" too.
    EXPECT_EQ(out.str().find("no hero with id 1\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("no hero with id 2\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("no hero with id 20\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("no stages/6.json"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("no levels/1.json"), std::string::npos) << out.str();
}

namespace {
// Reads the file byte for byte from the source tree, so the tests do not depend on the working
// directory. A file that cannot be opened gives an empty text and no error here.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(KELDO_SOURCE_DIR) + "/tests/game/AssetData/fixtures/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

TEST(AssetDataCheck, ReportsEveryFaultOfAFile) {
    AssetDataTestFolder folder("every");
    folder.writeText("gems.json", fixture("gems-every-fault.json"));
    std::ostringstream out;
    EXPECT_EQ(checkGameData(folder.path(), out), 1);
    // Records 0 and 1 have two faults each, and all four must be listed: reading goes on after a
    // fault, both within a record and with the next one.
    for (const char* line : {"gems.json: index 0: grade: \"Shiny\" is not a member of Grade",
                             "gems.json: index 0: colour: unknown field", "gems.json: index 1: icon: expected a text",
                             "gems.json: index 1: nameGem: missing field"})
        EXPECT_NE(out.str().find(line), std::string::npos) << line << "\n" << out.str();
    EXPECT_EQ(out.str().find("index 2"), std::string::npos) << "the sound record adds nothing";
}

TEST(AssetDataCheck, ANumberNoTypeHoldsIsAFaultNamingItsPlace) {
    AssetDataTestFolder folder("overflow");
    folder.writeText("relics.json", fixture("relics-number-out-of-range.json"));
    std::ostringstream out;
    EXPECT_EQ(checkGameData(folder.path(), out), 1);
    EXPECT_NE(out.str().find("relics.json: index 1: listBuffFormation[0].buffValue.value: number out of range"),
              std::string::npos)
        << out.str();

    DataJson record = real("relics.json");
    // 1e300 fits a double, whose limit is about 1.8e308, but not a float with about 3.4e38. The
    // value parses as JSON and is refused only when it is stored in the field.
    record["listBuffFormation"][0]["buffValue"]["value"] = 1e300;
    folder.write("relics.json", list({record}));
    std::vector<DataError> errors;
    DataLoader(folder.path()).loadCollecting(errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].field(), "listBuffFormation[0].buffValue.value") << "beyond a float";
    EXPECT_EQ(errors[0].problem(), "number out of range");
}

TEST(AssetDataCheck, FaultsOfOneFileAreListedUpToACap) {
    AssetDataTestFolder folder("cap");
    DataJson gems = DataJson::array();
    // Each record has one fault, a number where icon needs a text, which makes 60 in all.
    for (int i = 0; i < 60; ++i) gems.push_back(DataJson{{"grade", "Common"}, {"icon", 1}, {"nameGem", "x"}});
    folder.write("gems.json", gems);
    std::vector<DataError> errors;
    DataLoader(folder.path()).loadCollecting(errors);
    // 50 faults are listed and one closing entry counts the rest: 60 - 50 = 10.
    ASSERT_EQ(errors.size(), 51u);
    EXPECT_EQ(errors.back().problem(), "10 more faults not listed");
    EXPECT_THROW(DataLoader(folder.path()).load(), DataError) << "loading still stops at the first";
}

// The start checks the folder's rules on the tables as the loader parses them instead of reading
// the folder again: the faults must be those of the folder's own check, in its order, both for the
// tables the loader read and for the files it did not.
TEST(AssetDataCheck, RulesCheckedWhileLoadingAreThoseOfTheFolderCheck) {
    AssetDataTestFolder folder("rules-while-loading");
    DataJson hero = withId(real("heroes.json"), 1);
    // One character over the limit is enough for a fault; the loader's own field checks are not
    // what is tested here.
    hero["displayName"] = std::string(kMaxDataTextLength + 1, 'x');
    folder.write("heroes.json", list({hero}));
    // No table of the loader has this name, so the fault, id 3 used twice, has to come from the
    // files the loader did not read.
    folder.write("zzNotes.json", list({withId(DataJson::object(), 3), withId(DataJson::object(), 3)}));

    const std::vector<DataError> alone = checkDataRules(folder.path());
    std::vector<DataError> loadFaults;
    // Must exist before the load, since it takes the tables while they are parsed. It is not
    // passed to the loader, so the order of these statements is what connects them; finish then
    // adds the remaining files.
    DataRulesCheck rules;
    DataLoader(folder.path()).loadCollecting(loadFaults);
    const std::vector<DataError> shared = rules.finish(folder.path());

    std::vector<std::string> aloneText, sharedText;
    for (const auto& f : alone) aloneText.emplace_back(f.what());
    for (const auto& f : shared) sharedText.emplace_back(f.what());
    // Compares whole lists, so a missing, repeated or reordered fault fails as well.
    EXPECT_EQ(sharedText, aloneText);
    const auto has = [&](const std::string& part) {
        for (const auto& line : sharedText)
            if (line.find(part) != std::string::npos) return true;
        return false;
    };
    // Two empty lists would also be equal, so these lines make sure that both kinds of fault were
    // found.
    EXPECT_TRUE(has("heroes.json: id 1: displayName: a text of")) << ::testing::PrintToString(sharedText);
    EXPECT_TRUE(has("zzNotes.json")) << ::testing::PrintToString(sharedText);
}
