/*
 * Waits after the lobby starts, then queues the rating popup if the recorder's last result was a
 * win and a rating may be requested. These conditions are read after the wait, while the canvas is
 * looked up only when the queued lambda runs.
 */
#include "Meta/ShowingRatingMeta.h"

#include "Helper/RatingHelper.h"
#include "Meta/LobbyPopupRunner.h"
#include "Meta/PopupQueueMeta.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/SessionRecorder.h"
#include "Popup/PopupRating.h"

namespace Keldo {

void ShowingRatingMeta::onStart() { startSequence(queueRating()); }

Engine::Sequence ShowingRatingMeta::queueRating() {
    co_await Engine::waitSeconds(kDelay);
    SessionRecorder* recorder = SessionRecorder::instance();
    if (!recorder || recorder->lastGameResult() != GameResult::Win || !RatingHelper::canRequestRating()) co_return;
    if (PopupQueueMeta* queue = PopupQueueMeta::instance())
        queue->addToQueue(makeLobbyPopupRunner([] {
            CanvasGlobal* canvas = CanvasGlobal::instance();
            return canvas ? showPopupRating(*canvas) : nullptr;
        }));
}

} // namespace Keldo
