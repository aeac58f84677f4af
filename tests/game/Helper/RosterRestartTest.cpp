/*
 * Checks that hero, equipment and talent progress survives a restart. The test writes through the
 * helpers, takes a snapshot with readState, closes and reopens the same database file, starts the
 * helpers again and compares a second snapshot. The store must be open before the helpers start,
 * because they load their state from it.
 */
#include <gtest/gtest.h>

#include "tests/game/Helper/RosterTestSupport.h"

#include "Helper/EquipmentForge.h"
#include "Helper/HeroRoster.h"
#include "Helper/TalentTree.h"
#include "engine/store/PreferenceStore.h"

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

using namespace Keldo;
using Engine::PreferenceStore;
using Keldo::Testing::startEquipmentForge;
using Keldo::Testing::startHeroRoster;

namespace {

// Everything the roster, the forge and the talent tree answer for the heroes of the registry.
std::map<std::string, int> readState() {
    // One flat map with readable keys, so that a failed comparison names the hero, slot or stone
    // that differs.
    std::map<std::string, int> state;
    for (int id = 1; id <= 24; ++id) {
        const std::string hero = "hero" + std::to_string(id) + ".";
        state[hero + "level"] = HeroRoster::heroLevelStore().getLevel(id, 0);
        state[hero + "spare"] = HeroRoster::reservedCards().getReservedCards(id);
        state[hero + "unused"] = HeroRoster::getUnusedCardCount(id);
        state[hero + "pickedSkin"] = HeroRoster::getPickedUpSkin(id);
        for (int skin = 0; skin <= 9; ++skin) state[hero + "skin" + std::to_string(skin)] = HeroRoster::isSkinUnlocked(id, skin);
        for (StatType stat : {StatType::Atk, StatType::Def, StatType::Hp})
            state[hero + "equip" + std::to_string(int(stat))] = EquipmentForge::getLevel(id, stat);
    }
    for (int level : {5, 10, 15}) state["heroTalent" + std::to_string(level)] = HeroRoster::isHeroTalentUnlocked(level);
    for (int talent = 1; talent <= 5; ++talent) state["talent" + std::to_string(talent)] = TalentTree::isTalentUnlocked(talent);
    for (int p = 0; p <= 5; ++p) state["stones" + std::to_string(p)] = EquipmentForge::getReserveStone(Profession(p));
    state["advancementStones"] = EquipmentForge::getReserveStone();

    FormationSlots<HeroRoster, HeroAsset>& formation = HeroRoster::heroFormation();
    state["formationId"] = formation.id();
    // Reading a formation means selecting it, which changes shared state. The selection is
    // remembered here and put back after the loop, so taking a snapshot leaves the chosen
    // formation as it was.
    const int current = formation.id();
    for (int f = 1; f <= HeroRoster::kFormationCount; ++f) {
        formation.setFormationId(f);
        const std::string key = "formation" + std::to_string(f) + ".";
        for (std::size_t slot = 0; slot < formation.listCurrentAsset.size(); ++slot) {
            const HeroAsset* hero = formation.listCurrentAsset[slot];
            // An empty slot is recorded as 0; the size is stored as well, so a missing slot
            // differs from an empty one.
            state[key + std::to_string(slot)] = hero != nullptr ? hero->id : 0;
        }
        state[key + "size"] = int(formation.listCurrentAsset.size());
    }
    formation.setFormationId(current);
    return state;
}

class HelperRosterRestart : public Keldo::Testing::RosterRegistryTest {
protected:
    void SetUp() override {
        RosterRegistryTest::SetUp();
        // The process id keeps test runs at the same time from sharing one database file.
        path_ = (std::filesystem::temp_directory_path() / ("keldo-hero-restart-" + std::to_string(::getpid()) + ".db")).string();
        // Clears what an aborted run with the same id may have left, so the test starts from an
        // empty store.
        removeFiles();
        PreferenceStore::open(path_);
    }
    void TearDown() override {
        // The store lets go of the file before it is deleted, and the base class is torn down
        // last, in reverse order of SetUp.
        PreferenceStore::close();
        removeFiles();
        RosterRegistryTest::TearDown();
    }
    void removeFiles() {
        // The database may leave companion files beside the main one. Removing a file that does
        // not exist is not an error.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path_ + suffix);
    }
    std::string path_;
};

} // namespace

TEST_F(HelperRosterRestart, FreshHelpersReadBackWhatWasWritten) {
    startHeroRoster();
    startEquipmentForge();

    HeroRoster::heroLevelStore().upgrade(3);
    HeroRoster::heroLevelStore().setLevel(20, 25);
    HeroRoster::reservedCards().updateReservedCard(22, 4);
    HeroRoster::reservedCards().updateReservedCard(3, 9);
    HeroRoster::updateUnusedCard(4, 6);
    HeroRoster::setSkinUnlocked(5, 2);
    HeroRoster::setPickedUpSkin(5, 2);
    HeroRoster::setHeroTalentUnlock(10);
    TalentTree::setTalentUnlocked(2);
    EquipmentForge::setLevel(3, StatType::Def, 7);
    EquipmentForge::increasingLevel(20, StatType::Hp, 4);
    EquipmentForge::updateReserveStone(Profession::Luminar, 11);
    EquipmentForge::updateReserveStone(6);

    FormationSlots<HeroRoster, HeroAsset>& formation = HeroRoster::heroFormation();
    formation.setFormationId(2);
    formation.remove(4);
    // Changes formation 2 by a removal, a hero from outside and a swap, so that an empty slot and
    // a new order must both be read back.
    formation.replace(0, HeroRoster::getHeroAsset(22));
    formation.replace(1, HeroRoster::getHeroAsset(3));
    const std::map<std::string, int> written = readState();
    // Confirms that the writes took effect; otherwise two equal but unchanged snapshots would
    // pass.
    ASSERT_EQ(written.at("formationId"), 2);
    ASSERT_EQ(written.at("formation2.0"), 22);
    ASSERT_EQ(written.at("formation2.1"), 3); // swapped with hero 2
    ASSERT_EQ(written.at("formation2.2"), 2);
    ASSERT_EQ(written.at("formation2.4"), 0);

    // Reopening alone is not enough: the helpers must start again to replace what they hold in
    // memory with what the file contains.
    PreferenceStore::close();
    PreferenceStore::open(path_);
    startHeroRoster();
    startEquipmentForge();

    EXPECT_EQ(readState(), written);
    // The owned list is not part of the snapshot, so its length is checked separately.
    EXPECT_EQ(HeroRoster::listHeroAssetOwned.size(), 21u);
}
