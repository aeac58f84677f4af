/*
 * Runs the hero popups and cells of a run against the game's own hero data, on a small scene with
 * a canvas and one player. Each test sets up a party with join() and, for evolution, the owned
 * heroes with own(), then opens a popup, taps its buttons and reads the result from the player.
 * The owned list is static and the preview templates are registered globally, so the fixture puts
 * both back when a test ends. Heroes are handed to the popups as raw pointers while the test holds
 * the shared ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Game/Accessories/HeroSpinePreview.h"
#include "Game/Core/PlayerMain.h"
#include "Helper/HeroRoster.h"
#include "Popup/ILvEvolution.h"
#include "Popup/ILvHeroPreview.h"
#include "Popup/ILvReviveHero.h"
#include "Popup/PopupEvolution.h"
#include "Popup/PopupFairwellHero.h"
#include "Popup/MetaShowVfxReward.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "tests/game/EventCounter.h"
#include "tests/game/Popup/RewardPopupSupport.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace Keldo;
using namespace Keldo::Testing;
using Engine::Testing::TestWorld;

namespace {

// A run's player on the game's data, with the global canvas and its popups.
class HeroPopups : public ::testing::Test {
protected:
    void SetUp() override {
        world.create("Startup")->addComponent<InitScript>();
        world.step();
        scene = std::make_unique<RewardPopupScene>(world);
        player = world.create("Player")->addComponent<PlayerMain>();
        ownedBefore = HeroRoster::listHeroAssetOwned;
        for (const HeroAsset& hero : PersistenceAsset::instance().listHero) {
            const int id = hero.id;
            const std::string path = AssetLoader::pathHeroSpinePreview(id);
            // A path that is already registered is left alone and kept out of standIns, otherwise
            // TearDown would unregister a template this fixture did not add.
            if (Engine::Templates::has(path)) continue;
            // The id is captured by value because the factory runs later, when the loop variable
            // is gone. It ends up in the figure's name, by which a test can tell whose figure is
            // shown.
            Engine::Templates::registerTemplate(path, [id] {
                auto figure = Engine::GameObject::make("HeroPreview" + std::to_string(id));
                figure->addComponent<HeroSpinePreview>();
                return figure;
            });
            standIns.push_back(path);
        }
    }
    // The stand-ins go with the test: left behind, a later world that registers the real
    // previews would put them back when it ends, and every later run's cards would have none.
    void TearDown() override {
        HeroRoster::listHeroAssetOwned = ownedBefore;
        for (const std::string& path : standIns) Engine::Templates::unregisterTemplate(path);
    }

    // Paths registered by SetUp, and so the ones TearDown has to remove.
    std::vector<std::string> standIns;

    // Keeps the order of the registry, so index 0 is the same hero in each test. The pointers lead
    // into the registry's list and are not owned here.
    std::vector<const HeroAsset*> ofGrade(Grade grade) const {
        std::vector<const HeroAsset*> out;
        for (const HeroAsset& h : PersistenceAsset::instance().listHero)
            if (h.grade == grade) out.push_back(&h);
        return out;
    }
    // Joins by way of a purchase, so the party changes as it does in play. The caller keeps the
    // returned pointer when it needs the hero after the party has dropped it.
    std::shared_ptr<RHero> join(const HeroAsset* asset, int star = 1) {
        auto h = std::make_shared<RHero>();
        h->setData(player, asset, star);
        player->onPurchasedHero(h);
        return h;
    }
    // Replaces the owned list rather than adding to it, so the candidates for an evolution are
    // known exactly. The cast is needed because the list holds pointers to non-const assets.
    void own(std::vector<const HeroAsset*> assets) {
        HeroRoster::listHeroAssetOwned.clear();
        for (const HeroAsset* a : assets) HeroRoster::listHeroAssetOwned.push_back(const_cast<HeroAsset*>(a));
    }
    // Gives null when no option has this type. The popup still owns the option, so the pointer is
    // good only as long as the popup is.
    ILvEvolution* option(PopupEvolution* popup, EvolutionType type) const {
        for (const auto& o : popup->listILvEvolution)
            if (o && o->evolutionType == type) return o.get();
        return nullptr;
    }

    // Declared ahead of the scene that is built on it: members are destroyed in reverse order, so
    // the world outlives the scene.
    TestWorld world{21};
    std::unique_ptr<RewardPopupScene> scene;
    PlayerMain* player = nullptr;
    std::vector<HeroAsset*> ownedBefore;
};

// The numbers: a common hero's price is 10, so 15 diamonds cover the random option and leave 5,
// while the class option costs 10 + 10 = 20 and stays locked. Two rares are owned, one of them
// already in the party at star 2, so the draw has two possible outcomes and the test accepts both.
TEST_F(HeroPopups, EvolutionSwapsTheHeroForARandomOwnedHeroOneGradeUpForDiamonds) {
    const auto commons = ofGrade(Grade::Common), rares = ofGrade(Grade::Rare);
    ASSERT_GE(commons.size(), 1u);
    ASSERT_GE(rares.size(), 2u);
    own({commons[0], rares[0], rares[1]});
    auto hero = join(commons[0]);
    join(rares[1], 2);
    player->updateGem(15, false);
    auto* popup = dynamic_cast<PopupEvolution*>(showPopupEvolution(*scene->canvas, hero.get()));
    ASSERT_NE(popup, nullptr);
    world.steps(2);
    EXPECT_EQ(popup->heroPreview->previewHeroId(), commons[0]->id);

    ILvEvolution* random = option(popup, EvolutionType::Random);
    ILvEvolution* legend = option(popup, EvolutionType::Legend);
    ILvEvolution* byClass = option(popup, EvolutionType::Class);
    ASSERT_TRUE(random && legend && byClass);
    EXPECT_EQ(random->price, HeroRoster::getPriceDiamond(Grade::Common));
    ASSERT_EQ(random->listHeroResult.size(), 2u);
    // The results follow the order of the owned list, so index 1 is rares[1]. The star shown is
    // the one the hero would have after the evolution, 2 + 1, not the one it has now.
    EXPECT_EQ(random->listHeroResult[1]->star(), 3) << "a candidate held at star 2 comes at star 3";
    EXPECT_TRUE(random->buttonPrice->interactable());
    EXPECT_EQ(byClass->price, HeroRoster::getPriceDiamond(Grade::Common) + 10);
    EXPECT_FALSE(byClass->buttonPrice->interactable()) << "15 diamonds are short of 20";
    // The owned list holds one common and two rares, which leaves this option without a candidate.
    EXPECT_TRUE(legend->listHeroResult.empty());

    scene->tapOn(popup, "show0");
    EXPECT_TRUE(popup->panelShowHeroesEvoluable->gameObject()->activeSelf());
    EXPECT_EQ(popup->panelShowHeroesEvoluable->listItem.size(), 2u);

    // The locked button is tapped first, since a successful purchase closes the popup and would
    // leave nothing to tap.
    scene->tapOn(popup, "buttonPrice1");
    EXPECT_TRUE(player->findHero(commons[0]->id)) << "a short price button does nothing";
    scene->tapOn(popup, "buttonPrice0");
    EXPECT_EQ(player->findHero(commons[0]->id), nullptr);
    const RHero* risen = player->findHero(rares[1]->id);
    // The common hero leaves in both cases. If rares[1] is drawn, the held copy goes to star 3 and
    // the party is one hero; if rares[0] is drawn, it joins beside the held rare and the party is
    // two.
    const bool heldRose = player->listHero.size() == 1u && risen && risen->star() == 3;
    const bool otherJoined = player->listHero.size() == 2u && player->findHero(rares[0]->id);
    EXPECT_TRUE(heldRose || otherJoined) << "the held rare rose a star, or the other rare joined";
    EXPECT_EQ(player->currencyDiamondInt(), 5);
    EXPECT_TRUE(popup->isClosing());
}

// Three stars is the top, so a legendary held at three cannot take another copy and drops out of
// the candidates: of the two owned, legends[1] remains. The second half opens the popup for a
// legendary, which has no grade above it.
TEST_F(HeroPopups, NoOptionEvolvesALegendaryAndALegendaryHeldAtThreeStarsIsNotOffered) {
    const auto epics = ofGrade(Grade::Epic), legends = ofGrade(Grade::Legendary);
    ASSERT_GE(legends.size(), 2u);
    own({epics[0], legends[0], legends[1]});
    auto epic = join(epics[0]);
    join(legends[0], 3);
    auto* popup = dynamic_cast<PopupEvolution*>(showPopupEvolution(*scene->canvas, epic.get()));
    ASSERT_NE(popup, nullptr);
    ILvEvolution* random = option(popup, EvolutionType::Random);
    ASSERT_EQ(random->listHeroResult.size(), 1u);
    EXPECT_EQ(random->listHeroResult[0]->heroAsset, legends[1]);

    auto legend = join(legends[1]);
    popup = dynamic_cast<PopupEvolution*>(showPopupEvolution(*scene->canvas, legend.get()));
    for (const auto& o : popup->listILvEvolution) EXPECT_TRUE(o->listHeroResult.empty()) << int(o->evolutionType);
    // With 500 diamonds a lack of money cannot be the reason why the tap does nothing.
    player->updateGem(500, false);
    scene->tapOn(popup, "buttonPrice0");
    EXPECT_TRUE(player->findHero(legends[1]->id)) << "no candidate, nothing happens";
    EXPECT_FALSE(popup->isClosing());
}

// Six heroes fill the party and a seventh asks to join. Either a party hero or the newcomer is let
// go; the party changes with the tap, but the diamonds follow when the popup is gone.
TEST_F(HeroPopups, AFullPartyReleasesAHeroForItsGradePriceInDiamondsWhenThePopupHasClosed) {
    struct Row {
        const char* name;
        int release; // party place, or -1 for the newcomer
    };
    for (const Row row : {Row{"a party hero", 2}, Row{"the newcomer", -1}}) {
        SCOPED_TRACE(row.name);
        // Both rows use the same player, so the party of the first row has to go before six heroes
        // are joined again.
        player->listHero.clear();
        const auto& heroes = PersistenceAsset::instance().listHero;
        // Keeps the six heroes alive after the party lets one go, because the released hero is
        // read through a raw pointer.
        std::vector<std::shared_ptr<RHero>> party;
        for (size_t i = 0; i < 6; ++i) party.push_back(join(&heroes[i]));
        auto newcomer = std::make_shared<RHero>();
        newcomer->setData(player, &heroes[6], 1);
        // Read anew in each row, since the payment of the first row is still in the balance.
        const int diamonds = player->currencyDiamondInt();

        player->checkToAddToListHero(newcomer, false);
        auto* popup = scene->shown<PopupFairwellHero>();
        ASSERT_NE(popup, nullptr) << "the party is full";
        world.steps(2);
        // Compares just the beginning of the label, as the text may go on after the name.
        EXPECT_EQ(popup->listHeroName[2]->text().substr(0, heroes[2].displayName.size()), heroes[2].displayName);
        world.pressBack();
        world.step();
        EXPECT_FALSE(popup->isClosing()) << "the back key does nothing";

        const RHero* released = row.release >= 0 ? party[size_t(row.release)].get() : newcomer.get();
        const int price = HeroRoster::getPriceDiamond(released->heroAsset->grade);
        scene->tapOn(popup, row.release >= 0 ? "release2" : "releaseNew");
        if (row.release >= 0) {
            EXPECT_EQ(player->findHero(heroes[2].id), nullptr) << "the party changes at once";
            EXPECT_NE(player->findHero(heroes[6].id), nullptr);
        } else {
            EXPECT_EQ(player->findHero(heroes[6].id), nullptr);
            EXPECT_EQ(player->listHero.size(), 6u);
        }
        // Created after the tap, so it counts from there: the one event it hears comes while the
        // popup closes, not with the change of the party.
        Testing::EventCounter<OnRemoveHero> removed;
        // Three seconds after the tap nothing has been paid; by five seconds the popup is gone and
        // the price has arrived.
        world.advance(3.0);
        EXPECT_EQ(player->currencyDiamondInt(), diamonds) << "paid only when the popup has closed";
        world.advance(2.0);
        EXPECT_EQ(scene->shown<PopupFairwellHero>(), nullptr);
        EXPECT_EQ(removed.heard, 1);
        EXPECT_EQ(player->currencyDiamondInt(), diamonds + price);
    }
}

// The price is 20. With 15 diamonds the tap is refused and changes nothing but the toast; 10 more
// make 25, and the revival leaves 5.
TEST_F(HeroPopups, TheReviveCellRefusesWhenShortAndRevivesForItsPrice) {
    const auto rares = ofGrade(Grade::Rare);
    auto fallen = std::make_shared<RHero>();
    fallen->setData(player, rares[0], 1);
    // The argument is a change, not a new value: taking away the full HP leaves the hero at 0. The
    // hero has not been joined, so finding it in the party later proves the revival put it there.
    fallen->updateHp(-fallen->maxHp());
    // The cell is placed straight on the canvas without its popup, so the test covers the cell
    // alone.
    auto* cell = Engine::Templates::instantiate(ILvReviveHero::kTemplate, CanvasGlobal::instanceTransform())->getComponent<ILvReviveHero>();
    ASSERT_NE(cell, nullptr);
    cell->setData(fallen);
    world.step();
    EXPECT_EQ(cell->buttonRevive->uiText()->text(), "20");
    player->updateGem(15, false);

    scene->tapOn(cell, "buttonRevive");
    EXPECT_EQ(player->currencyDiamondInt(), 15) << "nothing spent";
    EXPECT_EQ(player->findHero(rares[0]->id), nullptr);
    EXPECT_EQ(fallen->hp(), 0.f);
    ASSERT_TRUE(scene->canvas->lastToast());
    EXPECT_EQ(scene->canvas->lastToast()->message, ILvReviveHero::kShortToast);

    player->updateGem(10, false);
    scene->tapOn(cell, "buttonRevive");
    EXPECT_EQ(player->currencyDiamondInt(), 5);
    EXPECT_NE(player->findHero(rares[0]->id), nullptr);
    EXPECT_TRUE(fallen->isFullHp());
    // A locked button keeps a second tap from charging for the same hero again.
    EXPECT_FALSE(cell->buttonRevive->interactable());
}

// One cell is given a second hero while the first is still in the party. It has to swap the figure
// and stop following the first hero, or the bar would move with the wrong one.
TEST_F(HeroPopups, AReusedHeroCellShowsTheHeroItWasGivenAndFollowsOnlyItsHp) {
    const auto& heroes = PersistenceAsset::instance().listHero;
    auto first = join(&heroes[0]);
    auto second = join(&heroes[1]);
    auto* popup = dynamic_cast<PopupEvolution*>(showPopupEvolution(*scene->canvas, first.get()));
    ASSERT_NE(popup, nullptr);
    ILvHeroPreview* cell = popup->heroPreview.get();
    world.steps(2);
    ASSERT_NE(cell->heroSpinePreview(), nullptr);
    EXPECT_EQ(cell->heroSpinePreview()->gameObject()->name(), "HeroPreview" + std::to_string(heroes[0].id));

    cell->setData(second);
    world.step();
    EXPECT_EQ(cell->previewHeroId(), heroes[1].id);
    ASSERT_NE(cell->heroSpinePreview(), nullptr);
    EXPECT_EQ(cell->heroSpinePreview()->gameObject()->name(), "HeroPreview" + std::to_string(heroes[1].id));
    // The old figure must leave the container, otherwise two would stand on top of each other.
    EXPECT_EQ(cell->previewContainer->childCount(), 1);

    // The bar now belongs to the second hero, so half the first one's HP lost leaves it at 1, and
    // a quarter lost by the second brings it to 0.75.
    first->updateHpPercent(-0.5f);
    EXPECT_FLOAT_EQ(cell->hpBar->value(), 1.f) << "another hero's HP";
    second->updateHpPercent(-0.25f);
    EXPECT_FLOAT_EQ(cell->hpBar->value(), 0.75f);

    // Buying a hero that is already held raises it to star 2, which gives fadeStar() a newest star
    // at index 1.
    player->onPurchasedHero(second);
    ASSERT_EQ(second->star(), 2);
    cell->fadeStar();
    EXPECT_TRUE(cell->listStar[1]->gameObject()->activeSelf());
    EXPECT_FALSE(cell->listStar[2]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(cell->listStar[1]->color().a, 0.f) << "the newest star fades in";
    EXPECT_FLOAT_EQ(cell->listStar[0]->color().a, 1.f);
    // The fade has a delay of 0.2 s, so at 0.15 s the star is still clear; after another 1.2 s it
    // is fully drawn.
    world.advance(0.15);
    EXPECT_FLOAT_EQ(cell->listStar[1]->color().a, 0.f) << "after 0.2 s";
    world.advance(1.2);
    EXPECT_FLOAT_EQ(cell->listStar[1]->color().a, 1.f);
}

} // namespace
