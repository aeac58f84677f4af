/*
 * Opens the run's shops the way a player reaches them and checks that their buttons name a price
 * and a currency. A table of rows drives one parameterized test: a row knows how to open its shop,
 * which buttons to read and what the labels must look like. Separate tests cover the diamond offer
 * behind the coin counter, with enough diamonds and one short, and the error raised for a button
 * that has no label. The shops share the fixture's world and player, so a row sets up whatever
 * state its shop needs before it opens it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "Helper/ResourceDiamond.h"
#include "Popup/PopupGeneralStore.h"
#include "Popup/PopupGetDiamond.h"
#include "Popup/PopupGetIngameCoin.h"
#include "Popup/PopupGoldenRoulette.h"
#include "Popup/PopupHealth.h"
#include "Popup/PopupMagicCardShop.h"
#include "Popup/PopupMercenaryCamp.h"
#include "Popup/PopupVillage.h"
#include "Popup/RunPopupSupport.h"
#include "ZorvFoundation/Ui/Toast.h"
#include "tests/game/Popup/RunPopupFixture.h"

using namespace Keldo;
using Keldo::Testing::RunPopupFixture;

namespace {

// The using-declarations give these members public access, because the lambdas in the price table
// call them through a reference from outside the class.
class PriceButtons : public RunPopupFixture {
public:
    using RunPopupFixture::player;
    using RunPopupFixture::rollOnto;
    using RunPopupFixture::tap;
    using RunPopupFixture::waitFor;
    // The returned village popup only signals success: callers test it for null and then wait for
    // the shop popup themselves. Null means that the village never showed or the tap failed.
    Engine::GameObject* openFromVillage(const std::string& shopButton) {
        rollOnto(TileEventType::Village);
        Engine::GameObject* village = waitFor<PopupVillage>();
        if (!village) return nullptr;
        world.advance(1.5, kDt); // the gift lands before the shops take taps
        return tap(village, shopButton) ? village : nullptr;
    }
};

// One shop of the table. The name becomes both the test's suffix and the screenshot's name, so it
// must be unique and hold only letters, digits and underscores, as GoogleTest demands.
struct PriceRow {
    std::string name;
    // Returns null when any step on the way to the shop fails, which the test reports before it
    // reads a label.
    std::function<Engine::GameObject*(PriceButtons&)> open;
    std::vector<std::string> buttons;
    // Has to match the whole label. The camp's pattern takes "Buy 50 coins" and "Need 12.5 coins",
    // but not a price with two decimals or without a currency.
    std::string pattern;
    // Set where "Need" and a disabled button must go together. It is false for the diamond offer,
    // whose "Need 60 diamonds" button can still be tapped and leads on to another popup, and for
    // labels that have no "Need" form.
    bool needWhenDisabled;
};

const std::vector<PriceRow>& priceRows() {
    // A function-local static is built on first use, so the suite can be sized during static
    // initialization without depending on the order of globals.
    static const std::vector<PriceRow> rows{
        {"shop_camp", [](PriceButtons& f) { f.rollOnto(TileEventType::Barrack); return f.waitFor<PopupMercenaryCamp>(); },
         {"buy0", "buy1", "buy2"}, "^(Buy|Need) [0-9]+(\\.[0-9])? coins$", true},
        {"shop_magic_cards", [](PriceButtons& f) { f.rollOnto(TileEventType::MagicShop); return f.waitFor<PopupMagicCardShop>(); },
         {"buy0", "buy1", "buy2"}, "^(Buy|Need) [0-9]+(\\.[0-9])? coins$", true},
        {"shop_general_store",
         [](PriceButtons& f) { return f.openFromVillage("buttonBonusCard") ? f.waitFor<PopupGeneralStore>() : nullptr; },
         {"buy0", "buy1", "buy2"}, "^(Buy|Need) [0-9]+ coins$", true},
        {"shop_healer",
         [](PriceButtons& f) {
             // Takes half the health from the first hero before the tile is reached, so that the
             // healer has something to heal.
             f.player->listHero.front()->updateHpPercent(-0.5f);
             f.rollOnto(TileEventType::Health);
             return f.waitFor<PopupHealth>();
         },
         {"heal0", "heal1"}, "^[0-9]+ coins$", false},
        {"shop_roulette", [](PriceButtons& f) { f.rollOnto(TileEventType::GoldenRoulette); return f.waitFor<PopupGoldenRoulette>(); },
         {"bet0", "bet1", "bet2"}, "^Bet [0-9]+ coins$", false},
        {"shop_run_coins",
         [](PriceButtons& f) -> Engine::GameObject* {
             ResourceDiamond::setValue(238);
             Engine::GameObject* canvasRun =
                 Engine::SceneManager::getSceneByName(SceneSwitcher::kSceneBoard)->findRoot("CanvasRun");
             return canvasRun && f.tap(canvasRun, "coinCounter") ? f.waitFor<PopupGetIngameCoin>() : nullptr;
         },
         {"buttonWatch"}, "^(Buy|Need) 60 diamonds$", false},
    };
    return rows;
}

// The parameter is an index into the table rather than a row, so GoogleTest does not have to copy
// or print the row's functions.
class PriceButtonRows : public PriceButtons, public ::testing::WithParamInterface<size_t> {};

// Every buy or pay button of the run's shops says what it costs and in which currency, and
// says "Need" exactly when the player cannot pay.
TEST_P(PriceButtonRows, ShowsItsPriceAndCurrency) {
    const PriceRow& row = priceRows()[GetParam()];
    Engine::GameObject* ui = row.open(*this);
    ASSERT_NE(ui, nullptr);
    world.advance(1.5, kDt); // cards open, then the prices show
    const std::regex pattern(row.pattern);
    for (const std::string& id : row.buttons) {
        SCOPED_TRACE(id);
        ASSERT_NE(find(ui, id), nullptr);
        const std::string label = text(ui, id);
        EXPECT_TRUE(std::regex_match(label, pattern)) << "'" << label << "'";
        if (row.needWhenDisabled) {
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test. "Need 50 coins" gives 0 and requires a disabled button; "Buy 50 coins" gives
            // npos and requires an enabled one.
            EXPECT_EQ(label.rfind("Need", 0) == 0, !interactable(ui, id)) << label;
        }
    }
    shoot(row.name);
}

// The range leaves out its end, so the indexes run from 0 to size minus 1. A new row in the table
// becomes a new test with no change here.
INSTANTIATE_TEST_SUITE_P(RunShops, PriceButtonRows, ::testing::Range(size_t(0), priceRows().size()),
                         [](const ::testing::TestParamInfo<size_t>& row) { return priceRows()[row.param].name; });

TEST_F(PriceButtons, RunCoinOfferNamesTheStoredDiamondsItSpends) {
    // An amount well above the price of 60 and easy to find in the text, so the offer must show
    // the real balance.
    ResourceDiamond::setValue(238);
    Engine::GameObject* canvasRun = Engine::SceneManager::getSceneByName(SceneSwitcher::kSceneBoard)->findRoot("CanvasRun");
    ASSERT_NE(canvasRun, nullptr);
    ASSERT_TRUE(tap(canvasRun, "coinCounter"));
    Engine::GameObject* ui = waitFor<PopupGetIngameCoin>();
    ASSERT_NE(ui, nullptr);
    const std::string offer = text(ui, "offer");
    EXPECT_NE(offer.find("stored diamonds"), std::string::npos) << offer;
    EXPECT_NE(offer.find("238"), std::string::npos) << "how many the player has: " << offer;
    EXPECT_EQ(text(ui, "buttonWatch"), "Buy 60 diamonds");
}

// Short of diamonds: the "Not enough" banner is drawn over the diamond offer that opens after it,
// not under its dim.
TEST_F(PriceButtons, TheShortageToastIsDrawnAboveThePopupThatOpensAfterIt) {
    // One diamond short of the price, the closest case that must be refused.
    ResourceDiamond::setValue(59);
    Engine::GameObject* canvasRun = Engine::SceneManager::getSceneByName(SceneSwitcher::kSceneBoard)->findRoot("CanvasRun");
    ASSERT_NE(canvasRun, nullptr);
    ASSERT_TRUE(tap(canvasRun, "coinCounter"));
    Engine::GameObject* ui = waitFor<PopupGetIngameCoin>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(text(ui, "buttonWatch"), "Need 60 diamonds");
    // Only a short wait, so that the banner is still up when the popup that follows it is
    // examined.
    ASSERT_TRUE(tap(ui, "buttonWatch", 0.3));
    Engine::GameObject* offer = shown<PopupGetDiamond>();
    ASSERT_NE(offer, nullptr);
    Toast* toast = CanvasGlobal::instance()->toast.get();
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->gameObject()->activeInHierarchy());
    ASSERT_TRUE(CanvasGlobal::instance()->lastToast().has_value());
    EXPECT_EQ(CanvasGlobal::instance()->lastToast()->message, "Not enough diamonds");
    // Sibling indexes can be compared only under one parent. The climb goes from the offer up to
    // the ancestor that sits directly beside the banner, and ends at null if the two share no such
    // parent.
    const Engine::Transform* parent = toast->transform()->parent();
    const Engine::Transform* popupAtCanvas = offer->transform();
    while (popupAtCanvas && popupAtCanvas->parent() != parent) popupAtCanvas = popupAtCanvas->parent();
    ASSERT_NE(popupAtCanvas, nullptr) << "the offer and the banner share the global canvas";
    // The higher sibling index counts as drawn later, and so on top.
    EXPECT_GT(toast->transform()->siblingIndex(), popupAtCanvas->siblingIndex());
    shoot("run_coins_not_enough");
}

TEST_F(PriceButtons, ALabelSetOnAButtonWithoutOneIsAnError) {
    Engine::GameObject* bare = world.create("bare");
    auto* button = bare->addComponent<Engine::Button>();
    // The expectation is set up before the call, so it is already listening when the error is
    // raised.
    Engine::Testing::ExpectError claim(world, "has no label");
    RunPopupSupport::setButtonLabel(button, "Buy 50 coins");
}

} // namespace
