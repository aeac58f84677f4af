#include <gtest/gtest.h>

#include "AssetData/PersistenceAsset.h"
#include "Game/Core/GcVanto.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/ResourceFreeAdTicket.h"
#include "Popup/ILvEnemySkill.h"
#include "Popup/PanelBattle.h"
#include "Popup/PanelNotifyTurnRollDice.h"
#include "engine/ui/Text.h"
#include "Popup/PopupBossAppear.h"
#include "Popup/PopupBossInfoIngame.h"
#include "Popup/PopupGameSpeedBoost.h"
#include "Popup/PopupGetDiamond.h"
#include "Popup/PopupGetIngameBlock.h"
#include "engine/platform/Publisher.h"
#include "engine/scene/Transform.h"
#include "tests/game/Popup/RunPopupFixture.h"

using namespace Keldo;
using Keldo::Testing::RunPopupFixture;

namespace {

// The battle popups that nothing in a run opens yet, opened on the board of a run and answered
// by taps.
class KeptReadyBattlePopups : public RunPopupFixture {
protected:
    template <typename T> Engine::GameObject* opened(Popup* popup) {
        EXPECT_NE(popup, nullptr);
        world.advance(0.5, kDt);
        return popup ? popup->gameObject() : nullptr;
    }
};

// The diamond button, tapped twice two frames apart, pays 60 once and runs the call-back once;
// short of diamonds it pays nothing and offers the diamonds instead.
TEST_F(KeptReadyBattlePopups, ABlockCostsSixtyStoredDiamondsOnce) {
    CanvasGlobal& canvas = *CanvasGlobal::instance();
    int granted = 0;
    ResourceDiamond::setValue(100);
    Engine::GameObject* ui = opened<PopupGetIngameBlock>(showPopupGetIngameBlock(canvas, [&] { ++granted; }));
    ASSERT_TRUE(tap(ui, "buttonDiamond", 2 * kDt));
    ASSERT_TRUE(tap(ui, "buttonDiamond", 1.0));
    EXPECT_EQ(ResourceDiamond::value(), 40);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(shown<PopupGetIngameBlock>(), nullptr) << "paid, it closes";

    ResourceDiamond::setValue(59);
    ui = opened<PopupGetIngameBlock>(showPopupGetIngameBlock(canvas, [&] { ++granted; }));
    ASSERT_TRUE(tap(ui, "buttonDiamond", 0.5));
    EXPECT_EQ(ResourceDiamond::value(), 59);
    EXPECT_EQ(granted, 1);
    EXPECT_NE(shown<PopupGetDiamond>(), nullptr) << "the diamonds are offered";
}

// An advert that is closed early pays nothing and leaves the button to try again; one watched to
// its end runs the call-back and closes the popup. The same holds for the speed boost, whose guide
// is filled with its number.
TEST_F(KeptReadyBattlePopups, AnAdvertWatchedToItsEndPaysForTheBlockAndTheSpeedBoost) {
    CanvasGlobal& canvas = *CanvasGlobal::instance();
    ResourceFreeAdTicket::setValue(0);
    struct Row {
        const char* name;
        const char* button;
        std::function<Popup*(std::function<void()>)> open;
        std::function<bool()> isOpen;
    };
    const std::vector<Row> rows{
        {"block", "buttonWatchAd", [&](std::function<void()> f) { return showPopupGetIngameBlock(canvas, std::move(f)); },
         [&] { return shown<PopupGetIngameBlock>() != nullptr; }},
        {"speed boost", "buttonWatch", [&](std::function<void()> f) { return showPopupGameSpeedBoost(canvas, std::move(f)); },
         [&] { return shown<PopupGameSpeedBoost>() != nullptr; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int granted = 0;
        Engine::GameObject* ui = opened<Popup>(row.open([&] { ++granted; }));
        Engine::Publisher::scriptNextAdShow(Engine::AdKind::Rewarded, Engine::AdShowOutcome::ClosedEarly);
        ASSERT_TRUE(tap(ui, row.button, 8.0));
        EXPECT_EQ(granted, 0);
        EXPECT_TRUE(row.isOpen());
        ASSERT_TRUE(tap(ui, row.button, 2 * kDt));
        if (row.isOpen()) tap(ui, row.button, 0.0);
        world.advance(8.0, kDt);
        EXPECT_EQ(granted, 1) << "paid once";
        EXPECT_FALSE(row.isOpen());
    }
    Engine::GameObject* boost = opened<Popup>(showPopupGameSpeedBoost(canvas, {}));
    EXPECT_EQ(text(boost, "textGuide"), "Watch an advert to play 10 minutes at double speed");
}

// One cell per enemy skill of the data, the first selected; a tap on another moves the marker and
// describes that skill.
TEST_F(KeptReadyBattlePopups, TheBossInfoDescribesTheTappedSkill) {
    const auto& skills = PersistenceAsset::instance().listEnemySkillAsset;
    ASSERT_GE(skills.size(), 2u);
    Engine::GameObject* ui = opened<PopupBossInfoIngame>(showPopupBossInfoIngame(*CanvasGlobal::instance(), nullptr));
    auto* popup = ui->getComponent<PopupBossInfoIngame>();
    ASSERT_EQ(popup->listSkill.size(), skills.size());
    auto marked = [&] {
        std::vector<bool> out;
        for (const auto& cell : popup->listSkill) out.push_back(cell->markerSelected->activeSelf());
        return out;
    };
    std::vector<bool> first(skills.size(), false), second(skills.size(), false);
    first[0] = true;
    second[1] = true;
    EXPECT_EQ(marked(), first);
    EXPECT_EQ(text(ui, "skillName"), skills[0].skillNameDisplay);
    world.tap(dynamic_cast<Engine::RectTransform*>(popup->listSkill[1]->transform())->worldRect().center());
    world.advance(0.2, kDt);
    EXPECT_EQ(marked(), second);
    EXPECT_EQ(text(ui, "skillName"), skills[1].skillNameDisplay);
    EXPECT_EQ(text(ui, "description"), skills[1].valueFormation.getFormattedContent());
    EXPECT_FALSE(text(ui, "skillCooldown").empty());
}

// The boss banner shows its title; its pulse stands still while the run is paused.
TEST_F(KeptReadyBattlePopups, TheBossBannerPulsesOnlyWhileTheRunPlays) {
    Engine::GameObject* ui = opened<PopupBossAppear>(showPopupBossAppear(*CanvasGlobal::instance(), "The Hollow King"));
    EXPECT_EQ(text(ui, "textTitle"), "The Hollow King");
    Engine::Transform* title = find(ui, "textTitle")->transform();
    gc->pause();
    const float held = title->localScale().x;
    world.advance(0.3, kDt);
    EXPECT_FLOAT_EQ(title->localScale().x, held) << "paused";
    gc->resume();
    world.advance(0.2, kDt);
    EXPECT_NE(title->localScale().x, held) << "playing again";
}

// The battle panel keeps the tile's enemy count and closes 3 game seconds later, once.
TEST_F(KeptReadyBattlePopups, TheBattlePanelClosesThreeSecondsAfterItsData) {
    Engine::GameObject* host = world.create("PanelBattle");
    auto* panel = host->addComponent<PanelBattle>();
    int closed = 0;
    panel->callBackOnClosed = [&] { ++closed; };
    panel->setData(gc->player(), TileEventType::Minion);
    EXPECT_EQ(panel->enemyCount, 1);
    world.advance(2.8, kDt);
    EXPECT_TRUE(host->activeSelf());
    EXPECT_EQ(closed, 0);
    world.advance(0.4, kDt);
    EXPECT_FALSE(host->activeSelf());
    EXPECT_EQ(closed, 1);
}

} // namespace

namespace {

// A roll notice of the main player pops the board's banner in with its text and, a second
// later, away again.
TEST_F(KeptReadyBattlePopups, ARollNoticeShowsOnTheBoardsBanner) {
    PanelNotifyTurnRollDice* banner = PanelNotifyTurnRollDice::instance();
    ASSERT_NE(banner, nullptr);
    EXPECT_FLOAT_EQ(banner->transform()->localScale().x, 0.f) << "hidden until a notice";
    OnPlayerRollDice::trigger(gc->player());
    world.advance(0.5, kDt);
    EXPECT_EQ(banner->textNotification->text(), "Your turn: roll the die");
    EXPECT_FLOAT_EQ(banner->transform()->localScale().x, 1.f);
    world.advance(1.0, kDt);
    EXPECT_FLOAT_EQ(banner->transform()->localScale().x, 0.f);
}

} // namespace
