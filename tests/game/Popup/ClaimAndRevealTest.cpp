/*
 * Plays the claim, currency, new card and sacrifice popups and the result cell inside a live run,
 * and checks both what they draw and what they do to the player's balances. A case opens its popup
 * through a show function, finds the parts by id, sends taps or back presses into the world, moves
 * time on in steps of kDt, then reads the widgets and balances again. Balances are compared with a
 * value read shortly before the action, so the starting amounts do not matter. Popups close over
 * time, so a case advances the world before it expects one to be gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetData/HeroAsset.h"
#include "AssetData/PersistenceAsset.h"
#include "Game/Accessories/UiIngameCoin.h"
#include "Game/Core/ILvHeroCard.h"
#include "Helper/InGameRewardLookup.h"
#include "Helper/RewardOrigin.h"
#include "Popup/ItemResultReward.h"
#include "Popup/PopupClaim.h"
#include "Popup/PopupCurrency.h"
#include "Popup/PopupNewCard.h"
#include "Popup/PopupSacrificeForStrength.h"
#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "tests/game/Popup/RunPopupFixture.h"
#include "tests/game/Popup/TextLayoutCheck.h"

using namespace Keldo;
using Keldo::Testing::RunPopupFixture;

namespace {

// Puts a line break before each fault, so the list starts on its own line below the failure
// message; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& faults) {
    std::string out;
    for (const auto& f : faults) out += "\n  " + f;
    return out;
}

// The claim popups and the card reveal over a run's board, answered by taps.
class ClaimAndReveal : public RunPopupFixture {
protected:
    // The id must name a part under root whose transform is a RectTransform, because neither
    // lookup is checked before it is used. The centre is in world coordinates and can be handed to
    // world.tap as it is.
    Engine::Vec2 centreOf(Engine::GameObject* root, const std::string& id) const {
        return dynamic_cast<Engine::RectTransform*>(find(root, id)->transform())->worldRect().center();
    }
    // Flying icons out of their pool at the moment.
    static int flying(const ObjectPooler* pool) {
        int n = 0;
        // The null test sits in the loop condition, so a missing pool counts as 0. Children that
        // are inactive are the icons resting in the pool and are left out.
        for (int i = 0; pool && i < pool->transform()->childCount(); ++i)
            if (pool->transform()->child(i)->gameObject()->activeSelf()) ++n;
        return n;
    }
    // The picture is taken before the texts are checked, so there is an image to look at when the
    // check fails. The check is an EXPECT, so the calling test goes on after a fault.
    void expectLaidOut(Engine::GameObject* popup, const std::string& name) {
        shoot(name);
        const auto faults = Keldo::Testing::textLayoutFaults(popup);
        EXPECT_TRUE(faults.empty()) << joined(faults);
    }
};

// Diamonds and coins: the amount shown is drawn from the reward's range, and a claim tapped
// twice two frames apart credits it once; the icons fly to the counter, which shows the new
// total when they land, and then the popup is gone.
TEST_F(ClaimAndReveal, AClaimTappedTwiceCreditsTheShownAmountOnce) {
    // The pointer to a member function lets one loop body read the diamonds in the first row and
    // the coins in the second.
    struct Row {
        RewardTypeInGame kind;
        int (Player::*balance)() const;
    };
    for (const Row row : {Row{RewardTypeInGame::Diamond, &Player::currencyDiamondInt}, Row{RewardTypeInGame::Gold, &Player::currencyCoinInt}}) {
        SCOPED_TRACE(std::string(enumName(row.kind)));
        const RewardInGameAsset* asset = InGameRewardLookup::getRewardAsset(row.kind);
        ASSERT_NE(asset, nullptr);
        // The bounds tested below come from rangedAmount, which has a meaning here for a reward
        // with a random amount.
        ASSERT_TRUE(asset->randomAmount);
        ASSERT_FLOAT_EQ(player->coinGainBonus(), 0.f) << "no coin bonus in a fresh run";
        showPopupClaim(*CanvasGlobal::instance(), *asset);
        Engine::GameObject* ui = waitFor<PopupClaim>();
        ASSERT_NE(ui, nullptr);
        auto* popup = ui->getComponent<PopupClaim>();
        // The amount is drawn at random, so it is read back from the popup, and the label, the
        // credit and the counter are all measured against this one number.
        const int amount = popup->amount();
        EXPECT_GE(amount, asset->rangedAmount.min);
        EXPECT_LE(amount, asset->rangedAmount.max);
        EXPECT_EQ(text(ui, "textAmount"), "+" + std::to_string(amount));
        EXPECT_TRUE(find(ui, "effect")->activeInHierarchy());
        if (row.kind == RewardTypeInGame::Diamond) expectLaidOut(ui, "popup_claim");

        const int before = (player->*row.balance)();
        // The centre is stored before the first tap, so the second tap goes to the same spot
        // whatever has become of the button by then.
        const Engine::Vec2 claim = centreOf(ui, "buttonClaim");
        world.tap(claim);
        // Two frames put the second tap inside the claim that the first one started. If it counted
        // as well, the balance would end at before + 2 * amount.
        world.steps(2);
        world.tap(claim);
        world.step(kDt);
        EXPECT_EQ((player->*row.balance)(), before + amount) << "credited once, as the icons take off";
        EXPECT_FALSE(find(ui, "effect")->activeInHierarchy());
        ObjectPooler* pool = row.kind == RewardTypeInGame::Diamond ? UiInGameDiamond::instance()->poolerIct.get()
                                                                   : UiIngameCoin::instance()->poolerIct.get();
        // This has to be an ASSERT: the loop below skips resting icons and would pass without
        // checking a thing if none were in flight.
        ASSERT_GT(flying(pool), 0) << "icons fly to the counter";
        // From the reward's picture, not from a corner of the screen.
        const Engine::Vec3 from = RewardOrigin::of(popup->imageReward->transform());
        for (int i = 0; i < pool->transform()->childCount(); ++i) {
            Engine::Transform* icon = pool->transform()->child(i);
            if (!icon->gameObject()->activeSelf()) continue;
            // The limit is a distance in world units from the reward's picture. It holds because a
            // single frame has passed since the second tap; later in the flight the icons would be
            // well on their way to the counter.
            EXPECT_LT((icon->position() - from).length(), 150.f) << "an icon one frame into its flight";
        }
        if (row.kind == RewardTypeInGame::Diamond) shoot("popup_claim_flight");
        EXPECT_NE(shown<PopupClaim>(), nullptr) << "open while the icons fly";
        // Long enough for the flight and for the popup's own closing after it.
        world.advance(2.5, kDt);
        EXPECT_EQ(shown<PopupClaim>(), nullptr) << "closed when they landed";
        // The balance is read a second time because the landing must change the counter's text and
        // not credit the reward again.
        EXPECT_EQ((player->*row.balance)(), before + amount);
        const Engine::Text* counter = row.kind == RewardTypeInGame::Diamond ? UiInGameDiamond::instance()->textValue.get()
                                                                            : UiIngameCoin::instance()->textValue.get();
        // Searches for the number within the text, so the counter may carry other characters
        // around it.
        EXPECT_NE(counter->text().find(std::to_string(before + amount)), std::string::npos) << counter->text();
    }
}

// A kind with no counter (a die face) is shown and closes on its claim, crediting nothing; the
// back key leaves an unclaimed reward open.
TEST_F(ClaimAndReveal, AClaimOfAnotherKindClosesAtOnceAndTheBackKeyLeavesItOpen) {
    const RewardInGameAsset* face = InGameRewardLookup::getRewardAsset(RewardTypeInGame::Dice3);
    ASSERT_NE(face, nullptr);
    // With a fixed amount the popup has nothing to draw, so amount() must equal the asset's own
    // value.
    ASSERT_FALSE(face->randomAmount);
    showPopupClaim(*CanvasGlobal::instance(), *face);
    Engine::GameObject* ui = waitFor<PopupClaim>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->getComponent<PopupClaim>()->amount(), face->amount);
    world.pressBack();
    // Half a second gives a close time to finish, had the back key started one; checking right
    // after the key press would prove little.
    world.advance(0.5, kDt);
    EXPECT_NE(shown<PopupClaim>(), nullptr) << "the back key does not drop the reward";
    // Both balances are read, since a reward without a counter must leave the diamonds as well as
    // the coins alone.
    const int coins = player->currencyCoinInt(), diamonds = player->currencyDiamondInt();
    ASSERT_TRUE(tap(ui, "buttonClaim", 0.5));
    EXPECT_EQ(shown<PopupClaim>(), nullptr);
    EXPECT_EQ(player->currencyCoinInt(), coins);
    EXPECT_EQ(player->currencyDiamondInt(), diamonds);
}

// The currency popup claims itself: half a second after it is shown the glow goes and the
// diamonds are credited once, taps on it add nothing, the amount has risen to the top after
// 1.3 s, and the popup closes when the icons land.
TEST_F(ClaimAndReveal, TheCurrencyPopupClaimsItselfOnceAndClosesWhenTheIconsLand) {
    const RewardInGameAsset* asset = InGameRewardLookup::getRewardAsset(RewardTypeInGame::Diamond);
    ASSERT_NE(asset, nullptr);
    const int before = player->currencyDiamondInt();
    auto* popup = dynamic_cast<PopupCurrency*>(showPopupCurrency(*CanvasGlobal::instance(), *asset));
    ASSERT_NE(popup, nullptr);
    Engine::GameObject* ui = popup->gameObject();
    const int amount = popup->amount();
    // Counted from the opening, the checks fall at about 0.4, 0.6, 1.4 and 2.9 s, so the claim at
    // 0.5 s and the end of the rise at 1.3 s each lie between two of them.
    world.advance(0.4, kDt);
    EXPECT_EQ(player->currencyDiamondInt(), before) << "not before 0.5 s";
    EXPECT_TRUE(find(ui, "effect")->activeInHierarchy());
    const Engine::Vec2 image = centreOf(ui, "imageReward");
    // This tap comes before the popup's own claim and the next one after it. Neither may add to
    // the balance, which has to stand at exactly before + amount from 0.6 s on.
    world.tap(image);
    world.advance(0.2, kDt);
    EXPECT_EQ(player->currencyDiamondInt(), before + amount);
    EXPECT_FALSE(find(ui, "effect")->activeInHierarchy());
    world.tap(image);
    world.pressBack();
    world.advance(0.8, kDt);
    // The popup is still open at this moment, which the read through its pointer depends on.
    EXPECT_NEAR(popup->layoutText->localPosition().y, PopupCurrency::kRiseTo, 1.f) << "risen after 1.3 s";
    EXPECT_EQ(player->currencyDiamondInt(), before + amount) << "claimed once";
    world.advance(1.5, kDt);
    EXPECT_EQ(shown<PopupCurrency>(), nullptr) << "closed when the icons landed";
    EXPECT_EQ(player->currencyDiamondInt(), before + amount);
}

// Takes two pictures of a gold reward, at 0.4 s and at 1.3 s, and checks the layout at both
// because the amount moves between them and could run into another text at either end.
TEST_F(ClaimAndReveal, TheCurrencyPopupAsAPlayerSeesItWhileTheAmountRises) {
    const RewardInGameAsset* asset = InGameRewardLookup::getRewardAsset(RewardTypeInGame::Gold);
    ASSERT_NE(asset, nullptr);
    Popup* popup = showPopupCurrency(*CanvasGlobal::instance(), *asset);
    ASSERT_NE(popup, nullptr);
    world.advance(0.4, kDt); // the amount on its way up, before the claim
    expectLaidOut(popup->gameObject(), "popup_currency");
    world.advance(0.9, kDt);
    // Confirms that the popup is still open before its pointer is used again; it closes by itself,
    // so a longer wait above would leave nothing to draw.
    ASSERT_NE(shown<PopupCurrency>(), nullptr);
    expectLaidOut(popup->gameObject(), "popup_currency_risen");
}

// The reveal: Open, then (0.2 s later) the hero's picture with its name and OK, which closes.
TEST_F(ClaimAndReveal, TheNewCardOpensToTheHeroThenOkCloses) {
    // Needs at least one hero in the installed asset list, as front() on an empty list is
    // undefined.
    const HeroAsset& hero = PersistenceAsset::instance().listHero.front();
    showPopupNewCard(*CanvasGlobal::instance(), &hero);
    Engine::GameObject* ui = waitFor<PopupNewCard>();
    ASSERT_NE(ui, nullptr);
    auto* popup = ui->getComponent<PopupNewCard>();
    EXPECT_TRUE(find(ui, "buttonOpen")->activeInHierarchy());
    EXPECT_FALSE(find(ui, "buttonOk")->activeInHierarchy());
    EXPECT_FALSE(find(ui, "textCardName")->activeInHierarchy());
    EXPECT_EQ(find(ui, "imageCard")->getComponent<Engine::Image>()->sprite(), PopupNewCard::kCardBack);
    expectLaidOut(ui, "popup_new_card_closed");

    // Stored now because the button is inactive after the first tap, and the second tap is aimed
    // at the place where it was.
    const Engine::Vec2 open = centreOf(ui, "buttonOpen");
    world.tap(open);
    world.step(kDt);
    EXPECT_FALSE(find(ui, "buttonOpen")->activeInHierarchy());
    EXPECT_FALSE(find(ui, "buttonOk")->activeInHierarchy()) << "neither button while it opens";
    EXPECT_TRUE(find(ui, "fxOpen")->activeInHierarchy());
    // A tap on the place of the hidden button must not start the opening again, which would put
    // off the reveal checked below.
    world.tap(open);
    world.step(kDt);
    shoot("popup_new_card_opening");
    // Two single frames have already passed since the first tap, so these 0.2 s carry the clock
    // beyond the delay of the reveal.
    world.advance(0.2, kDt);
    EXPECT_TRUE(popup->revealed());
    EXPECT_EQ(find(ui, "imageCard")->getComponent<Engine::Image>()->sprite(), hero.preview);
    EXPECT_EQ(text(ui, "textCardName"), hero.displayName);
    EXPECT_TRUE(find(ui, "textCardName")->activeInHierarchy());
    EXPECT_TRUE(find(ui, "buttonOk")->activeInHierarchy());
    // Lets the opening settle before the picture and the layout check.
    world.advance(0.5, kDt);
    expectLaidOut(ui, "popup_new_card_open");

    world.pressBack();
    world.advance(0.5, kDt);
    EXPECT_NE(shown<PopupNewCard>(), nullptr) << "the back key does nothing";
    ASSERT_TRUE(tap(ui, "buttonOk", 0.5));
    EXPECT_EQ(shown<PopupNewCard>(), nullptr);
}

// Called without a hero, the popup has nothing to reveal: Open is hidden from the start and OK
// works at once, with no opening in between.
TEST_F(ClaimAndReveal, ANewCardWithoutAHeroOffersOnlyOk) {
    showPopupNewCard(*CanvasGlobal::instance());
    Engine::GameObject* ui = waitFor<PopupNewCard>();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(find(ui, "buttonOpen")->activeInHierarchy());
    ASSERT_TRUE(tap(ui, "buttonOk", 0.5));
    EXPECT_EQ(shown<PopupNewCard>(), nullptr);
}

TEST_F(ClaimAndReveal, TheSacrificeFrameShowsItsFaceDownCardsAndCloses) {
    showPopupSacrificeForStrength(*CanvasGlobal::instance());
    Engine::GameObject* ui = waitFor<PopupSacrificeForStrength>();
    ASSERT_NE(ui, nullptr);
    auto* popup = ui->getComponent<PopupSacrificeForStrength>();
    // The expected count is the sum of the popup's two limits, so a change to either limit needs
    // no change here.
    EXPECT_EQ(int(popup->listRandomCard.size()), popup->REWARD_HERO_CARD_LIMIT + popup->REWARD_MAGIC_CARD_LIMIT);
    for (const auto& card : popup->listRandomCard) {
        // Stops at an empty reference, since the next line goes through it.
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->gameObject()->activeInHierarchy());
    }
    expectLaidOut(ui, "popup_sacrifice_for_strength");
    ASSERT_TRUE(tap(ui, "close", 0.5));
    EXPECT_EQ(shown<PopupSacrificeForStrength>(), nullptr);
}

// The result cell: the reward's icon with its amount, popping from 1.5 to 1 over 0.5 s; a refill
// of another kind takes that kind's icon in place of the old one.
TEST_F(ClaimAndReveal, AResultCellShowsItsRewardAndPops) {
    // The cell is no popup, so it is built straight from its template under the canvas, and the
    // test itself destroys it at the end.
    Engine::GameObject* made = Engine::Templates::instantiate(ItemResultReward::kTemplate, CanvasGlobal::instanceTransform());
    ASSERT_NE(made, nullptr);
    auto* cell = made->getComponent<ItemResultReward>();
    ASSERT_NE(cell, nullptr);
    cell->setData(PackageItem(RewardType::Diamond, 40, 0));
    // No frame has passed since setData, so the scale must already be at the start of the pop when
    // the call returns.
    EXPECT_FLOAT_EQ(cell->transform()->localScale().x, ItemResultReward::kPopScale);
    ItemResource* icon = cell->rewardIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->alwaysAlignCenter);
    ASSERT_TRUE(icon->textAmount);
    EXPECT_EQ(icon->textAmount->text(), "40");
    // Slightly longer than the 0.5 s pop, so the scale can be compared with exactly 1.
    world.advance(0.6, kDt);
    EXPECT_FLOAT_EQ(cell->transform()->localScale().x, 1.f);

    cell->setData(PackageItem(RewardType::Gold, 300, 0));
    // Gives the old icon a frame to go before the children of the holder are counted.
    world.step(kDt);
    ASSERT_NE(cell->rewardIcon(), nullptr);
    // Compares addresses and never reads through the old pointer, whose icon may be gone by now.
    EXPECT_NE(cell->rewardIcon(), icon);
    EXPECT_EQ(cell->rewardIcon()->packageItem.rewardType, RewardType::Gold);
    EXPECT_EQ(cell->iconHolder->childCount(), 1) << "the diamond icon went";
    Engine::destroy(made);
}

} // namespace
