/*
 * Exercises the player's holdings during a run: heroes and cards held, buff sums, element synergy,
 * money, and the offers drawn from what is held. Each test starts with a fresh world and player on
 * the loaded asset tables, then changes the player through its public calls and reads the result
 * back. The roster of owned heroes is static and outlives a test, so the fixture saves it before
 * the test and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include "AssetData/PersistenceAsset.h"
#include "Game/Core/PlayerMain.h"
#include "Helper/HeroRoster.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/testing/TestWorld.h"
#include "tests/game/EventCounter.h"

#include <set>

using namespace Keldo;
using Engine::Testing::TestWorld;

namespace {

class GameCorePlayer : public ::testing::Test {
protected:
    // The startup object gets its frame before the player is created, and the tests index straight
    // into the persistent asset lists. The instance check makes sure that code reaching the player
    // through the singleton sees this same object.
    void SetUp() override {
        world.create("Startup")->addComponent<InitScript>();
        world.step();
        player = world.create("Player")->addComponent<PlayerMain>();
        ASSERT_EQ(PlayerMain::instance(), player);
        ownedBefore = HeroRoster::listHeroAssetOwned;
    }
    void TearDown() override { HeroRoster::listHeroAssetOwned = ownedBefore; }

    const HeroAsset* hero(int index) const { return &PersistenceAsset::instance().listHero[size_t(index)]; }
    // A new object on every call, so offering a held hero again tests matching by asset and not by
    // pointer.
    std::shared_ptr<RHero> offer(const HeroAsset* asset, int star = 1) {
        auto h = std::make_shared<RHero>();
        h->setData(player, asset, star);
        return h;
    }
    // Keeps the order of the asset list, so the same index gives the same hero in every call of a
    // test. The pointers refer into that list.
    std::vector<const HeroAsset*> ofElement(ElementType e) const {
        std::vector<const HeroAsset*> out;
        for (const HeroAsset& h : PersistenceAsset::instance().listHero)
            if (h.elemental == e) out.push_back(&h);
        return out;
    }

    TestWorld world;
    PlayerMain* player = nullptr;
    std::vector<HeroAsset*> ownedBefore;
};

TEST_F(GameCorePlayer, SixHeroesAtMostButAHeldHeroStillRisesToStarThree) {
    for (int i = 0; i < 6; ++i) player->checkToAddToListHero(offer(hero(i)), false);
    ASSERT_EQ(player->listHero.size(), 6u);
    // Counting starts after the six takings above, so the refused seventh hero must leave it at 0,
    // and the three copies offered later bring it to exactly 3.
    Testing::EventCounter<OnPurchaseHeroEvent> taken;
    player->checkToAddToListHero(offer(hero(6)), false);
    EXPECT_EQ(player->listHero.size(), 6u) << "a seventh different hero waits for the release popup";
    EXPECT_EQ(taken.heard, 0);

    RHero* held = player->findHero(hero(0)->id);
    // Damage far above the maximum stops at 0 and does not go negative. Starting the raises from
    // an empty bar makes the later full-health check meaningful.
    held->updateHp(-1000);
    EXPECT_EQ(held->hp(), 0.f);
    const float oneStarHp = held->maxHp();
    // Three copies on a one-star hero: 1 to 2, 2 to 3, and the third stays at 3. That third taking
    // still raises the purchase event, which is why three are heard for two raises.
    for (int i = 0; i < 3; ++i) player->checkToAddToListHero(offer(hero(0)), false);
    EXPECT_EQ(held->star(), 3);
    EXPECT_EQ(taken.heard, 3);
    EXPECT_FLOAT_EQ(held->maxHp(), oneStarHp * 1.3f);
    EXPECT_TRUE(held->isFullHp()) << "every raise refills";
    // Percent changes are shares of the maximum and add up: 1.0 - 0.5 + 0.3 = 0.8.
    held->updateHpPercent(-0.5f);
    held->updateHpPercent(0.3f);
    EXPECT_FLOAT_EQ(held->hpPercent(), 0.8f);
}

TEST_F(GameCorePlayer, SixCardsAtMostAndACopyRaisesTheStar) {
    const auto& cards = PersistenceAsset::instance().listMagicCardAsset;
    for (int i = 0; i < 6; ++i) player->checkToAddMagicCard(std::make_shared<RMagicCard>(&cards[size_t(i)], 1), false);
    // A seventh different card finds no room and the count stays at 6, while the copy of a held
    // card below needs no room and goes from star 1 to 2.
    player->checkToAddMagicCard(std::make_shared<RMagicCard>(&cards[6], 1), false);
    EXPECT_EQ(player->listCardStarHolder.size(), 6u);
    player->checkToAddMagicCard(std::make_shared<RMagicCard>(&cards[0], 1), false);
    EXPECT_EQ(player->getCardStar(cards[0]), 2);
    Testing::EventCounter<OnRemoveMagicCard> removed;
    player->removeMagicCard(RMagicCard(&cards[7], 1));
    EXPECT_EQ(removed.heard, 0) << "a card not held is not removed";
    // The argument is a one-star temporary while the held card has two stars, so removal goes by
    // asset and takes the whole card, not one star. A card that is not held reads as star 0.
    player->removeMagicCard(RMagicCard(&cards[0], 1));
    EXPECT_EQ(removed.heard, 1);
    EXPECT_EQ(player->getCardStar(cards[0]), 0);
}

TEST_F(GameCorePlayer, HeroBuffSumsReadEveryTermOfTheirStat) {
    // Sums taken before the change serve as a baseline, so buffs the player already has do not
    // disturb the expected differences.
    const BuffValue atk0 = player->getHeroAttackBuff(ElementType::Fire, Profession::None);
    const BuffValue speed0 = player->getHeroAttackSpeedBuff(ElementType::Fire, Profession::None);
    BuffHolder inner;
    // The last argument tells percent from flat: false adds 10 to the value, true adds 0.5 to the
    // percent. The attack sum joins both attack terms, while the speed sum must show 0.2 and not
    // 0.7.
    inner.update(BuffTarget{BuffEntity::Hero, StatType::Atk}, 10.f, false);
    inner.update(BuffTarget{BuffEntity::Hero, StatType::AtkDefHp}, 0.5f, true);
    inner.update(BuffTarget{BuffEntity::Hero, StatType::AtkSpeed}, 0.2f, true);
    player->updateInnerBuff(inner);
    const BuffValue atk = player->getHeroAttackBuff(ElementType::Fire, Profession::None);
    EXPECT_FLOAT_EQ(atk.value - atk0.value, 10.f);
    EXPECT_FLOAT_EQ(atk.percent - atk0.percent, 0.5f) << "attack reads the attack-defence-HP term";
    EXPECT_FLOAT_EQ(player->getHeroAttackSpeedBuff(ElementType::Fire, Profession::None).percent - speed0.percent, 0.2f)
        << "attack speed does not";
}

TEST_F(GameCorePlayer, ElementSynergyFollowsTheTierOfTheHeldCount) {
    const std::vector<const HeroAsset*> fire = ofElement(ElementType::Fire);
    ASSERT_GE(fire.size(), 3u);
    // Asks afresh on each call, so every check below sees the synergy after the latest purchase or
    // removal.
    auto fireAtk = [&] { return player->getCombineBuffValueElemental(BuffEntity::Hero, StatType::Atk, ElementType::Fire); };
    player->onPurchasedHero(offer(fire[0]));
    EXPECT_FLOAT_EQ(fireAtk().percent, 0.f) << "below the first tier";
    player->onPurchasedHero(offer(fire[1]));
    EXPECT_FLOAT_EQ(fireAtk().percent, 0.1f);
    // A hero of another element makes the player work out synergy again while the fire count stays
    // at 2. Adding the tier once more would show 0.2 here.
    player->onPurchasedHero(offer(ofElement(ElementType::Water)[0]));
    EXPECT_FLOAT_EQ(fireAtk().percent, 0.1f) << "rebuilt, not added again";
    player->onPurchasedHero(offer(fire[2]));
    EXPECT_FLOAT_EQ(fireAtk().percent, 0.2f);
    // Removing two of three fire heroes leaves one, which is below the tier of two, so the bonus
    // has to go back down to 0.
    player->onRemoveHero(*player->findHero(fire[2]->id));
    player->onRemoveHero(*player->findHero(fire[1]->id));
    EXPECT_FLOAT_EQ(fireAtk().percent, 0.f);
    const RHero* held = player->findHero(fire[0]->id);
    // With one fire hero left, asking for fire must give the same percent as asking for no
    // element.
    EXPECT_EQ(player->getHeroAttackBuff(held->heroAsset->elemental, held->heroAsset->profession).percent,
              player->getHeroAttackBuff(ElementType::None, held->heroAsset->profession).percent);
}

TEST_F(GameCorePlayer, CoinsTruncateRefuseOverspendingAndTheBonusRaisesGainsOnly) {
    Testing::EventCounter<UpdateUiIngameCoinEvent> redrawn;
    // The balance keeps its fraction and only the integer reading truncates: 7.5 reads 7, and 7.5
    // + 0.6 = 8.1 reads 8. Storing the truncated 7 would give 7.6 and still read 7. Of the two
    // gains, which differ in the second argument, one raises the redraw event.
    EXPECT_TRUE(player->updateCoin(7.5f, true));
    EXPECT_EQ(player->currencyCoinInt(), 7);
    EXPECT_TRUE(player->updateCoin(0.6f, false));
    EXPECT_EQ(player->currencyCoinInt(), 8);
    EXPECT_EQ(redrawn.heard, 1);
    EXPECT_FALSE(player->updateCoin(-9.f, true)) << "more than the balance";
    EXPECT_EQ(player->currencyCoinInt(), 8);
    EXPECT_FALSE(player->updateGem(-1.f, false));
    EXPECT_EQ(player->currencyDiamondInt(), 0);

    BuffHolder bonus;
    bonus.update(BuffTarget{BuffEntity::Coin, StatType::ResourceGain}, 0.5f, true);
    player->updateInnerBuff(bonus);
    // With a gain bonus of 0.5, 10 coins become 15 and the balance 8.1 + 15 = 23.1. The price of 8
    // is taken without the bonus, leaving 15.1.
    player->updateCoin(10.f, false);
    EXPECT_FLOAT_EQ(player->currencyCoin(), 8.1f + 15.f);
    player->updateCoin(-8.f, false);
    EXPECT_FLOAT_EQ(player->currencyCoin(), 8.1f + 15.f - 8.f) << "a price costs what it says";
}

TEST_F(GameCorePlayer, HeroOffersRespectStarCapsAndDistinctAssets) {
    HeroRoster::listHeroAssetOwned.clear();
    const auto commons = [&] {
        std::vector<const HeroAsset*> out;
        for (HeroAsset& h : PersistenceAsset::instance().listHero)
            if (h.grade == Grade::Common) out.push_back(&h);
        return out;
    }();
    ASSERT_GE(commons.size(), 2u);
    // With two owned heroes as the whole choice, asking for three must return both once each and
    // not repeat one to fill the third place.
    HeroRoster::listHeroAssetOwned = {const_cast<HeroAsset*>(commons[0]), const_cast<HeroAsset*>(commons[1])};
    auto offers = player->getListHeroStatusAvailable(3);
    ASSERT_EQ(offers.size(), 2u) << "only two candidates";
    EXPECT_NE(offers[0]->heroAsset, offers[1]->heroAsset);
    for (const auto& o : offers) EXPECT_EQ(o->star(), 1);

    // One hero is now held at star 2 and the other at star 3. The first can be offered at 2 + 1 =
    // 3, the second has reached its cap, so one offer remains. The calls are repeated so that a
    // lucky draw does not pass.
    player->onPurchasedHero(offer(commons[0], 2));
    player->onPurchasedHero(offer(commons[1], 3));
    for (int i = 0; i < 20; ++i) {
        offers = player->getListHeroStatusAvailable(3);
        ASSERT_EQ(offers.size(), 1u) << "a hero at star 3 is never offered";
        EXPECT_EQ(offers[0]->heroAsset, commons[0]);
        EXPECT_EQ(offers[0]->star(), 3);
    }
}

TEST_F(GameCorePlayer, CardOffersOneStarAboveTheHeldCopyUpToFive) {
    const auto& cards = PersistenceAsset::instance().listMagicCardAsset;
    auto held = std::make_shared<RMagicCard>(&cards[0], 1);
    player->addMagicCard(held);
    // Changes the card the player holds through the shared pointer, so the next offer of it must
    // have star 4 + 1 = 5.
    held->starCount = 4;
    std::set<int> starsOfHeld;
    for (int i = 0; i < 200; ++i)
        for (const auto& o : player->getListMagicCardAvailable(3)) {
            if (o->magicCardAsset == &cards[0]) starsOfHeld.insert(o->starCount);
            else
                EXPECT_EQ(o->starCount, 1);
        }
    // The set equals {5} only if the held card turned up at least once and had no other star
    // count. An empty set, from a card that was not offered in 200 rounds, fails as well.
    EXPECT_EQ(starsOfHeld, std::set<int>{5});
    held->starCount = 5;
    for (int i = 0; i < 200; ++i)
        for (const auto& o : player->getListMagicCardAvailable(3)) EXPECT_NE(o->magicCardAsset, &cards[0]);
}

} // namespace
