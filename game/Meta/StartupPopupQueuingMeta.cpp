/*
 * Queues the daily reward and daily deal popups a moment after the lobby starts, then arranges for
 * the component to destroy itself. Availability is checked after the delay, and each popup looks
 * up the canvas only when its task runs.
 */
#include "Meta/StartupPopupQueuingMeta.h"

#include "Helper/SettingsStore.h"
#include "Helper/TimedRewardSchedule.h"
#include "Meta/LobbyPopupRunner.h"
#include "Meta/PopupQueueMeta.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "Popup/PopupDailyDeal.h"
#include "Popup/PopupDailyReward.h"

namespace Keldo {

void StartupPopupQueuingMeta::onStart() {
    if (SettingsStore::sessionCount() <= 1) return;
    startSequence(queueStartupPopups());
}

Engine::Sequence StartupPopupQueuingMeta::queueStartupPopups() {
    co_await Engine::waitSeconds(kDelay);
    PopupQueueMeta* queue = PopupQueueMeta::instance();
    if (!queue) co_return;
    if (TimedRewardSchedule::getRewardSnapshot(TimedRewardId::DailyLogin, false).availableCount > 0)
        queue->addToQueue(makeLobbyPopupRunner([] {
            CanvasGlobal* canvas = CanvasGlobal::instance();
            return canvas ? showPopupDailyReward(*canvas) : nullptr;
        }));
    if (TimedRewardSchedule::getRewardSnapshot(TimedRewardId::DailyDeal, false).availableCount > 0)
        queue->addToQueue(makeLobbyPopupRunner([] {
            CanvasGlobal* canvas = CanvasGlobal::instance();
            return canvas ? showPopupDailyDeal(*canvas) : nullptr;
        }));
    Engine::Ref<StartupPopupQueuingMeta> self(this);
    // This is set even if neither popup was queued; the component then stays until another task
    // completes and leaves the queue empty. The Ref covers the case where the component is
    // destroyed earlier.
    queue->setOnComplete([self] {
        if (self) Engine::destroy(self.get());
    });
}

} // namespace Keldo
