/*
 * Drives the inventory's card slots and bonus-card row directly and through run events, then
 * compares what every slot shows. The fixture's helpers turn the slots into lists of raw pointers,
 * so each expectation covers content and position in one comparison. Card tests place cards
 * through the inventory or straight into a slot and take them away by event. The purchase test
 * first marks a purchase as discounted and then raises the event that completes it, because that
 * order decides whether a bonus card is spent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "AssetData/BonusCardAsset.h"
#include "AssetData/MagicCardAsset.h"
#include "Game/Accessories/UiInGameHole.h"
#include "Game/Core/Inventory.h"
#include "Game/Core/RHero.h"
#include "Game/Core/RMagicCard.h"
#include "Popup/ILvMagicCardInventory.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/testing/TestWorld.h"

using namespace Keldo;
using Engine::Testing::TestWorld;

namespace {

// Three card slots and a bonus-card row of three; no run player, so no preview is spawned.
class InventorySlots : public ::testing::Test {
protected:
    InventorySlots() {
        inventory = world.create("Inventory")->addComponent<Inventory>();
        for (int i = 0; i < 3; ++i)
            inventory->listMagicCardInventory.push_back(
                Engine::Ref<ILvMagicCardInventory>(world.create("CardSlot")->addComponent<ILvMagicCardInventory>()));
        hole = world.create("Hole")->addComponent<UiInGameHole>();
        for (int i = 0; i < 3; ++i)
            hole->listHoleItem.push_back(Engine::Ref<IlvHoleItem>(world.create("Slot")->addComponent<IlvHoleItem>()));
        a.id = 1;
        b.id = 2;
        c.id = 3;
        // Both assets carry the same card id but are separate objects, so a pointer comparison can
        // tell which of two equal discounts was given up.
        discount.cardId = discount2.cardId = BonusCardId::Discount;
        goldCard.cardId = BonusCardId::Gold;
        world.step();
    }
    // One entry for each slot in slot order, with null for an empty slot. The pointers are
    // borrowed and own nothing.
    std::vector<const RMagicCard*> shown() const {
        std::vector<const RMagicCard*> out;
        for (const auto& slot : inventory->listMagicCardInventory) out.push_back(slot->card());
        return out;
    }
    std::vector<const BonusCardAsset*> bonus() const {
        std::vector<const BonusCardAsset*> out;
        for (const auto& slot : hole->listHoleItem) out.push_back(slot->bonusCardAsset());
        return out;
    }

    TestWorld world;
    Inventory* inventory = nullptr;
    UiInGameHole* hole = nullptr;
    MagicCardAsset a, b, c;
    BonusCardAsset discount, discount2, goldCard;
};

TEST_F(InventorySlots, ACopyGoesToTheSlotOfItsAssetAndRemovalSkipsEmptySlots) {
    auto cardA = std::make_shared<RMagicCard>(&a, 1);
    auto cardC = std::make_shared<RMagicCard>(&c, 1);
    EXPECT_EQ(inventory->updateUIMagicCardInventory(cardA), inventory->listMagicCardInventory[0].get());
    inventory->listMagicCardInventory[2]->setData(cardC);
    ASSERT_EQ(shown(), (std::vector<const RMagicCard*>{cardA.get(), nullptr, cardC.get()}));

    // Slot 1 is empty and comes before slot 2, so taking the first free slot would put this card
    // in the wrong place. The match on the asset has to win over the search for an empty slot.
    auto secondC = std::make_shared<RMagicCard>(&c, 2);
    EXPECT_EQ(inventory->updateUIMagicCardInventory(secondC), inventory->listMagicCardInventory[2].get())
        << "the held copy's slot, not the empty one";
    EXPECT_EQ(shown(), (std::vector<const RMagicCard*>{cardA.get(), nullptr, secondC.get()}));

    // A separate object from the card shown, so removal has to match by asset and not by the
    // address of the card. The search also passes the empty slot 1 on its way to slot 2.
    RMagicCard leaving(&c, 2);
    OnRemoveMagicCard::trigger(&leaving);
    EXPECT_EQ(shown(), (std::vector<const RMagicCard*>{cardA.get(), nullptr, nullptr}));
    RMagicCard neverShown(&b, 1);
    OnRemoveMagicCard::trigger(&neverShown);
    RHero heroWithoutPreview;
    OnRemoveHero::trigger(&heroWithoutPreview);
    EXPECT_EQ(shown(), (std::vector<const RMagicCard*>{cardA.get(), nullptr, nullptr})) << "no view, nothing to do";

    inventory->listMagicCardInventory[1]->setData(std::make_shared<RMagicCard>(&b, 1));
    EXPECT_EQ(inventory->updateUIMagicCardInventory(std::make_shared<RMagicCard>(&a, 2)),
              inventory->listMagicCardInventory[0].get());
    // Called without a card, this empties slot 0. Once slot 2 is filled again, slot 0 is the one
    // free place, so the next card of asset a must land there although no copy of it is shown.
    inventory->listMagicCardInventory[0]->setCardStarHolder();
    inventory->listMagicCardInventory[2]->setData(std::make_shared<RMagicCard>(&c, 1));
    EXPECT_EQ(inventory->updateUIMagicCardInventory(std::make_shared<RMagicCard>(&a, 1)),
              inventory->listMagicCardInventory[0].get());
    MagicCardAsset d;
    d.id = 4;
    EXPECT_EQ(inventory->updateUIMagicCardInventory(std::make_shared<RMagicCard>(&d, 1)), nullptr)
        << "a full set of slots places nothing";
}

// A paid purchase gives up the first Discount card held, whichever event reports the taking.
TEST_F(InventorySlots, APaidPurchaseGivesUpTheFirstDiscountCardOnly) {
    RHero hero;
    RMagicCard card(&a, 1);
    struct Row {
        const char* taken;
        std::function<void()> raise;
    };
    const Row rows[] = {{"hero", [&] { OnPurchaseHeroEvent::trigger(&hero); }},
                        {"card", [&] { OnPurchaseMagicCardEvent::trigger(&card); }}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.taken);
        // Each row starts from a full set of slots, since the row before it has used up the
        // discount in slot 1. Gold stands first to show that the search goes by card id and not by
        // position.
        hole->listHoleItem[0]->setData(&goldCard);
        hole->listHoleItem[1]->setData(&discount);
        hole->listHoleItem[2]->setData(&discount2);

        row.raise();
        EXPECT_EQ(bonus(), (std::vector<const BonusCardAsset*>{&goldCard, &discount, &discount2}))
            << "a free taking keeps the discount";

        // Marks the next taking as paid. The first raise after it uses the mark up, so the second
        // raise leaves discount2 in place, and the next row again starts with a free taking.
        inventory->onDiscountedPurchase();
        row.raise();
        EXPECT_EQ(bonus(), (std::vector<const BonusCardAsset*>{&goldCard, nullptr, &discount2}));
        row.raise();
        EXPECT_EQ(bonus(), (std::vector<const BonusCardAsset*>{&goldCard, nullptr, &discount2}))
            << "one discount per paid purchase";
    }
}

} // namespace
