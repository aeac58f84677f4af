/*
 * Runs one loop over a table of popups, where a row tells how to open the popup, which button to
 * tap and how to read what is paid and what is granted. Both readings are taken before the first
 * tap, after it and after the second, so a double payment shows as a change between the last two.
 * Another popup needs only another row. The game data must be loaded before the scene, the player
 * and the rows are made, because the rows take their heroes from it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Game/Core/PlayerMain.h"
#include "Helper/HeroRoster.h"
#include "Helper/ResourceCoin.h"
#include "Helper/ResourceDiamond.h"
#include "Popup/PopupEvolution.h"
#include "Popup/PopupPurchaseItem.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "tests/game/Popup/RewardPopupSupport.h"

using namespace Keldo;
using namespace Keldo::Testing;
using Engine::Testing::TestWorld;

namespace {

// The pay-or-grant buttons of the popups, each tapped twice two frames apart (inside the
// popup's close): the first tap pays and grants, the second does nothing.
class OneTapGrant : public ::testing::Test {
protected:
    // The step lets the start-up script run before anything uses its data; the scene is held by
    // pointer so that it can be built after that step. The owned heroes are static and one row
    // replaces them, so they are kept here and put back in TearDown.
    void SetUp() override {
        world.create("Startup")->addComponent<InitScript>();
        world.step();
        scene = std::make_unique<RewardPopupScene>(world);
        player = world.create("Player")->addComponent<PlayerMain>();
        ownedBefore = HeroRoster::listHeroAssetOwned;
    }
    void TearDown() override { HeroRoster::listHeroAssetOwned = ownedBefore; }

    // Points into the asset's own list, so nothing is to be freed; null when no hero has the
    // grade, which the test rules out before it uses the result.
    const HeroAsset* firstOf(Grade grade) const {
        for (const HeroAsset& h : PersistenceAsset::instance().listHero)
            if (h.grade == grade) return &h;
        return nullptr;
    }

    TestWorld world{33};
    std::unique_ptr<RewardPopupScene> scene;
    PlayerMain* player = nullptr;
    std::vector<HeroAsset*> ownedBefore;
};

TEST_F(OneTapGrant, EveryGrantButtonPaysOnceWhenTappedTwice) {
    struct Row {
        std::string name, button;
        std::function<Popup*()> open;
        std::function<int64_t()> paid;    // what the player pays with
        std::function<int64_t()> granted; // what the button grants
    };
    const HeroAsset* common = firstOf(Grade::Common);
    const HeroAsset* rare = firstOf(Grade::Rare);
    ASSERT_TRUE(common && rare);
    // The popup gets only a plain pointer to this hero, so the hero is held outside the row's
    // function and lives through both taps.
    std::shared_ptr<RHero> hero;
    const std::vector<Row> rows = {
        {"evolution", "buttonPrice0",
         [&]() -> Popup* {
             // With one common and one rare hero owned, the rare one is the hero the common one
             // can rise to, and the reader below looks for it by its id.
             HeroRoster::listHeroAssetOwned = {const_cast<HeroAsset*>(common), const_cast<HeroAsset*>(rare)};
             player->updateListHero({});
             hero = std::make_shared<RHero>();
             hero->setData(player, common, 1);
             player->onPurchasedHero(hero);
             // The call takes a difference, so what the player already holds is subtracted to
             // arrive at 100.
             player->updateGem(100.f - float(player->currencyDiamondInt()), false);
             return showPopupEvolution(*scene->canvas, hero.get());
         },
         [&] { return int64_t(player->currencyDiamondInt()); },
         [&] {
             // Without the rare hero the reading is 0, so the first tap has to bring it up to at
             // least one star.
             const RHero* risen = player->findHero(rare->id);
             return int64_t(risen ? risen->star() : 0);
         }},
        {"purchase item", "buttonPrice",
         [&]() -> Popup* {
             // 100 diamonds cover the price of 30 more than once, so a second payment would show
             // as 40 left instead of 70 and could not be hidden by a lack of diamonds.
             ResourceDiamond::setValue(100);
             return showPopupPurchaseItem(*scene->canvas, PackageItem(RewardType::Gold, 200, 0),
                                                         PackagePricing(CurrencyType::Diamond, 30, ""));
         },
         [] { return ResourceDiamond::value(); }, [] { return ResourceCoin::value(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Popup* popup = row.open();
        ASSERT_NE(popup, nullptr);
        world.advance(0.5);
        const int64_t paidBefore = row.paid(), grantedBefore = row.granted();
        scene->tapOn(popup, row.button);
        const int64_t paidOnce = row.paid(), grantedOnce = row.granted();
        EXPECT_LT(paidOnce, paidBefore) << "the first tap pays";
        EXPECT_GT(grantedOnce, grantedBefore) << "the first tap grants";
        // The second tap proves something only while the popup is still closing, so this is
        // required and not merely expected.
        ASSERT_TRUE(popup->isClosing());
        scene->tapOn(popup, row.button);
        EXPECT_EQ(row.paid(), paidOnce) << "the second tap pays nothing";
        EXPECT_EQ(row.granted(), grantedOnce) << "the second tap grants nothing";
        world.advance(0.5);
    }
}

} // namespace
