/*
 * Checks the claim reward popup, which shows an amount and an icon without crediting anything, and
 * the purchase popup, which takes a price and credits an item. The fixture installs a registry and
 * starts the reward helpers, then opens the popups on the scene's canvas. Balances live in static
 * resource stores, so the cases set them or read them first and compare the difference after the
 * taps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Popup/PopupClaimReward.h"
#include "Popup/PopupPurchaseItem.h"
#include "ZorvFoundation/Ui/ButtonPrice.h"
#include "ZorvFoundation/Ui/ItemResource.h"
#include "tests/game/Popup/RewardPopupSupport.h"
#include "engine/ui/Text.h"

using namespace Keldo;
using namespace Keldo::Testing;
using Engine::Testing::TestWorld;

namespace {

class ClaimPopups : public ::testing::Test {
protected:
    void SetUp() override {
        PersistenceAsset::install(chestRegistry());
        startRewardHelpers();
    }
    void TearDown() override {
        // The list of owned heroes is static and outlives the test, so it is emptied here, before
        // the registry is taken away.
        HeroRoster::listHeroAssetOwned.clear();
        PersistenceAsset::install(nullptr);
    }

    // The scene is built from the world, so the world must be declared first; it is then also
    // destroyed last.
    TestWorld world{8};
    RewardPopupScene scene{world};
};

TEST_F(ClaimPopups, TheClaimPopupShowsTheIconOfItsKindAndOnlyItsButtonClosesIt) {
    // Names the icons that must be on for a kind. In-run gold has none of the three, so its row is
    // false throughout.
    struct Row {
        ClaimRewardType type;
        bool diamond, energy, ticket;
    };
    const std::vector<Row> rows = {{ClaimRewardType::Diamond, true, false, false},
                                   {ClaimRewardType::Energy, false, true, false},
                                   {ClaimRewardType::FreeAdTicket, false, false, true},
                                   {ClaimRewardType::IngameGold, false, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(enumName(row.type));
        // Read before the popup opens, so a credit on opening would show up as well as one made
        // later.
        const int64_t diamonds = ResourceDiamond::value();
        auto* popup = dynamic_cast<PopupClaimReward*>(showPopupClaimReward(*scene.canvas, row.type, 25));
        ASSERT_NE(popup, nullptr);
        world.steps(2);
        EXPECT_EQ(popup->textAmount->text(), "x25");
        EXPECT_EQ(popup->iconDiamond->activeSelf(), row.diamond);
        EXPECT_EQ(popup->iconEnergy->activeSelf(), row.energy);
        EXPECT_EQ(popup->iconFreeAdTicket->activeSelf(), row.ticket);
        EXPECT_EQ(ResourceDiamond::value(), diamonds) << "it credits nothing";
        world.pressBack();
        // Time for a close to run to its end, so a popup that was merely on its way out would be
        // noticed.
        world.advance(0.5);
        ASSERT_EQ(scene.shown<PopupClaimReward>(), popup) << "the back key leaves it open";
        scene.tapOn(popup, "buttonClaim");
        world.advance(0.5);
        EXPECT_EQ(scene.shown<PopupClaimReward>(), nullptr);
    }
    // Starts from Energy on purpose: the fresh gold popup in the loop showed no icon, while a
    // refill with gold changes the amount and keeps the energy icon that was on.
    auto* popup = dynamic_cast<PopupClaimReward*>(showPopupClaimReward(*scene.canvas, ClaimRewardType::Energy, 5));
    popup->setData(ClaimRewardType::IngameGold, 40);
    EXPECT_TRUE(popup->iconEnergy->activeSelf()) << "in-run gold leaves the icons as they were";
    EXPECT_EQ(popup->textAmount->text(), "x40");
}

TEST_F(ClaimPopups, ThePurchasePopupPaysThenCreditsAndStaysOpenWhenShort) {
    // The price is 30 diamonds. With 10 the purchase is refused and both balances stay; with 50 it
    // goes through, leaving 20 diamonds and 200 more gold.
    ResourceDiamond::setValue(10);
    const int64_t gold = ResourceCoin::value();
    auto* popup = dynamic_cast<PopupPurchaseItem*>(
        showPopupPurchaseItem(*scene.canvas, PackageItem(RewardType::Gold, 200, 0), PackagePricing(CurrencyType::Diamond, 30, "")));
    ASSERT_NE(popup, nullptr);
    world.steps(2);
    auto* icon = popup->itemResourceContainer->gameObject()->getComponentInChildren<ItemResource>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->textAmount->text(), "200");
    EXPECT_EQ(popup->buttonPrice->uiText()->text(), "30");

    scene.tapOn(popup, "buttonPrice");
    EXPECT_EQ(ResourceDiamond::value(), 10) << "short: nothing spent";
    EXPECT_EQ(ResourceCoin::value(), gold);
    EXPECT_TRUE(scene.canvas->lastToast().has_value()) << "the diamonds' own shortage toast";
    // The refused popup has to stay usable, because the same button is tapped again once there are
    // enough diamonds.
    EXPECT_FALSE(popup->isClosing());

    ResourceDiamond::setValue(50);
    scene.tapOn(popup, "buttonPrice");
    EXPECT_EQ(ResourceDiamond::value(), 20);
    EXPECT_EQ(ResourceCoin::value(), gold + 200);
    world.advance(0.5);
    EXPECT_EQ(scene.shown<PopupPurchaseItem>(), nullptr);

    // An artifact with amount 1 covers the other side of the amount text, which was visible as 200
    // for the gold above.
    popup = dynamic_cast<PopupPurchaseItem*>(
        showPopupPurchaseItem(*scene.canvas, PackageItem(RewardType::Artifact, 1, 3), PackagePricing(CurrencyType::Gold, 100, "")));
    icon = popup->itemResourceContainer->gameObject()->getComponentInChildren<ItemResource>();
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->textAmount->gameObject()->activeSelf()) << "a single item shows no amount";
}

} // namespace
