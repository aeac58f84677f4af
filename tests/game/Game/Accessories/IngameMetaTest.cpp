/*
 * Builds small fight panels by hand in a TestWorld, wires up their references and checks what the
 * player would see: text, alpha, scale and whether an object is active. Fades and pops are checked
 * after advancing slightly past their length, so a longer animation needs longer waits here.
 */
#include <gtest/gtest.h>

#include "Game/Accessories/IngameMeta/MetaShield.h"
#include "Game/Accessories/IngameMeta/MetaTutorialGameplay.h"
#include "Game/Accessories/IngameMeta/MetaWaveBonus.h"
#include "Game/Accessories/IngameMeta/PanelCountExtendedTime.h"
#include "Helper/BattleSession.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace Keldo;
using Engine::Testing::TestWorld;

namespace {

TEST(GameAccessoriesIngameMeta, ExtendedTimeShowsWholeSecondsRoundedUpAndFadesIn) {
    TestWorld world;
    Engine::GameObject* g = world.create("Extended");
    auto* text = world.create("Text", g->transform())->addComponent<Engine::Text>();
    auto* group = g->addComponent<Engine::CanvasGroup>();
    auto* panel = g->addComponent<PanelCountExtendedTime>();
    panel->textTimeLeft = Engine::Ref<Engine::Text>(text);
    panel->canvasGroup = Engine::Ref<Engine::CanvasGroup>(group);
    // Called by hand once the references are set; it leaves the panel fully transparent until
    // show.
    panel->onCreate();
    EXPECT_EQ(group->alpha(), 0.f);
    // Part of a second counts as a whole one, while an exact 4.0 stays 4, so time left never shows
    // as zero.
    for (auto [seconds, shown] : {std::pair{4.2f, "+5s"}, {4.0f, "+4s"}, {0.1f, "+1s"}}) {
        panel->setTime(seconds);
        EXPECT_EQ(text->text(), shown);
    }
    panel->show();
    world.advance(0.15);
    EXPECT_EQ(group->alpha(), 1.f);
    panel->hide();
    world.advance(0.15);
    EXPECT_EQ(group->alpha(), 0.f);
}

TEST(GameAccessoriesIngameMeta, ShieldCounterShowsOnlyBelowZero) {
    TestWorld world;
    Engine::GameObject* g = world.create("Shield");
    Engine::GameObject* count = world.create("Count", g->transform());
    auto* shield = g->addComponent<MetaShield>();
    shield->shieldCount = Engine::Ref<Engine::GameObject>(count);
    for (auto [value, shown] : {std::pair{0, false}, {-1, true}, {3, false}}) {
        shield->setAcativeShield(value);
        EXPECT_EQ(count->activeSelf(), shown) << value;
    }
}

TEST(GameAccessoriesIngameMeta, WaveBonusHistoryPopsInTheBattleTimeScale) {
    TestWorld world;
    // Set before the panel opens, since the length of the pop is checked at this scale: 0.15 s.
    // The waits of 0.17 s at 60 frames a second go just past it.
    BattleSession::setTimeScale(2.f);
    Engine::GameObject* g = world.create("WaveBonus");
    Engine::GameObject* panel = world.create("History", g->transform());
    auto* group = panel->addComponent<Engine::CanvasGroup>();
    group->setAlpha(0.f);
    panel->setActive(false);
    auto* bonus = g->addComponent<MetaWaveBonus>();
    bonus->panelHistory = Engine::Ref<Engine::CanvasGroup>(group);
    EXPECT_FLOAT_EQ(MetaWaveBonus::popSeconds(), 0.15f);
    bonus->onClickButtonWaveBonus();
    EXPECT_TRUE(panel->activeSelf());
    world.advance(0.17, 1.f / 60.f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.f);
    bonus->hidePanelHistory();
    world.advance(0.17, 1.f / 60.f);
    EXPECT_FALSE(panel->activeSelf()) << "switched off when the shrink ends";
    // The scale is static and would carry over into later tests. The checks above are all EXPECT,
    // so a failed one still reaches this line.
    BattleSession::setTimeScale(1.f);
}

TEST(GameAccessoriesIngameMeta, TutorialHolderGoesAwayWhenTheTutorialWasSeen) {
    TestWorld world;
    world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
    // The flag has to be set before the holder's first frame, when the removal is timed.
    Engine::PlainSettings::setInt(MetaTutorialGameplay::kTutorial, 1);
    Engine::GameObject* holder = world.create("Tutorial");
    holder->addComponent<MetaTutorialGameplay>();
    // The reference turns null when the object is destroyed, whereas the plain pointer would
    // dangle and could not be tested.
    Engine::Ref<Engine::GameObject> ref(holder);
    world.step(0.05f);
    EXPECT_TRUE(ref.get() != nullptr);
    world.advance(0.2, 0.05f);
    EXPECT_EQ(ref.get(), nullptr) << "removed 0.1 s after its first frame";
}

} // namespace
