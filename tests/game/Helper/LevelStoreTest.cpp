/*
 * Checks how preference keys are put together and how LevelStore keeps one level per id under such
 * a key. A key begins with a family name, init adds a separator and the owner's suffixes, and
 * LevelStore derives an entry key per id from the result. Owning an id means having a stored level
 * above 0, so levels, ownership and first-run defaults all rest on the same entries. The store
 * cases run on an in-memory preference store and create several LevelStore objects with equal keys
 * to show that the data lives there and not in the object.
 */
#include <gtest/gtest.h>

#include "Helper/LevelStore.h"
#include "Helper/PrefKey.h"
#include "engine/store/KeyValueDatabase.h"
#include "engine/store/PreferenceStore.h"

#include <limits>

using namespace Keldo;
using Engine::PreferenceStore;

namespace {
// Reduces keys to their text so that lists of them can be compared and printed by the test
// framework.
std::vector<std::string> keysOf(const std::vector<PrefKey>& keys) {
    std::vector<std::string> out;
    for (const PrefKey& k : keys) out.push_back(k.key);
    return out;
}
// Taken from PrefKey so the expected texts follow the separator in use instead of repeating it.
const std::string sep = PrefKey::kSeparator;
} // namespace

TEST(HelperPrefKey, FamilyNamesAreTheStoredText) {
    // These names become part of the keys under which progress is saved, so changing one would
    // leave existing entries unreachable. The numbers are pinned too: the table runs from None = 0
    // to StageHelper = 13 without gaps, and a new family in the middle would break the count.
    const std::pair<PrefKeyFamily, const char*> names[] = {
        {PrefKeyFamily::None, "None"},
        {PrefKeyFamily::CurrentPick, "CurrentPick"},
        {PrefKeyFamily::LevelHelper, "LevelHelper"},
        {PrefKeyFamily::ReservedCard, "ReservedCard"},
        {PrefKeyFamily::ResourceHelper, "ResourceHelper"},
        {PrefKeyFamily::HeroHelper, "HeroHelper"},
        {PrefKeyFamily::FormationHelper, "FormationHelper"},
        {PrefKeyFamily::RelicHelper, "RelicHelper"},
        {PrefKeyFamily::TowerHelper, "TowerHelper"},
        {PrefKeyFamily::DungeonClearedWave, "DungeonClearedWave"},
        {PrefKeyFamily::DifficultyClearedWave, "DifficultyClearedWave"},
        {PrefKeyFamily::HeroSkin, "HeroSkin"},
        {PrefKeyFamily::EquipmentHelper, "EquipmentHelper"},
        {PrefKeyFamily::StageHelper, "StageHelper"},
    };
    int value = 0;
    for (const auto& [family, name] : names) {
        EXPECT_EQ(static_cast<int>(family), value++) << name;
        EXPECT_EQ(PrefKey(family).ToString(), name);
    }
}

TEST(HelperPrefKey, InitJoinsSuffixesAfterOneSeparator) {
    // With an empty separator the comparisons below would still match and prove nothing about it,
    // so that is ruled out first.
    ASSERT_FALSE(sep.empty());
    PrefKey bare(PrefKeyFamily::LevelHelper);
    // The separator is added even when there are no suffixes.
    bare.init({});
    EXPECT_EQ(bare.key, "LevelHelper" + sep);

    PrefKey pick(PrefKeyFamily::CurrentPick);
    // One separator follows the family name; the suffixes after it are joined directly. Their
    // order therefore matters, and nothing in the text marks where one ends.
    pick.init({PrefKey(PrefKeyFamily::HeroHelper), PrefKey(PrefKeyFamily::FormationHelper)});
    EXPECT_EQ(pick.key, "CurrentPick" + sep + "HeroHelperFormationHelper");

    PrefKey counter(PrefKeyFamily::ResourceHelper);
    counter.init({PrefKey(std::string("Gold"))});
    EXPECT_EQ(counter.ToString(), "ResourceHelper" + sep + "Gold");
}

TEST(HelperPrefKey, AddToAppendsThisKeyToACopy) {
    PrefKey formation(PrefKeyFamily::FormationHelper);
    // The key puts itself at the end of the list, after its owner's keys. The list passed in stays
    // unchanged, so one owner list can be reused for several helpers.
    EXPECT_EQ(keysOf(formation.addTo({})), std::vector<std::string>{"FormationHelper"});
    const std::vector<PrefKey> owner{PrefKey(PrefKeyFamily::HeroHelper)};
    EXPECT_EQ(keysOf(formation.addTo(owner)), (std::vector<std::string>{"HeroHelper", "FormationHelper"}));
    EXPECT_EQ(keysOf(owner), std::vector<std::string>{"HeroHelper"});
}

// Opens a new in-memory store before each case and again after it, so no entry written here
// reaches the next test.
class HelperLevelStore : public ::testing::Test {
protected:
    void SetUp() override { PreferenceStore::openInMemory(); }
    void TearDown() override { PreferenceStore::openInMemory(); }
};

