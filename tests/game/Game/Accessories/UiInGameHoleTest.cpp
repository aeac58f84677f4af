/*
 * Checks how a row of bonus card slots fills, refuses and gives back cards. Purchases arrive
 * through a static event that the row listens to while active, and the completion callback must
 * run whether or not the card found a place. Slots hold pointers to assets, so the expectations
 * compare addresses and not card contents.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AssetData/BonusCardAsset.h"
#include "Game/Accessories/UiInGameHole.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using Engine::Testing::TestWorld;

namespace {

BonusCardAsset card(int id, BonusCardId kind) {
    BonusCardAsset a;
    a.id = id;
    a.cardId = kind;
    return a;
}

// A row of three slots, no canvas: a full row finds no organise popup to open.
class BonusCardSlots : public ::testing::Test {
protected:
    BonusCardSlots() {
        hole = world.create("Hole")->addComponent<UiInGameHole>();
        for (int i = 0; i < 3; ++i)
            hole->listHoleItem.push_back(Engine::Ref<IlvHoleItem>(world.create("Slot")->addComponent<IlvHoleItem>()));
        world.step();
    }
    // Fills slots from the left, and a null leaves that slot empty. The list must not be longer
    // than the row, since the index isn't checked.
    void hold(std::vector<BonusCardAsset*> cards) {
        for (size_t i = 0; i < cards.size(); ++i) hole->listHoleItem[i]->setData(cards[i]);
    }
    std::vector<const BonusCardAsset*> held() const {
        std::vector<const BonusCardAsset*> out;
        for (const auto& slot : hole->listHoleItem) out.push_back(slot->bonusCardAsset());
        return out;
    }

    TestWorld world;
    UiInGameHole* hole = nullptr;
    // Two separate assets with equal id and kind, which differ only by address.
    BonusCardAsset gold = card(10, BonusCardId::Gold), gold2 = card(10, BonusCardId::Gold);
    BonusCardAsset healing = card(7, BonusCardId::Healing), revival = card(8, BonusCardId::Revival);
};

TEST_F(BonusCardSlots, ANewCardTakesTheFirstFreeSlotAndCompletes) {
    hold({&gold, nullptr, &healing});
    EXPECT_FALSE(hole->hasFullItem());
    int completed = 0;
    // The middle slot is the first free one, so the card goes there and not to the end of the row.
    // The callback has run by the time trigger returns.
    OnPurchaseBonusCard::trigger(&revival, [&] { ++completed; }, false);
    EXPECT_EQ(held(), (std::vector<const BonusCardAsset*>{&gold, &revival, &healing}));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(hole->hasFullItem());
    EXPECT_TRUE(hole->hasBonusCard(BonusCardId::Revival));
    EXPECT_FALSE(hole->hasBonusCard(BonusCardId::Discount));
}

TEST_F(BonusCardSlots, AFullRowReplacesNothingAndStillCompletes) {
    hold({&gold, &revival, &healing});
    int completed = 0;
    BonusCardAsset discount = card(9, BonusCardId::Discount);
    OnPurchaseBonusCard::trigger(&discount, [&] { ++completed; }, false);
    EXPECT_EQ(held(), (std::vector<const BonusCardAsset*>{&gold, &revival, &healing}));
    EXPECT_EQ(completed, 1) << "with no popup to choose in, the new card is the one dropped";
    // The direct call reports a full row with false and changes nothing, just like the event.
    EXPECT_FALSE(hole->spawnBonusCard(&discount));
    EXPECT_EQ(held(), (std::vector<const BonusCardAsset*>{&gold, &revival, &healing}));
}

// Matching goes by pointer, not by id. With gold, gold2, gold in the row, removing gold empties
// slot 0 and leaves both gold2 and the second gold in place. A card not held, or null, returns
// null and changes nothing.
TEST_F(BonusCardSlots, RemovingGivesBackTheFirstSlotOfThatVeryAssetOnly) {
    hold({&gold, &gold2, &gold});
    EXPECT_EQ(hole->removeILv(&healing), nullptr) << "a card not held";
    EXPECT_EQ(hole->removeILv(nullptr), nullptr);
    EXPECT_EQ(held(), (std::vector<const BonusCardAsset*>{&gold, &gold2, &gold}));
    EXPECT_EQ(hole->removeILv(&gold), hole->listHoleItem[0].get());
    EXPECT_EQ(held(), (std::vector<const BonusCardAsset*>{nullptr, &gold2, &gold}));
    // The freed slot is at once the first empty one again.
    EXPECT_EQ(hole->getEmptyHole(), hole->listHoleItem[0].get());
}

TEST_F(BonusCardSlots, ADisabledRowHearsNoPurchase) {
    // Only the row is switched off. The slots are separate objects and stay active, so it is the
    // row that must ignore the event.
    hole->gameObject()->setActive(false);
    OnPurchaseBonusCard::trigger(&gold, {}, false);
    EXPECT_EQ(held(), (std::vector<const BonusCardAsset*>{nullptr, nullptr, nullptr}));
}

} // namespace
