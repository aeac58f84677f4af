/*
 * Checks the star caps of cards and heroes, the size limits of the party and the card row, and
 * when a held discount card is kept. The tests work on the player that the fixture sets up, adding
 * heroes and cards directly or through the board's fly-ins. A fly-in lands only as world time
 * advances, so results are read after a wait of three seconds. When a landing finds no room, a
 * release popup is expected instead of a longer list.
 */
#include <gtest/gtest.h>

#include <set>

#include "Game/Core/MagicCardStatus.h"
#include "Popup/PopupFairwellHero.h"
#include "Popup/PopupFairwellMagicCard.h"
#include "Popup/PopupMagicCardShop.h"
#include "tests/game/Popup/RunPopupFixture.h"

using namespace Keldo;
using Keldo::Testing::RunPopupFixture;

namespace {

// What the run's party and card row hold, taken through the board's fly-ins.
class RunCaps : public RunPopupFixture {
protected:
    const std::vector<MagicCardAsset>& cards() const { return PersistenceAsset::instance().listMagicCardAsset; }
    // The index is a position in the asset list, not a hero id. Each call makes a separate hero
    // over the same asset entry, so two calls with one index give duplicates.
    std::shared_ptr<RHero> heroOf(size_t index, int star = 1) {
        auto h = std::make_shared<RHero>();
        h->setData(player, &PersistenceAsset::instance().listHero[index], star);
        return h;
    }
    // Null when the registry lists no such card, so a caller asserts on the result before it puts
    // the card in the hole.
    const BonusCardAsset* discountCard() const {
        for (const BonusCardAsset& c : PersistenceAsset::instance().listBonusCardAsset)
            if (c.cardId == BonusCardId::Discount) return &c;
        return nullptr;
    }
};

TEST_F(RunCaps, CardsStopAtFiveStarsAndHeroesAtThreeWhereverTheyAreAdded) {
    player->addMagicCard(std::make_shared<RMagicCard>(&cards()[0], 4));
    // Starting from 4 stars, three landings of 1 star would add up to 7, so a result of five shows
    // that the fly-in path caps the sum.
    for (int i = 0; i < 3; ++i) player->checkToAddMagicCard(std::make_shared<RMagicCard>(&cards()[0], 1), true);
    world.advance(3.0, kDt);
    ASSERT_NE(player->findCard(&cards()[0]), nullptr);
    EXPECT_EQ(player->findCard(&cards()[0])->starCount, Player::kMaxCardStar);
    player->addMagicCard(std::make_shared<RMagicCard>(&cards()[0], 1));
    EXPECT_EQ(player->findCard(&cards()[0])->starCount, Player::kMaxCardStar) << "added without a fly-in too";

    const std::shared_ptr<RHero> held = player->listHero.front();
    // The copies share the held hero's asset and must merge into that same object, as its own star
    // count is read below. Even from one star, four copies would reach 5 without the cap of three.
    for (int i = 0; i < 4; ++i) {
        auto copy = std::make_shared<RHero>();
        copy->setData(player, held->heroAsset, 1);
        player->onPurchasedHero(copy);
    }
    EXPECT_EQ(held->star(), Player::kMaxHeroStar);

    auto* status = world.create("CardStatus")->addComponent<MagicCardStatus>();
    status->magicCardAsset = &cards()[1];
    status->starCount = 3;
    // Four updates from 3 stars would give 7, which passes the cap by two.
    for (int i = 0; i < 4; ++i) status->updateStar();
    EXPECT_EQ(status->starCount, Player::kMaxCardStar) << "a card's status stops at the cap too";
}

TEST_F(RunCaps, FlyInsIntoAFullPartyOrRowOpenTheReleasePopupWhenTheyLand) {
    std::set<int> ids;
    for (const auto& h : player->listHero) ids.insert(h->heroAsset->id);
    std::vector<std::shared_ptr<RHero>> newcomers;
    // Heroes already in the party are skipped by id: a duplicate would raise a star instead of
    // taking a slot, and the party would not fill.
    for (size_t i = 0; i < PersistenceAsset::instance().listHero.size() && newcomers.size() < 4; ++i)
        if (!ids.count(PersistenceAsset::instance().listHero[i].id)) newcomers.push_back(heroOf(i));
    ASSERT_EQ(newcomers.size(), 4u);
    player->onPurchasedHero(newcomers[0]);
    player->onPurchasedHero(newcomers[1]);
    ASSERT_EQ(player->listHero.size(), 5u);
    // Both fly-ins start while the party holds five, so neither is turned away at the start. The
    // first landing makes six, and the second must test for room again when it arrives.
    player->checkToAddToListHero(newcomers[2], true);
    player->checkToAddToListHero(newcomers[3], true);
    world.advance(3.0, kDt);
    EXPECT_EQ(player->listHero.size(), size_t(Player::kMaxHeroes));
    EXPECT_EQ(player->findHero(newcomers[3]->heroAsset->id), nullptr);
    EXPECT_NE(waitFor<PopupFairwellHero>(), nullptr) << "the second landing finds the party full";

    // The same race for cards: five distinct ones leave one free slot, card 5 takes it, and card 6
    // lands on a full row.
    for (size_t i = 0; i < 5; ++i) player->addMagicCard(std::make_shared<RMagicCard>(&cards()[i], 1));
    player->checkToAddMagicCard(std::make_shared<RMagicCard>(&cards()[5], 1), true);
    player->checkToAddMagicCard(std::make_shared<RMagicCard>(&cards()[6], 1), true);
    world.advance(3.0, kDt);
    EXPECT_EQ(player->listCardStarHolder.size(), size_t(Player::kMaxMagicCards));
    EXPECT_EQ(player->findCard(&cards()[6]), nullptr);
    EXPECT_NE(shown<PopupFairwellMagicCard>(), nullptr) << "the second card finds the row full";
}

// A discounted card let go from a full row keeps the discount card for the next purchase: a
// free hero taken afterwards leaves it held.
TEST_F(RunCaps, ADiscountedPurchaseLetGoKeepsTheDiscountCard) {
    ASSERT_NE(discountCard(), nullptr);
    hole->listHoleItem[0]->setData(discountCard());
    player->updateCoin(5000.f, true);
    rollOnto(TileEventType::MagicShop);
    Engine::GameObject* shop = waitFor<PopupMagicCardShop>();
    ASSERT_NE(shop, nullptr);
    world.advance(1.5, kDt);
    auto* popup = shop->getComponent<PopupMagicCardShop>();
    std::set<const MagicCardAsset*> offered;
    for (const auto& c : popup->cardOffers()) offered.insert(c->magicCardAsset);
    // Cards on offer in the shop are left out of the filler. Buying a card the row already holds
    // could merge into it, and the release popup would not be needed.
    for (size_t i = 0; i < cards().size() && player->listCardStarHolder.size() < 6; ++i)
        if (!offered.count(&cards()[i])) player->addMagicCard(std::make_shared<RMagicCard>(&cards()[i], 1));
    ASSERT_EQ(player->listCardStarHolder.size(), 6u);
    ASSERT_TRUE(interactable(shop, "buy0"));
    ASSERT_TRUE(tap(shop, "buy0", 1.0));
    Engine::GameObject* release = waitFor<PopupFairwellMagicCard>();
    ASSERT_NE(release, nullptr);
    ASSERT_TRUE(tap(release, "releaseNew", 1.0));
    EXPECT_TRUE(hole->hasBonusCard(BonusCardId::Discount));

    std::set<int> ids;
    for (const auto& h : player->listHero) ids.insert(h->heroAsset->id);
    // Finds the first hero whose id is not in the party, so that the fly-in adds a new member that
    // findHero can confirm.
    size_t free = 0;
    while (ids.count(PersistenceAsset::instance().listHero[free].id)) ++free;
    player->checkToAddToListHero(heroOf(free), true);
    world.advance(3.0, kDt);
    EXPECT_NE(player->findHero(PersistenceAsset::instance().listHero[free].id), nullptr);
    EXPECT_TRUE(hole->hasBonusCard(BonusCardId::Discount)) << "a free hero does not use up the discount";
}

} // namespace
