/*
 * Checks how picks, formations and spare cards are kept in the preference store and read back. The
 * fixture opens an in-memory store before each test and hands out cards by id; a second object
 * started on the same keys then stands for a later session. A formation moves between a list of
 * card pointers, where null is an empty slot, and a stored int array, where 0 plays that part.
 */
#include <gtest/gtest.h>

#include "AssetData/IdAsset.h"
#include "Helper/CurrentPick.h"
#include "Helper/FormationSlots.h"
#include "Helper/LevelStore.h"
#include "Helper/ReservedCards.h"
#include "ZorvFoundation/Utility/PrefsArrays.h"
#include "engine/store/PreferenceStore.h"

#include <numeric>
#include <vector>

using namespace Keldo;
using Engine::PreferenceStore;

namespace {

struct Card : IdAsset {};
struct CardOwner {};
struct OtherOwner {};

// Gives 1 to last in order. last must not be negative, as it becomes the vector's size.
std::vector<int> range1(int last) {
    std::vector<int> ids(std::size_t(last), 0);
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

class HelperFormationSlots : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenceStore::openInMemory();
        for (int id = 1; id <= 25; ++id) cards_[std::size_t(id)].id = id;
    }

    // Ids 1 to 25 have a card; any other id has none.
    Card* card(int id) { return id >= 1 && id <= 25 ? &cards_[std::size_t(id)] : nullptr; }

    // The lookup captures the fixture, so slots must not call it once the fixture is gone.
    void start(FormationSlots<CardOwner, Card>& slots, int formations = 3) {
        slots.init([this](int id) { return card(id); }, 6, formations, {PrefKey(PrefKeyFamily::HeroHelper)});
    }

    std::vector<int> ids(const std::vector<Card*>& list) const {
        std::vector<int> out;
        for (const Card* c : list) out.push_back(c != nullptr ? c->id : 0);
        return out;
    }

    // One element more than there are cards, so that an id is its own index. Formations hold
    // pointers into this vector, so it must not be resized during a test.
    std::vector<Card> cards_ = std::vector<Card>(26);
};

} // namespace

TEST_F(HelperFormationSlots, CurrentPickStoresOnlyChanges) {
    CurrentPick<CardOwner> pick;
    EXPECT_EQ(pick.pickedId, 0);
    int calls = 0;
    // init takes the default 4 without storing it or calling back; the key appears once a
    // different id is set.
    pick.init(4, [&] { ++calls; }, {PrefKey(PrefKeyFamily::StageHelper)});
    EXPECT_EQ(pick.pickedId, 4);
    EXPECT_FALSE(PreferenceStore::hasKey(pick.mPrefKey.key));

    pick.setId(4);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(PreferenceStore::hasKey(pick.mPrefKey.key));

    pick.setId(9);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(pick.isPickedUp(9));
    // Same owner and key family, so it finds the stored 9 and ignores its own default of 4.
    CurrentPick<CardOwner> again;
    again.init(4, nullptr, {PrefKey(PrefKeyFamily::StageHelper)});
    EXPECT_EQ(again.pickedId, 9);
    again.setId(1); // no call-back set
    EXPECT_EQ(PreferenceStore::getInt(pick.mPrefKey.key), 1);
}

TEST_F(HelperFormationSlots, DefaultsAreStoredWholeOnceButPartiesTakeSixSlots) {
    FormationSlots<CardOwner, Card> slots;
    start(slots);
    EXPECT_EQ(slots.id(), 1);
    EXPECT_TRUE(slots.listCurrentAsset.empty());

    ASSERT_TRUE(slots.setupDefault(range1(20)));
    // All 20 ids go into each formation's array. The limit of 6 applies to listSlottedAsset and to
    // adding, so card 21 finds no place.
    for (int f = 1; f <= 3; ++f) EXPECT_EQ(PrefsArrays::GetIntArray(slots.formationArrayKey(f)), range1(20)) << f;
    EXPECT_EQ(ids(slots.listCurrentAsset), range1(20));
    EXPECT_EQ(ids(slots.listSlottedAsset()), range1(6));
    EXPECT_EQ(slots.addToEmptySlot(card(21)), -1);
    EXPECT_EQ(slots.listCurrentAsset.size(), 20u);

    // Written straight to the store, past the slots object. A second setupDefault must leave it
    // alone, and switching to formation 2 must pick it up.
    PrefsArrays::SetIntArray(slots.formationArrayKey(2), {7});
    EXPECT_FALSE(slots.setupDefault(range1(20)));
    EXPECT_EQ(PrefsArrays::GetIntArray(slots.formationArrayKey(2)), std::vector<int>{7});

    slots.setFormationId(2);
    EXPECT_EQ(ids(slots.listSlottedAsset()), std::vector<int>{7});
}

