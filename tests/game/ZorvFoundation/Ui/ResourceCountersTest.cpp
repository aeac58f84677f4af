/*
 * Runs the lobby's resource counters through a reward: the store is credited first, icons fly from
 * a chest to a counter, and the shown number catches up when the last one lands. The fixture
 * builds two diamond counters that share one store and one default flight option but have separate
 * icon pools. Flights start through a counter's tweenValueVisually or directly through the
 * transition helper, and are then followed frame by frame in a simulated world. Other tests cover
 * shortened numbers, counting up without icons, the tap that leads to the first page, the separate
 * pop-and-fly animation and a rendered picture of a burst.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "Helper/ResourceDiamond.h"
#include "Helper/StaminaStore.h"
#include "Templates/HudTemplates.h"
#include "Game/Lobby/LobbyMainPanel.h"
#include "Game/Lobby/LobbyPageView.h"
#include "ZorvFoundation/Ui/IconPopFlyAnimation.h"
#include "ZorvFoundation/Ui/ItemCurveTransition.h"
#include "engine/ui/RectTransform.h"
#include "ZorvFoundation/Ui/ItemCurveTransitionHelper.h"
#include "ZorvFoundation/Ui/UiResourceDiamond.h"
#include "ZorvFoundation/Ui/UiResourceStamina.h"
#include "engine/core/DesignSize.h"
#include "engine/platform/Backend.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/UiBuilders.h"

using namespace Keldo;
using namespace Keldo::Engine;
using Keldo::Engine::Testing::TestWorld;

namespace {

constexpr float kDt = 1.f / 60.f;

// A lobby top bar of two diamond counters, each with its own pool of flying diamonds, and a
// chest in the middle of the screen that gives the reward.
class LobbyCounters : public ::testing::Test {
protected:
    void SetUp() override {
        // The default flight option is shared by the counters and outlives a test, so it is reset
        // both here and in TearDown.
        ItemCurveTransitionHelper::resetDefaultOption();
        ResourceDiamond::instance().init();
        registerHudTemplates();
        GameObject* canvas = world.scene().addRoot(buildUi(Ui::canvas(
            {.id = "CanvasLobby",
             .children = {Ui::image({.id = "background", .rect = UiRect::fill(), .color = Color::rgba8(36, 52, 70)}),
                          Ui::image({.id = "chest", .rect = UiRect::center({200, 200}), .color = Color::rgba8(150, 100, 40)}),
                          visualCounterSpec("topBar", "diamond icon", UiRect::at({1, 1}, {-30, -40}, {300, 90})),
                          visualCounterSpec("shopBar", "diamond icon", UiRect::at({0, 1}, {30, -40}, {300, 90}))}})));
        UiBindings ui(*canvas, "CanvasLobby");
        // The order matters: the counter bound last becomes UiResourceDiamond::instance(), and the
        // tests expect that to be the top bar. Swapping these two lines would send the icons to
        // the shop bar.
        shop = bindVisualCounter<UiResourceDiamond>(ui, "shopBar", kFlyingIconDiamond);
        top = bindVisualCounter<UiResourceDiamond>(ui, "topBar", kFlyingIconDiamond);
        chest = ui.object("chest").transform()->position();
        target = ui.object("topBarIcon").transform()->position();
        world.step(kDt);
    }
    void TearDown() override { ItemCurveTransitionHelper::resetDefaultOption(); }

    // Lists the icons in the air. Resting icons stay in the pool as inactive children, so the
    // search includes inactive objects and the filter then keeps the active ones.
    std::vector<ItemCurveTransition*> flying(UiResourceDiamond* counter) const {
        std::vector<ItemCurveTransition*> out;
        for (auto* icon : counter->itemPooler->getComponentsInChildren<ItemCurveTransition>(true))
            if (icon->gameObject()->activeSelf()) out.push_back(icon);
        return out;
    }

    TestWorld world;
    UiResourceDiamond* top = nullptr;
    UiResourceDiamond* shop = nullptr;
    Vec3 chest{}, target{};
};

TEST_F(LobbyCounters, NumbersShowInShortFormFromTheirThreshold) {
    struct Case {
        int64_t value;
        int threshold;
        const char* shown;
    };
    // The threshold is inclusive and the short form cuts off instead of rounding: 1999 becomes 1K
    // and 2500000 becomes 2M. With a threshold of 10000, 9999 is still written in full. The 3B
    // case does not fit in 32 bits, hence the int64_t value.
    for (const Case& c : {Case{999, 1000, "999"}, Case{1000, 1000, "1K"}, Case{1999, 1000, "1K"},
                          Case{2500000, 1000, "2M"}, Case{3000000000, 1000, "3B"}, Case{9999, 10000, "9999"},
                          Case{10000, 10000, "10K"}}) {
        SCOPED_TRACE(c.value);
        top->shorteningThreshold = c.threshold;
        top->setValueText(c.value);
        EXPECT_EQ(top->valueText, c.shown);
        EXPECT_EQ(top->textValue->text(), c.shown) << "the label shows it too";
    }
    ResourceDiamond::setValue(2500);
    top->shorteningThreshold = 1000;
    top->refresh();
    EXPECT_EQ(top->valueText, "2K") << "a refresh reads the store";
    auto* stamina = world.create("stamina")->addComponent<UiResourceStamina>();
    StaminaStore::setStamina(123456);
    stamina->refresh();
    EXPECT_EQ(stamina->valueText, "123456/" + std::to_string(StaminaStore::hudLimit())) << "never shortened";
}

// The reward is credited first; the counters keep the old number until the last icon lands.
TEST_F(LobbyCounters, CreditedDiamondsShowWhenTheBurstHasLanded) {
    ResourceDiamond::setValue(100);
    UiResourceDiamond::refreshAll();
    // Credits the store without refreshing the counters, so they go on showing 100 while the store
    // already holds 150.
    ResourceDiamond::update(50, true, false);
    int completed = 0;
    // A null option means the shared default here, 15 icons at once. The helper's doTransition
    // treats null differently and flies a single icon.
    UiResourceDiamond::instance()->tweenValueVisually(chest, nullptr, [&] { ++completed; });
    EXPECT_EQ(UiResourceDiamond::instance(), top) << "the newest counter receives the icons";

    world.step(kDt);
    world.step(kDt);
    const auto icons = flying(top);
    ASSERT_EQ(icons.size(), 15u) << "the shared default flies 15 icons, all at once";
    // A set keeps equal angles once, so its size counts the different ones. The check asks for
    // more than 10 of 15, which leaves room for chance repeats.
    std::set<float> angles;
    for (auto* icon : icons) {
        EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.5f);
        angles.insert(icon->transform()->localRotation().eulerAngles().z);
    }
    EXPECT_GT(angles.size(), 10u) << "each turned by its own random angle";

    // Together with the two frames above about 1.03 s have passed, and the burst is still in the
    // air. The next 0.25 s must contain the last landing.
    world.advance(1.0, kDt);
    EXPECT_EQ(top->valueText, "100");
    EXPECT_EQ(shop->valueText, "100");
    EXPECT_EQ(completed, 0);
    float highest = 0;
    // The jump is a local offset of the icon's jump layer, apart from the path that the icon's
    // root follows to the target.
    for (auto* icon : icons) highest = std::max(highest, icon->jumpLayer->localPosition().y);
    EXPECT_LE(highest, 250.f);

    world.advance(0.25, kDt);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(top->valueText, "150") << "every live counter of the class shows the store at once";
    EXPECT_EQ(shop->valueText, "150");
    for (auto* icon : icons) {
        const Vec3 at = icon->transform()->position();
        EXPECT_NEAR(at.x, target.x, 0.5f);
        EXPECT_NEAR(at.y, target.y, 0.5f);
    }
    world.advance(0.1, kDt);
    EXPECT_TRUE(flying(top).empty()) << "each icon goes back to its pool 0.05 s after landing";
    // Checked again after the icons have gone back, since returning to the pool must not call the
    // completion a second time.
    EXPECT_EQ(completed, 1);
}

TEST_F(LobbyCounters, NoOptionFliesOneIconWithoutAJump) {
    int completed = 0;
    ItemCurveTransitionHelper::doTransition(top->itemPooler.get(), chest, target, nullptr, [&] { ++completed; });
    world.steps(2, kDt);
    const auto icons = flying(top);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_FLOAT_EQ(icons[0]->transform()->localScale().x, 1.f);
    EXPECT_FLOAT_EQ(icons[0]->jumpLayer->localPosition().y, 0.f);
    // With the two frames before, this ends at about 0.98 s, just short of landing. The next 0.1 s
    // passes the landing but not the rest at the target, and the last 0.12 s passes that too.
    world.advance(0.95, kDt);
    EXPECT_EQ(completed, 0);
    world.advance(0.1, kDt);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(flying(top).size(), 1u) << "it rests 0.1 s at the target";
    world.advance(0.12, kDt);
    EXPECT_TRUE(flying(top).empty());
}

TEST_F(LobbyCounters, IconsAppearOnRealTimeWhateverTheTimeScale) {
    auto option = std::make_shared<CurveTransitionOption>();
    option->spawnCount = 5;
    option->spawnInterval = 0.05f;
    // Scaled time stands still from here on, so icons that waited on it for their turn would never
    // appear.
    Time::setTimeScale(0.f);
    ItemCurveTransitionHelper::doTransition(top->itemPooler.get(), chest, target, option, {});
    std::vector<double> appeared;
    // Five icons 0.05 s apart need about 0.2 s, or 20 frames of 0.01 s. The limit of 40 frames
    // ends the loop if some never appear.
    for (int frame = 0; frame < 40 && appeared.size() < 5; ++frame) {
        world.step(0.01f);
        while (flying(top).size() > appeared.size()) appeared.push_back(Time::unscaledTime());
    }
    // Restored before the assertion, because a failing ASSERT leaves the function at once and the
    // clock would stay stopped for later tests.
    Time::setTimeScale(1.f);
    ASSERT_EQ(appeared.size(), 5u) << "the appearances do not wait for the stopped clock";
    // Appearances are seen only at frame ends, so a gap may be off by about one 0.01 s frame. Two
    // icons in the same frame would give a gap of 0 and fail.
    for (size_t i = 1; i < appeared.size(); ++i) EXPECT_NEAR(appeared[i] - appeared[i - 1], 0.05, 0.011);
}

TEST_F(LobbyCounters, ScalingTheCountLeavesTheSharedDefaultAlone) {
    const CurveTransitionOptionRef shared = ItemCurveTransitionHelper::defaultOption();
    const CurveTransitionOptionRef doubled = ItemCurveTransitionHelper::cloneTransitionByAmount(2);
    // Twice 15 would be 30, but the copy stops at 20.
    EXPECT_EQ(doubled->spawnCount, 20) << "capped";
    EXPECT_NE(doubled, shared);
    EXPECT_EQ(shared->spawnCount, 15) << "later flights of every counter still fly 15";
    EXPECT_EQ(ItemCurveTransitionHelper::cloneTransitionByAmount(1)->spawnCount, 15);
    EXPECT_EQ(top->getDefaultTransitionOption(), shared);
}

// A flight with nothing to fly never leaves its caller waiting.
TEST_F(LobbyCounters, NothingToFlyRefreshesAndCompletesAtOnce) {
    ResourceDiamond::setValue(10);
    UiResourceDiamond::refreshAll();
    auto none = std::make_shared<CurveTransitionOption>();
    none->spawnCount = 0;
    ResourceDiamond::update(5, true, false);
    int completed = 0;
    // There is no world step before the checks, so both the refresh and the completion have to
    // happen inside this call.
    top->tweenValueVisually(chest, none, [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(top->valueText, "15");

    auto* bare = world.create("bare")->addComponent<UiResourceDiamond>();
    ResourceDiamond::update(5, true, false);
    // The second reason for having nothing to fly. The value is 15 + 5 = 20, and the older top
    // counter must show it as well as the bare one.
    bare->tweenValueVisually(chest, nullptr, [&] { ++completed; });
    EXPECT_EQ(completed, 2) << "a counter without an icon pool";
    EXPECT_EQ(top->valueText, "20");
    EXPECT_EQ(bare->valueText, "20");
}

TEST_F(LobbyCounters, SilentCountUpEndsOnTheStoredValue) {
    ResourceDiamond::setValue(200);
    UiResourceDiamond::refreshAll();
    int completed = 0;
    // The count starts at the stored value less the amount, 200 - 100 = 100, and climbs to 200
    // within 1 s. The store itself is not changed.
    top->tweenValueSilently(100, 1.f, [&] { ++completed; });
    world.step(kDt);
    // stoi stops at the first character that is not a digit, so this reads the count correctly
    // only while the text is not shortened; "1K" would give 1.
    const int early = std::stoi(top->valueText);
    EXPECT_GE(early, 100);
    EXPECT_LT(early, 120) << "counting starts 100 below the store";
    world.advance(0.5, kDt);
    const int middle = std::stoi(top->valueText);
    EXPECT_GT(middle, early);
    EXPECT_LT(middle, 200);
    EXPECT_EQ(shop->valueText, "200") << "only the counter that counts shows the count";
    world.advance(0.6, kDt);
    EXPECT_EQ(top->valueText, "200");
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(flying(top).empty()) << "no icons";
}

TEST_F(LobbyCounters, TappingADiamondCounterBringsTheLobbyToItsFirstPage) {
    auto* panel = world.create("LobbyMainPanel")->addComponent<LobbyMainPanel>();
    for (int i = 0; i < 3; ++i)
        panel->pageViews.push_back(Ref<LobbyPageView>(world.create("page" + std::to_string(i))->addComponent<LobbyPageView>()));
    world.advance(0.2, kDt); // the panel's start-up ends on the world page
    panel->goToPage(2);
    // The middle of the design area, where the chest is drawn and no counter lies.
    world.tap({540, 960});
    EXPECT_EQ(panel->currentPageIndex(), 2) << "a tap elsewhere does nothing";
    const Vec2 counter = dynamic_cast<RectTransform*>(top->transform())->worldRect().center();
    world.tap(counter);
    EXPECT_EQ(panel->currentPageIndex(), 0);
}

TEST(IconPopFly, PopsThenFliesInAnArcAndEndsAtTheTarget) {
    TestWorld world;
    GameObject* host = world.create("host");
    GameObject* icon = world.create("icon");
    int done = 0;
    // Serves only as a component on which the sequence can run; the icon that moves is a separate
    // object.
    auto* runner = host->addComponent<ItemCurveTransition>();
    runner->startSequence(IconPopFlyAnimation::IEStartAnimation(Ref<GameObject>(icon), {10, 0, 0}, {0, 0, 0}, [&] { ++done; }));
    // Checked before any step: the sequence sets the tiny starting scale as soon as it is started.
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 0.01f);
    world.advance(0.65, 0.01f);
    EXPECT_NEAR(icon->transform()->localScale().x, 1.f, 0.05f) << "popped";
    world.advance(0.55, 0.01f);
    const Vec3 mid = icon->transform()->position();
    EXPECT_NEAR(mid.x, 5.f, 0.6f);
    // The tolerance is tighter for y than for x because height hardly changes near the top of the
    // arc, while x keeps moving at speed.
    EXPECT_NEAR(mid.y, 5.f, 0.1f) << "the top of the arc";
    world.advance(0.55, 0.01f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(icon->transform()->position(), (Vec3{10, 0, 0}));
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 0.f);
}

// The burst half-way between the chest and the top bar; the picture is kept as a file.
TEST_F(LobbyCounters, ScreenshotShowsTheBurstInFlight) {
    ResourceDiamond::update(50, true, false);
    top->tweenValueVisually(chest, nullptr, {});
    world.advance(0.6, kDt);
    const auto icons = flying(top);
    ASSERT_EQ(icons.size(), 15u);
    std::filesystem::path dir = std::filesystem::path(KELDO_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    const std::string shot = (dir / "lobby_counter_burst.png").string();
    // The picture has the design size, so positions on the canvas can serve as pixel coordinates
    // below without scaling.
    ASSERT_TRUE(renderToPng(world.engine().drawList(), shot, int(kDesignWidth), int(kDesignHeight)));
    ImageFile image;
    ASSERT_TRUE(readImageFile(shot, image));
    const uint32_t background = image.pixel(540, 400);
    int drawnIcons = 0;
    for (auto* icon : icons) {
        const Vec3 path = icon->transform()->position();
        EXPECT_GT(path.y, chest.y + 50.f) << "on its way up";
        EXPECT_LT(path.y, target.y);
        // The root gives the position along the path, which must lie between chest and target. The
        // icon layer gives the place where the picture is drawn, so that is where the pixel is
        // sampled.
        const Vec3 at = icon->iconLayer->position();
        if (image.pixel(int(at.x), int(at.y)) != background) ++drawnIcons;
    }
    EXPECT_GT(drawnIcons, 10) << "the icons are drawn where they fly";
}

} // namespace
