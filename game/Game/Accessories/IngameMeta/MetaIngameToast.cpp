/*
 * Registers for run events while enabled and raises the toast on the global canvas when a boss
 * spawns. With no canvas at that moment the warning is dropped, not kept for later.
 */
#include "Game/Accessories/IngameMeta/MetaIngameToast.h"

#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "Popup/PopupIngameToast.h"

namespace Keldo {

void MetaIngameToast::onEnable() {
    EventListenerExtensions::StartEventListener<OnNewRoundStart>(this);
    EventListenerExtensions::StartEventListener<OnBossSpawnedEvent>(this);
}

void MetaIngameToast::onDisable() {
    EventListenerExtensions::StopEventListener<OnNewRoundStart>(this);
    EventListenerExtensions::StopEventListener<OnBossSpawnedEvent>(this);
}

void MetaIngameToast::OnEvent(OnBossSpawnedEvent) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupIngameToast(*canvas, kBossWarning);
}

} // namespace Keldo