TEST_F(HelperFormationSlots, EmptySlotsKeepTheirPlace) {
    FormationSlots<CardOwner, Card> slots;
    start(slots);
    // Id 99 has no card, so its place is kept as 0 and the ids after it do not move up.
    slots.setupDefault({1, 2, 99, 4, 5, 6});
    EXPECT_EQ(PrefsArrays::GetIntArray(slots.formationArrayKey(1)), (std::vector<int>{1, 2, 0, 4, 5, 6}));

    // An int names a slot counted from 0, a pointer names the card: slot 1 holds card 2. Slot 17
    // and the unplaced card 20 change nothing.
    slots.remove(1);
    slots.remove(card(6));
    slots.remove(17);
    slots.remove(card(20));
    EXPECT_EQ(PrefsArrays::GetIntArray(slots.formationArrayKey(1)), (std::vector<int>{1, 0, 0, 4, 5, 0}));

    FormationSlots<CardOwner, Card> reloaded;
    start(reloaded);
    EXPECT_EQ(ids(reloaded.listCurrentAsset), (std::vector<int>{1, 0, 0, 4, 5, 0}));
    EXPECT_FALSE(reloaded.isPickedUp(card(2)));
    EXPECT_TRUE(reloaded.isPickedUp(card(4)));

    // The first gap is filled first and the slot used is returned: 1, 2, then 5. A full party
    // gives -1.
    EXPECT_EQ(reloaded.addToEmptySlot(card(9)), 1);
    EXPECT_EQ(reloaded.addToEmptySlot(card(10)), 2);
    EXPECT_EQ(reloaded.addToEmptySlot(card(11)), 5);
    EXPECT_EQ(reloaded.addToEmptySlot(card(12)), -1);
    EXPECT_EQ(PrefsArrays::GetIntArray(reloaded.formationArrayKey(1)), (std::vector<int>{1, 9, 10, 4, 5, 11}));
}

TEST_F(HelperFormationSlots, AddAppendsUpToTheSlotCount) {
    FormationSlots<CardOwner, Card> slots;
    start(slots, 1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(slots.addToEmptySlot(card(i + 1)), i);
    EXPECT_EQ(slots.addToEmptySlot(card(7)), -1);
    EXPECT_EQ(PrefsArrays::GetIntArray(slots.formationArrayKey(1)), range1(6));
}

TEST_F(HelperFormationSlots, ReplaceSwapsAnAssetAlreadyPlaced) {
    FormationSlots<CardOwner, Card> slots;
    start(slots);
    slots.save({card(1), card(2), card(3)});
    // Card 2 already sits in slot 1, so card 1 moves there and neither card is doubled or lost.
    slots.replace(0, card(2));
    EXPECT_EQ(ids(slots.listCurrentAsset), (std::vector<int>{2, 1, 3}));
    slots.replace(card(3), card(8));
    EXPECT_EQ(ids(slots.listCurrentAsset), (std::vector<int>{2, 1, 8}));
    EXPECT_EQ(PrefsArrays::GetIntArray(slots.formationArrayKey(1)), (std::vector<int>{2, 1, 8}));

    // Saving to a formation other than the current one leaves the list in memory as it is; it
    // changes on the switch.
    slots.save({card(5)}, 3);
    EXPECT_EQ(ids(slots.listCurrentAsset), (std::vector<int>{2, 1, 8}));
    slots.setFormationId(3);
    EXPECT_EQ(ids(slots.listCurrentAsset), std::vector<int>{5});

    FormationSlots<CardOwner, Card> reloaded;
    start(reloaded);
    EXPECT_EQ(reloaded.id(), 3);
    EXPECT_EQ(ids(reloaded.listCurrentAsset), std::vector<int>{5});
}

TEST_F(HelperFormationSlots, OwnersDoNotShareKeys) {
    FormationSlots<CardOwner, Card> heroes;
    start(heroes);
    FormationSlots<OtherOwner, Card> relics;
    relics.init([this](int id) { return card(id); }, 6, 1, {PrefKey(PrefKeyFamily::RelicHelper)});
    heroes.setupDefault({1, 2});
    EXPECT_TRUE(relics.setupDefault({3}));
    EXPECT_EQ(ids(heroes.listCurrentAsset), (std::vector<int>{1, 2}));
    EXPECT_EQ(ids(relics.listCurrentAsset), std::vector<int>{3});
    EXPECT_NE(heroes.formationKey, relics.formationKey);
}

TEST_F(HelperFormationSlots, FirstReservedCardOwnsTheId) {
    LevelStore levels;
    levels.init({}, 25, {PrefKey(PrefKeyFamily::HeroHelper)});
    ReservedCards<CardOwner> spare;
    spare.init(&levels, {});

    // One of the three cards goes into giving id 3 its level 1, and the other 2 are spare. A
    // single card for id 4 leaves nothing over, so no entry is written.
    spare.updateReservedCard(3, 3);
    EXPECT_EQ(levels.getLevel(3, 0), 1);
    EXPECT_EQ(spare.getReservedCards(3), 2);

    spare.updateReservedCard(4, 1);
    EXPECT_EQ(levels.getLevel(4, 0), 1);
    EXPECT_EQ(spare.getReservedCards(4), 0);
    EXPECT_FALSE(PreferenceStore::hasKey(spare.entryKey(4)));

    // Id 3 now has a level, so the full amount goes to the spares: 2 + 5 - 4 = 3.
    spare.updateReservedCard(3, 5);
    spare.updateReservedCard(3, -4);
    EXPECT_EQ(spare.getReservedCards(3), 3);
    EXPECT_EQ(levels.getLevel(3, 0), 1);

    ReservedCards<OtherOwner> relicSpare;
    relicSpare.init(&levels, {PrefKey(PrefKeyFamily::RelicHelper)});
    EXPECT_EQ(relicSpare.getReservedCards(3), 0);
}
