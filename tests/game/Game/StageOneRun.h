#pragma once
#include "Game/Core/GcVanto.h"
#include "Helper/BattleSession.h"
#include "Helper/StorePurchases.h"
#include "Meta/MetaTutorialGameplay.h"
#include "Templates/GameScenes.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/InitScript.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

namespace Keldo::Testing {

// What the start scene leaves for a run of stage 1: its start-up objects, the global canvas, the
// game's scenes and the run's settings; `tutorialSeen` skips the first-run tutorial.
inline void prepareStageOneRun(Engine::Testing::TestWorld& world, float dt, bool tutorialSeen) {
    world.create("Startup")->addComponent<InitScript>();
    world.step(dt);
    // The start scene reads the stored ad-free flag; without it one left by another test's
    // purchase would serve every advert of the run at once.
    StorePurchases::init();
    world.create("CanvasGlobal")->addComponent<CanvasGlobal>();
    registerGameScenes();
    BattleSession::setStageId(1);
    BattleSession::setTimeScale(1.f);
    if (tutorialSeen) Engine::PlainSettings::setInt(MetaTutorialGameplay::kTutorialName, 1);
}

// Steps until the run's clock has started (at most 80 frames); the run controller, or null.
inline GcVanto* waitForRunClock(Engine::Testing::TestWorld& world, float dt) {
    for (int i = 0; i < 80 && !(GcVanto::instance() && GcVanto::instance()->time() > 0); ++i) world.step(dt);
    return GcVanto::instance();
}

} // namespace Keldo::Testing
