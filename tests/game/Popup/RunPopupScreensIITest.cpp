/*
 * Renders run popups to image files and checks that something was drawn, at rest and after some of
 * their actions. Each test opens a popup by rolling onto its tile or by calling its show function,
 * waits until it has opened, and passes the frame from shoot to expectDrawn. The checks are
 * coarse: they catch an empty frame or a missing popup, not a wrong layout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "Popup/PopupDig.h"
#include "Popup/PopupPowerWheel.h"
#include "Popup/PopupRescue.h"
#include "Popup/PopupSummonMercenary.h"
#include "Popup/PopupTowerClimbing.h"
#include "Popup/PopupWheelGoldSpin.h"
#include "engine/core/DesignSize.h"
#include "engine/platform/Backend.h"
#include "engine/render/ImageFile.h"
#include "tests/game/Popup/RunPopupFixture.h"

using namespace Keldo;
using Keldo::Testing::RunPopupFixture;

namespace {

class RunPopupScreensII : public RunPopupFixture {
protected:
    // Colours are counted on every eighth pixel in both directions. The second test compares a
    // point at mid-width with one near the corner, which would match if no popup covered the
    // board.
    void expectDrawn(const Engine::ImageFile& image) {
        ASSERT_EQ(image.width, 1080);
        EXPECT_GT(colours(image), 20u) << "not a blank frame";
        EXPECT_NE(image.pixel(540, 960), image.pixel(10, 10)) << "the popup over the dimmed board";
    }
};

TEST_F(RunPopupScreensII, RescueWhileTheAxeMovesAndAfterAFreedHero) {
    rollOnto(TileEventType::Rescue);
    Engine::GameObject* ui = waitFor<PopupRescue>();
    ASSERT_NE(ui, nullptr);
    auto* p = ui->getComponent<PopupRescue>();
    world.advance(0.6, kDt);
    expectDrawn(shoot("rescue"));
    // Steps until the axe is between the bottom and top of the band, so that the cut frees the
    // hero. The limit of 400 steps of 0.05 s is 20 s.
    for (int i = 0; i < 400 && !(p->axeHeight() >= p->bandBottom() && p->axeHeight() <= p->bandTop()); ++i) world.step(kDt);
    ASSERT_TRUE(tap(ui, "buttonCut", 3.0));
    expectDrawn(shoot("rescue_freed"));
}

TEST_F(RunPopupScreensII, PowerWheelRingBeforeAndAfterTheSpins) {
    showPopupPowerWheel(*CanvasGlobal::instance());
    Engine::GameObject* ui = waitFor<PopupPowerWheel>();
    ASSERT_NE(ui, nullptr);
    world.advance(0.5, kDt);
    expectDrawn(shoot("power_wheel"));
    ASSERT_TRUE(tap(ui, "buttonSpin", 0.1));
    auto* p = ui->getComponent<PopupPowerWheel>();
    // Waits up to 600 steps, or 30 s, for the spins to end, then one more second before the
    // picture.
    for (int i = 0; i < 600 && !p->spinsDone(); ++i) world.step(kDt);
    world.advance(1.0, kDt);
    expectDrawn(shoot("power_wheel_rewards"));
}

TEST_F(RunPopupScreensII, TheOtherRunPopups) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    showPopupDig(*canvas);
    ASSERT_NE(waitFor<PopupDig>(), nullptr);
    expectDrawn(shoot("dig"));
    // Each popup is hidden and given half a second to go, so that it does not appear in the next
    // picture.
    canvas->hidePopup<PopupDig>();
    world.advance(0.5, kDt);
    showPopupWheelGoldSpin(*canvas, {});
    ASSERT_NE(waitFor<PopupWheelGoldSpin>(), nullptr);
    expectDrawn(shoot("gold_wheel"));
    canvas->hidePopup<PopupWheelGoldSpin>();
    world.advance(0.5, kDt);
    showPopupSummonMercenary(*canvas, {});
    ASSERT_NE(waitFor<PopupSummonMercenary>(), nullptr);
    world.advance(1.6, kDt);
    expectDrawn(shoot("summon"));
    canvas->hidePopup<PopupSummonMercenary>();
    world.advance(0.5, kDt);
    showPopupTowerClimbing(*canvas);
    Engine::GameObject* tower = waitFor<PopupTowerClimbing>();
    ASSERT_NE(tower, nullptr);
    // The summon comes before the tap on the trampoline, and the picture is taken 0.3 s after that
    // second tap.
    ASSERT_TRUE(tap(tower, "buttonSummon"));
    ASSERT_TRUE(tap(tower, "trampoline1", 0.3));
    expectDrawn(shoot("tower"));
}

} // namespace
