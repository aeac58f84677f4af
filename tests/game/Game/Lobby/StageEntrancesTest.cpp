#include <gtest/gtest.h>

#include "Popup/PopupSelectPlayMode.h"
#include "Popup/PopupSelectStageV2.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"

using namespace Keldo;
using Keldo::Testing::LobbyWorld;

namespace {
class StageEntrances : public LobbyWorld {};
} // namespace

// The lobby's feature buttons reach the stage and dungeon selection and the play modes, and
// carry no red dot.
TEST_F(StageEntrances, TheDungeonsAndModesButtonsOpenTheirPopups) {
    Keldo::Testing::expectScreenshot(world, "lobby_stage_entrances");
    tap("buttonSelectStage");
    world.advance(0.6);
    CanvasGlobal* canvas = CanvasGlobal::instance();
    ASSERT_TRUE(canvas->isAlreadyShown<PopupSelectStageV2>());
    EXPECT_FALSE(widget("buttonSelectStageDot")->activeSelf());
    PopupSelectStageV2::instance()->close();
    world.advance(0.6);
    tap("buttonSelectPlayMode");
    world.advance(0.6);
    EXPECT_TRUE(canvas->isAlreadyShown<PopupSelectPlayMode>());
    world.advance(0.6);
    Keldo::Testing::expectScreenshot(world, "select_play_mode");
    EXPECT_FALSE(widget("buttonSelectPlayModeDot")->activeSelf());
}
