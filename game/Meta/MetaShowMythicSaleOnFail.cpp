/*
 * Decides once, at start, whether to offer the sale: the last recorded result must be a loss and
 * the package must not have started. A delayed call then adds a runner to the lobby queue, and the
 * popup opens at that runner's turn.
 */
#include "Meta/MetaShowMythicSaleOnFail.h"

#include "Meta/LobbyPopupRunner.h"
#include "Meta/PopupQueueMeta.h"
#include "Popup/PopupMythicSale.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/BehaviourExtensions.h"
#include "ZorvFoundation/Utility/PackageDayRewards.h"
#include "ZorvFoundation/Utility/SessionRecorder.h"

namespace Keldo {

void MetaShowMythicSaleOnFail::onStart() {
    SessionRecorder* recorder = SessionRecorder::instance();
    // Without a recorder no loss is known, so nothing is offered.
    if (!recorder || recorder->lastGameResult() != GameResult::Lose) return;
    if (PackageDayRewards::isPackageStarted(PackageType::MythicSale)) return;
    BehaviourExtensions::invokeDelayed(this, kDelay, [] {
        if (PopupQueueMeta* queue = PopupQueueMeta::instance())
            queue->addToQueue(makeLobbyPopupRunner([]() -> Popup* {
                // Looked up at the runner's turn, not when it is queued.
                CanvasGlobal* canvas = CanvasGlobal::instance();
                return canvas ? canvas->showPopup<PopupMythicSale>() : nullptr;
            }));
    });
}

} // namespace Keldo
