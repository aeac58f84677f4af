/*
 * onStart runs prompt as a coroutine that waits first and reads the stored name afterwards, so a
 * name saved during the wait still counts.
 */
#include "Helper/PickNameMeta.h"

#include "Helper/UserProfile.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "engine/store/PreferenceStore.h"
#include "Popup/PopupNickName.h"

namespace Keldo {

void PickNameMeta::onStart() { startSequence(prompt()); }

Engine::Sequence PickNameMeta::prompt() {
    co_await Engine::waitSeconds(kDelaySeconds);
    if (Engine::PreferenceStore::hasKey(UserProfile::kUserNameKey)) {
        Engine::destroy(gameObject());
        co_return;
    }
    CanvasGlobal* canvas = CanvasGlobal::instance();
    // Without a canvas or a popup, nothing is shown and no event is raised.
    if (!canvas) co_return;
    if (Popup* popup = showPopupNickName(*canvas))
        popup->setOnClosedListener([] { EventBus::TriggerEvent(OnUserDataUpdated{}); });
}

} // namespace Keldo
