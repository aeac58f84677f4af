/*
 * Asks the global canvas for the one-time overlay and keeps this object if it is granted; a
 * missing canvas counts as a refusal and leads to removal.
 */
#include "Game/Accessories/IngameMeta/MetaTutorialGameplay.h"

#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/CanvasLocal.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

void MetaTutorialGameplay::onStart() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    Engine::Transform* local = CanvasLocal::instanceTransform();
    if (canvas && canvas->loadOneTimeTutorial(kTutorial, 0.f, local)) return;
    Engine::GameObject* self = gameObject();
    invoke([self] { Engine::destroy(self); }, 0.1f);
}

} // namespace Keldo