TEST_F(HelperLevelStore, DefaultsAreGrantedOnTheFirstRunOnly) {
    LevelStore heroes;
    heroes.init({101, 102, 103}, 25, {PrefKey(PrefKeyFamily::HeroHelper)});
    EXPECT_EQ(heroes.mPrefKey.key, "LevelHelper" + sep + "HeroHelper");
    // The fallback of -1 could not be confused with a granted level, so reading 1 shows that an
    // entry was really written.
    for (int id : {101, 102, 103}) EXPECT_EQ(heroes.getLevel(id, -1), 1);
    EXPECT_FALSE(PreferenceStore::database().hasPendingWrites()) << "every set is saved";

    heroes.upgrade(101);
    // Removes a default hero that is not first in the list. The next init looks at 101, finds it
    // owned and grants nothing, so 103 stays missing and 101 keeps its level 2.
    PreferenceStore::deleteKey(heroes.entryKey(103));
    LevelStore again;
    again.init({101, 102, 103}, 25, {PrefKey(PrefKeyFamily::HeroHelper)});
    EXPECT_EQ(again.getLevel(101, 0), 2);
    EXPECT_FALSE(again.isOwned(103)) << "only the first default id is tested";

    // A level of 0 in the first default id makes the store look like a first run again, so the
    // defaults passed to this init are granted afresh, including the deleted 103.
    PreferenceStore::setInt(again.entryKey(101), 0);
    LevelStore third;
    third.init({101, 103}, 25, {PrefKey(PrefKeyFamily::HeroHelper)});
    EXPECT_EQ(third.getLevel(101, 0), 1) << "a stored level of 0 is not owned";
    EXPECT_TRUE(third.isOwned(103));

    LevelStore none;
    // With no defaults there is no first id to test, and init must cope with the empty list.
    none.init({}, 20, {PrefKey(PrefKeyFamily::EquipmentHelper)});
    EXPECT_FALSE(PreferenceStore::database().hasPendingWrites());
}

// A store set up again (the game started again without a new process) reads the same entries.
TEST_F(HelperLevelStore, SetUpAgainKeepsItsKeyAndLevels) {
    LevelStore heroes;
    heroes.init({101}, 25, {PrefKey(PrefKeyFamily::HeroHelper)});
    heroes.upgrade(101);
    // The second init on the same object has to build the key from the family name again. If it
    // appended to the finished key, the store would look under a different entry and the level 2
    // would seem lost.
    heroes.init({101}, 25, {PrefKey(PrefKeyFamily::HeroHelper)});
    EXPECT_EQ(heroes.mPrefKey.key, "LevelHelper" + sep + "HeroHelper");
    EXPECT_EQ(heroes.getLevel(101, 0), 2);
}

TEST_F(HelperLevelStore, LevelsOwnershipAndTheCap) {
    LevelStore relics;
    relics.init({}, 20, {PrefKey(PrefKeyFamily::RelicHelper)});
    EXPECT_FALSE(relics.isOwned(5));
    // The second argument is what to return when the id has no entry; it is not stored.
    EXPECT_EQ(relics.getLevel(5, 3), 3);
    relics.setOwned(5);
    EXPECT_TRUE(relics.isOwned(5));
    relics.setLevel(5, 7);
    relics.setOwned(5);
    EXPECT_EQ(relics.getLevel(5, 0), 1) << "setOwned sets level 1 whatever the level";

    // Reaching the cap is only reported. upgrade still goes from 20 to 21, so callers have to ask
    // isReachedMaxLevel before they upgrade.
    relics.setLevel(5, 20);
    EXPECT_TRUE(relics.isReachedMaxLevel(5));
    relics.upgrade(5);
    EXPECT_EQ(relics.getLevel(5, 0), 21) << "the cap is the caller's guard";
    EXPECT_FALSE(relics.isReachedMaxLevel(6));

    // Writes the entry behind the store's back; a cached level inside the object would miss it.
    PreferenceStore::setInt(relics.entryKey(9), 4);
    EXPECT_EQ(relics.getLevel(9, 0), 4) << "levels are read from the store every time";

    LevelStore waves;
    waves.init({}, std::numeric_limits<int>::max(), {PrefKey(PrefKeyFamily::DungeonClearedWave)});
    // At the largest int, adding one would be signed overflow, which is undefined in C++. The
    // level has to stay where it is.
    waves.setLevel(1, std::numeric_limits<int>::max());
    waves.upgrade(1);
    EXPECT_EQ(waves.getLevel(1, 0), std::numeric_limits<int>::max());
}

TEST_F(HelperLevelStore, StoresNeverShareEntries) {
    LevelStore heroes, equipment, skins, lookalike;
    heroes.init({}, 25, {PrefKey(PrefKeyFamily::HeroHelper)});
    equipment.init({}, 20, {PrefKey(PrefKeyFamily::EquipmentHelper)});
    // Chosen so that plain joining would clash: "HeroHelper" with id 12 and "HeroHelper1" with id
    // 2 would both end in "HeroHelper12". The entry key has to keep the id apart from the name.
    lookalike.init({}, 25, {PrefKey(std::string("HeroHelper1"))});
    heroes.setLevel(12, 3);
    equipment.setLevel(12, 9);
    // This store never had init called and still works under the bare family key, separate from
    // the others.
    skins.setLevel(12, 1);
    lookalike.setLevel(2, 5);
    EXPECT_EQ(heroes.getLevel(12, 0), 3);
    EXPECT_EQ(equipment.getLevel(12, 0), 9);
    EXPECT_EQ(skins.getLevel(12, 0), 1);
    EXPECT_EQ(heroes.getLevel(2, 0), 0);
    EXPECT_EQ(lookalike.getLevel(12, 0), 0);
    EXPECT_NE(heroes.entryKey(12), lookalike.entryKey(2));

    EXPECT_EQ(skins.mPrefKey.key, "LevelHelper") << "a store never given init keeps the bare key";
    EXPECT_EQ(skins.maxLevel, 0);
    // Its cap is still 0, so the stored level 1 already counts as the maximum.
    EXPECT_TRUE(skins.isReachedMaxLevel(12));

    // Marks the id through the interface, as code that cares about ownership but not levels would.
    IOwnedLookup& lookup = equipment;
    lookup.setOwned(40);
    EXPECT_TRUE(lookup.isOwned(40));
}
