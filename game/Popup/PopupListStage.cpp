#include "Popup/PopupListStage.h"

#include "engine/scene/GameObject.h"

namespace Keldo {

void PopupListStage::finishHide() { Engine::destroy(gameObject()); }
} // namespace Keldo
