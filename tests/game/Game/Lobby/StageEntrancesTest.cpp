/*
 * Taps its way from the lobby's world page into the popups behind its entrances and checks that
 * each one becomes visible. Popups are found by key in the canvas's cache, and each is closed
 * again before the next entrance is tried. The last part goes one level deeper, from the stage
 * selection to a dungeon's raid.
 */
#include <gtest/gtest.h>

#include <string>

#include "Helper/DungeonProgress.h"
#include "Popup/PopupListStage.h"
#include "Popup/PopupLuckySpin.h"
#include "Popup/PopupPatrolReward.h"
#include "Popup/PopupRaidDungeon.h"
#include "Popup/PopupRaidTicket.h"
#include "Popup/PopupSelectPlayMode.h"
#include "Popup/PopupSelectStageV2.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "tests/game/Game/Lobby/LobbyTestSupport.h"

using namespace Keldo;
using Keldo::Testing::LobbyWorld;

namespace {

class StageEntrances : public LobbyWorld {
protected:
    // A cached popup can be hidden, so being in the cache is not enough: it must also be active in
    // the hierarchy. Returns null in both failing cases.
    Engine::GameObject* shownPopup(const std::string& key) {
        Engine::GameObject* popup = CanvasGlobal::instance()->cachedPopup(key);
        return popup && popup->activeInHierarchy() ? popup : nullptr;
    }
    // Time advances even when nothing was shown, so the next tap starts from the same settled
    // state.
    void closePopup(const std::string& key) {
        if (Engine::GameObject* popup = shownPopup(key)) popup->getComponent<Popup>()->close();
        world.advance(0.6);
    }
    // The ASSERT leaves only this helper; the calling test carries on after a missing part.
    void tapInPopup(const std::string& key, const std::string& id) {
        Engine::GameObject* part = Keldo::Testing::findWidget(shownPopup(key), id);
        ASSERT_NE(part, nullptr) << id;
        world.tap(Keldo::Testing::centreOf(part));
        world.steps(2);
    }
};

} // namespace

// Every popup of the stages, dungeons, raids, patrol and lucky spin that the lobby offers is
// reached by a tap from the world page: the feature buttons (the dungeons and modes buttons carry
// no red dot), the raid-ticket counter, the stage card's icon, and the raid from a dungeon card.
TEST_F(StageEntrances, EachStageAndDungeonPopupIsReachedFromTheLobby) {
    Keldo::Testing::expectScreenshot(world, "lobby_stage_entrances");
    struct Row {
        const char* widget;
        std::string popup;
    };
    const Row rows[] = {{"buttonSelectStage", CanvasGlobal::popupKey<PopupSelectStageV2>()},
                        {"buttonSelectPlayMode", CanvasGlobal::popupKey<PopupSelectPlayMode>()},
                        {"buttonLuckySpin", CanvasGlobal::popupKey<PopupLuckySpin>()},
                        {"buttonPatrol", CanvasGlobal::popupKey<PopupPatrolReward>()},
                        {"counterRaidTicket", CanvasGlobal::popupKey<PopupRaidTicket>()},
                        {"stageIcon", CanvasGlobal::popupKey<PopupListStage>()}};
    // Each entrance must be free again before its turn, hence the close at the end of the round.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.widget);
        tap(row.widget);
        world.advance(0.6);
        EXPECT_NE(shownPopup(row.popup), nullptr);
        closePopup(row.popup);
    }
    for (const char* button : {"buttonSelectStage", "buttonSelectPlayMode"}) EXPECT_FALSE(widget(std::string(button) + "Dot")->activeSelf());

    // The clear is recorded before the popup opens, so the popup is built with the Soul dungeon
    // already cleared and its raid on offer.
    DungeonProgress::setClearedStageValidated(DungeonType::Soul, 1);
    tap("buttonSelectStage");
    world.advance(0.6);
    const std::string select = CanvasGlobal::popupKey<PopupSelectStageV2>();
    // The raid button is looked up after this tap, on the tab it brings up.
    tapInPopup(select, "tab1Off");
    tapInPopup(select, "dungeonSoulRaid");
    world.advance(0.6);
    EXPECT_NE(shownPopup(CanvasGlobal::popupKey<PopupRaidDungeon>()), nullptr) << "a cleared dungeon's raid";
}
