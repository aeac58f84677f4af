/*
 * Opens the shop tab of a running lobby, switches on the payment dialog and buys one diamond
 * offer, checking that the dialog opens over the page and that back closes it. The picture is
 * taken between those two steps, while the dialog is still open.
 */
#include <gtest/gtest.h>

#include "engine/platform/Publisher.h"
#include "engine/ui/Text.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"

using namespace Keldo;
using Keldo::Engine::Publisher;

namespace {

class ShopPage : public Keldo::Testing::LobbyWorld {
protected:
    // The switch is static on Publisher and outlives the test, so it is reset here, which also
    // runs after a failed ASSERT.
    void TearDown() override { Publisher::setPaymentDialog(false); }
};

// The diamond pack's buy button, as in the window: the store's dialog asks over the shop page.
// The picture is the README's (docs/simulated-store.png is copied from it).
TEST_F(ShopPage, TheDiamondPackAsksTheStoresDialogOverTheLobby) {
    tap("tabShop");
    world.advance(1.0);
    Publisher::setPaymentDialog(true);
    Engine::GameObject* offer = widget("ShopOfferDiamond1");
    ASSERT_NE(offer, nullptr);
    Keldo::Testing::scrollIntoView(offer);
    // Lets the scrolled page settle before the button's centre is taken for the tap.
    world.steps(3);
    Engine::GameObject* buy = offer->findDescendant("buy");
    ASSERT_NE(buy, nullptr);
    int labels = 0;
    for (const auto& child : buy->children())
        if (child->getComponent<Engine::Text>()) ++labels;
    EXPECT_EQ(labels, 1) << "one text on the buy button: its label, with the price";
    Engine::GameObject* label = buy->findChild("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->getComponent<Engine::Text>()->text().empty()) << "the price is written into the label";
    world.tap(Keldo::Testing::centreOf(buy));
    world.steps(3);
    ASSERT_TRUE(Publisher::isPaymentDialogOpen());
    Keldo::Testing::expectScreenshot(world, "simulated_store");
    world.pressBack();
    world.step();
    EXPECT_FALSE(Publisher::isPaymentDialogOpen()) << "Escape cancels the payment";
}

} // namespace
