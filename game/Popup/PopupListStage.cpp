#include "Popup/PopupListStage.h"

#include "engine/scene/GameObject.h"
#include "Popup/PopupLook.h"

namespace Keldo {

void PopupListStage::finishHide() { Engine::destroy(gameObject()); }

void registerPopupListStageLook() { PopupLook::thin<PopupListStage>("List Stage"); }

} // namespace Keldo
