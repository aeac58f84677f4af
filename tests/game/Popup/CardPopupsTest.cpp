/*
 * Checks the cards a player holds during a run: bonus cards in the board's slots, and magic cards
 * in a hand of six. Bonus cards are written straight into a slot and used through the popup that a
 * tap on the slot opens, after which the slot, the token, the balances and the hero's health are
 * compared. When slots or hand are full, an arriving card opens a popup that lets one card go, and
 * the tests release both a held card and the new one. Card assets are compared by address, so the
 * expected pointers come from the shared asset lists.
 */
#include <gtest/gtest.h>

#include "Popup/PopupBonusCard.h"
#include "Popup/PopupFairwellMagicCard.h"
#include "Popup/PopupOrganizeItems.h"
#include "tests/game/Popup/RunPopupFixture.h"

using namespace Keldo;
using Keldo::Testing::RunPopupFixture;

namespace {

class CardPopups : public RunPopupFixture {
protected:
    // Returns the address of the entry inside the shared asset list, not a copy, so that the tests
    // can compare it directly with the pointer a slot holds. An id that is not in the list gives
    // null.
    const BonusCardAsset* card(BonusCardId id) const {
        for (const BonusCardAsset& c : PersistenceAsset::instance().listBonusCardAsset)
            if (c.cardId == id) return &c;
        return nullptr;
    }
    // Looks the canvas up in the board scene on each call. The board scene has to be loaded,
    // because the result of the scene lookup is used without a check.
    Engine::GameObject* canvasRun() const {
        return Engine::SceneManager::getSceneByName(SceneSwitcher::kSceneBoard)->findRoot("CanvasRun");
    }
};

// Each card through its slot and its popup's use button: what it does to the run, and that its
// slot is empty afterwards.
TEST_F(CardPopups, UsingACardAppliesItsEffectAndEmptiesItsSlot) {
    // Holds the change expected from one card: the tile the token ends on, the coins and diamonds
    // gained, and whether the hero is healed. Zeros matter too, as they prove that a card has no
    // side effect.
    struct Row {
        BonusCardId id;
        int tiles, coins, diamonds;
        bool heals;
    };
    const Row rows[] = {{BonusCardId::Move3Tile, 3, 0, 0, false}, {BonusCardId::Move1Tile, 1, 0, 0, false},
                        {BonusCardId::Healing, 0, 0, 0, true},    {BonusCardId::Gold, 0, 300, 0, false},
                        {BonusCardId::Diamond, 0, 0, 10, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(enumName(row.id)));
        Tile* first = map->round()->tileAt(0);
        // The tiles the token may land on are emptied, so that no tile event opens a popup or pays
        // something that would be counted as the card's effect.
        for (int i = 1; i <= 6; ++i) map->round()->tileAt(i)->setAndLoadEvent(TileEventType::None);
        // The rows share one run, so the token goes back to tile 0 each time. Target tile and
        // position are reset together; otherwise the token would still stand where the previous
        // card had left it.
        map->heroInMap()->setTargetTile(first);
        map->heroInMap()->transform()->setPosition(first->transform()->position());
        RHero& hero = *player->listHero.front();
        hero.setFullHp();
        // The hero is wounded so that healing can show. At full health the cap would hide it. The
        // health is read after the wound and serves as the base for both outcomes below.
        hero.updateHpPercent(-0.5f);
        const float hp = hero.hp();
        const int coins = player->currencyCoinInt(), diamonds = player->currencyDiamondInt();
        hole->listHoleItem[1]->setData(card(row.id));
        ASSERT_TRUE(tap(canvasRun(), "hole1"));
        Engine::GameObject* ui = waitFor<PopupBonusCard>();
        ASSERT_NE(ui, nullptr);
        ASSERT_TRUE(tap(ui, "buttonUse", 3.0));
        EXPECT_EQ(shown<PopupBonusCard>(), nullptr);
        EXPECT_TRUE(hole->listHoleItem[1]->isEmpty());
        EXPECT_EQ(tokenIndex(), row.tiles);
        EXPECT_EQ(player->currencyCoinInt() - coins, row.coins);
        EXPECT_EQ(player->currencyDiamondInt() - diamonds, row.diamonds);
        // Healing adds 30% of the maximum and stops at the maximum: a hero with 50 of 100 ends at
        // 80. For the other cards the health must not move.
        if (row.heals)
            EXPECT_FLOAT_EQ(hero.hp(), std::min(hero.maxHp(), hp + 0.3f * hero.maxHp()));
        else
            EXPECT_FLOAT_EQ(hero.hp(), hp);
        EXPECT_TRUE(dieBack());
    }
}

// A card with no use to give is never offered "Use", so it cannot be spent for nothing: the
// discount works in the shops on its own, the revival card has no effect at all.
TEST_F(CardPopups, CardsWithoutAUseEffectHaveNoUseButton) {
    // The card is still in slot 0 after its popup closes, so the second pass simply writes its own
    // card over the first.
    for (BonusCardId id : {BonusCardId::Discount, BonusCardId::Revival}) {
        SCOPED_TRACE(std::string(enumName(id)));
        hole->listHoleItem[0]->setData(card(id));
        ASSERT_TRUE(tap(canvasRun(), "hole0"));
        Engine::GameObject* ui = waitFor<PopupBonusCard>();
        ASSERT_NE(ui, nullptr);
        EXPECT_FALSE(find(ui, "buttonUse")->activeSelf());
        // The text takes the place of the hidden button, so the player is told why there is
        // nothing to press.
        EXPECT_TRUE(find(ui, "textUseAuto")->activeSelf());
        EXPECT_FALSE(text(ui, "textUseAuto").empty());
        ASSERT_TRUE(tap(ui, "close", 1.0));
        EXPECT_TRUE(hole->hasBonusCard(id));
        EXPECT_EQ(hole->listHoleItem[0]->bonusCardAsset(), card(id));
    }
}

// A move card tapped while the token still hops does nothing and stays held; the round counts
// the tiles the token reached, one per hop landed.
TEST_F(CardPopups, AMoveCardWaitsForTheIdleTokenAndTheRoundCountsTilesReached) {
    // Six tiles are cleared because the token travels six in all: three from the roll and three
    // from the card.
    for (int i = 1; i <= 6; ++i) map->round()->tileAt(i)->setAndLoadEvent(TileEventType::None);
    Tile* first = map->round()->tileAt(0);
    map->heroInMap()->setTargetTile(first);
    map->heroInMap()->transform()->setPosition(first->transform()->position());
    // Later checks use the difference from this count, so it doesn't matter what the run had
    // counted before.
    const int reached = map->reachedTileInRoundCur();
    hole->listHoleItem[1]->setData(card(BonusCardId::Move3Tile));
    // The result is fixed at 3, the same as the card's move. A total of 3 then proves that the
    // card was refused, and 6 that both moves were made.
    dice->setDiceResultManually(3);
    world.tap(diceCentre());
    // Steps frame by frame to catch the first moment of movement. The limit of 40 steps ends the
    // loop if the roll never starts, and the assertion after it reports that.
    for (int i = 0; i < 40 && !map->heroInMap()->isMoving(); ++i) world.step(kDt);
    ASSERT_TRUE(map->heroInMap()->isMoving());
    EXPECT_LT(map->reachedTileInRoundCur() - reached, 3) << "the hops not yet landed are not counted";
    // No waiting time here, then just two steps, because the popup has to be open while the token
    // is still on its way.
    ASSERT_TRUE(tap(canvasRun(), "hole1", 0.0));
    world.steps(2);
    Engine::GameObject* ui = shown<PopupBonusCard>();
    ASSERT_NE(ui, nullptr) << "a held card shows while the token hops";
    ASSERT_TRUE(map->heroInMap()->isMoving());
    // The use is refused at the moment of the tap, and the two seconds that follow let the roll
    // finish. The token therefore rests on tile 3, not 6.
    ASSERT_TRUE(tap(ui, "buttonUse", 2.0));
    EXPECT_EQ(tokenIndex(), 3) << "the roll's hops all landed";
    EXPECT_EQ(map->reachedTileInRoundCur() - reached, 3);
    EXPECT_FALSE(hole->listHoleItem[1]->isEmpty()) << "the card used mid-hop stays held";
    ASSERT_EQ(shown<PopupBonusCard>(), ui) << "and its popup stays open for a use once the token is idle";

    ASSERT_TRUE(tap(ui, "buttonUse", 3.0));
    EXPECT_TRUE(hole->listHoleItem[1]->isEmpty());
    EXPECT_EQ(tokenIndex(), 6);
    // Three tiles from the roll and three from the card, counted on the same base.
    EXPECT_EQ(map->reachedTileInRoundCur() - reached, 6);
    EXPECT_TRUE(dieBack());
}

// A crock while every slot is full: the organise popup lists the four held cards and the
// arriving one last; discarding slot 2 puts the arriving card there.
TEST_F(CardPopups, FullSlotsOrganiseByDiscardingAHeldCard) {
    const BonusCardId held[] = {BonusCardId::Move1Tile, BonusCardId::Move2Tile, BonusCardId::Healing, BonusCardId::Gold};
    // Filling slots 0 to 3 leaves no room, which is what makes the crock open the organise popup
    // instead of simply handing over its card.
    for (size_t i = 0; i < 4; ++i) hole->listHoleItem[i]->setData(card(held[i]));
    rollOnto(TileEventType::Crock);
    Engine::GameObject* ui = waitFor<PopupOrganizeItems>();
    ASSERT_NE(ui, nullptr);
    auto* organise = ui->getComponent<PopupOrganizeItems>();
    // The arriving card is read from the popup rather than assumed, and the pointer is kept
    // because it is compared with the slot after the popup has done its work.
    const BonusCardAsset* arriving = organise->bonusCardReplace();
    ASSERT_NE(arriving, nullptr);
    EXPECT_EQ(text(ui, "cell4Name"), arriving->cardName);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(text(ui, "cell" + std::to_string(i) + "Name"), card(held[i])->cardName);
    EXPECT_FALSE(dieBack()) << "the crock waits for the choice";
    ASSERT_TRUE(tap(ui, "discard2", 3.0));
    EXPECT_EQ(hole->listHoleItem[2]->bonusCardAsset(), arriving);
    EXPECT_EQ(hole->listHoleItem[0]->bonusCardAsset(), card(held[0]));
    EXPECT_TRUE(dieBack());
}

TEST_F(CardPopups, FullSlotsSkipTheArrivingCardKeepsTheHeldOnes) {
    const BonusCardId held[] = {BonusCardId::Move1Tile, BonusCardId::Move2Tile, BonusCardId::Healing, BonusCardId::Gold};
    for (size_t i = 0; i < 4; ++i) hole->listHoleItem[i]->setData(card(held[i]));
    rollOnto(TileEventType::Crock);
    Engine::GameObject* ui = waitFor<PopupOrganizeItems>();
    ASSERT_NE(ui, nullptr);
    // Cell 4 is the arriving card, so discarding it drops the newcomer and all four slots keep
    // their cards. The die must come back on this path too.
    ASSERT_TRUE(tap(ui, "discard4", 1.0));
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(hole->listHoleItem[i]->bonusCardAsset(), card(held[i]));
    EXPECT_TRUE(dieBack());
}

class ReleaseCard : public CardPopups {
protected:
    // Six cards held, and a seventh, different one arriving.
    std::shared_ptr<RMagicCard> fillAndOffer() {
        // Needs at least seven entries in the asset list, so that the last one is not among the
        // first six. The cards point into that list. The first six are added directly, while the
        // seventh goes through the check that finds the hand full and brings up the release popup.
        // The caller gets the seventh to compare with the hand later.
        const auto& cards = PersistenceAsset::instance().listMagicCardAsset;
        for (size_t i = 0; i < 6; ++i) player->addMagicCard(std::make_shared<RMagicCard>(&cards[i], 1));
        auto arriving = std::make_shared<RMagicCard>(&cards.back(), 1);
        player->checkToAddMagicCard(arriving, false);
        return arriving;
    }
    // Lists the assets in hand order, so comparing two results also notices a card that has
    // changed its place.
    std::vector<const MagicCardAsset*> held() const {
        std::vector<const MagicCardAsset*> out;
        for (const auto& c : player->listCardStarHolder) out.push_back(c->magicCardAsset);
        return out;
    }
};

TEST_F(ReleaseCard, ReleasingAHeldCardMakesRoomAndPaysItsGrade) {
    auto arriving = fillAndOffer();
    Engine::GameObject* ui = waitFor<PopupFairwellMagicCard>();
    ASSERT_NE(ui, nullptr);
    // Taken before the tap, because the card leaves the hand with it. The asset itself belongs to
    // the shared list, so the pointer still serves for the lookup and the price afterwards.
    const MagicCardAsset* released = player->listCardStarHolder[2]->magicCardAsset;
    const int diamonds = player->currencyDiamondInt();
    ASSERT_TRUE(tap(ui, "release2", 1.0));
    EXPECT_EQ(player->findCard(released), nullptr);
    EXPECT_NE(player->findCard(arriving->magicCardAsset), nullptr);
    EXPECT_EQ(player->listCardStarHolder.size(), 6u);
    EXPECT_EQ(player->currencyDiamondInt() - diamonds, PopupFairwellMagicCard::getPriceDiamond(released->grade));
}

TEST_F(ReleaseCard, ReleasingTheNewCardKeepsTheHandAndStillPays) {
    auto arriving = fillAndOffer();
    const std::vector<const MagicCardAsset*> before = held();
    Engine::GameObject* ui = waitFor<PopupFairwellMagicCard>();
    ASSERT_NE(ui, nullptr);
    const int diamonds = player->currencyDiamondInt();
    ASSERT_TRUE(tap(ui, "releaseNew", 1.0));
    EXPECT_EQ(held(), before);
    // The price follows the grade of the card that is given up, here the new one, even though it
    // never entered the hand.
    EXPECT_EQ(player->currencyDiamondInt() - diamonds, PopupFairwellMagicCard::getPriceDiamond(arriving->magicCardAsset->grade));
    // Only the first entry has to name std::pair; the element type is deduced from it and the
    // other braces convert. Prices double from 10 to 80 with the grade, and None has its own price
    // of 500.
    for (auto [grade, price] : {std::pair{Grade::Common, 10}, {Grade::Rare, 20}, {Grade::Epic, 40}, {Grade::Legendary, 80}, {Grade::None, 500}})
        EXPECT_EQ(PopupFairwellMagicCard::getPriceDiamond(grade), price);
}

} // namespace
