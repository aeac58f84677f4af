#include "Meta/MetaTutorialGameplay.h"

#include "Helper/BattleSession.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/CanvasLocal.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

void MetaTutorialGameplay::onStart() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    Engine::Transform* parent = CanvasLocal::instanceTransform();
    if (!parent) parent = transform();
    // Its forced rolls lead through stage 1's tiles only; another stage keeps it for later.
    const bool shown = canvas && BattleSession::stageId() == kTutorialStage &&
                       canvas->loadOneTimeTutorial(tutorialName, 0.f, parent);
    if (shown) return;
    Engine::Ref<Engine::GameObject> self(gameObject());
    invoke(
        [self] {
            if (Engine::GameObject* g = self.get()) Engine::destroy(g);
        },
        0.1f);
}

} // namespace Keldo
