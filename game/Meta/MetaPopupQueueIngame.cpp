/*
 * Wraps each popup opener in a task for popupQueue and moves the queue on by calling the task's
 * done callback. runPopup calls it at once when nothing is shown, otherwise from the popup's
 * closed listener. That listener remembers the value of generation_ from when its popup opened;
 * both clearing methods raise the counter, which cuts off listeners from before the clear.
 */
#include "Meta/MetaPopupQueueIngame.h"

namespace Keldo {

void MetaPopupQueueIngame::addPopupToQueue(OztCallback<Popup*> popupRunner, bool withPausing,
                                           OztCallback<bool> showingPredicate) {
    Engine::Ref<MetaPopupQueueIngame> self(this);
    auto run = [self, popupRunner = std::move(popupRunner), withPausing,
                showingPredicate = std::move(showingPredicate)](std::function<void()> done) {
        if (MetaPopupQueueIngame* queue = self.get())
            queue->runPopup(popupRunner, withPausing, showingPredicate, std::move(done));
    };
    popupQueue.enqueue(std::make_shared<QueuedTask>(std::move(run)));
}

void MetaPopupQueueIngame::runPopup(const OztCallback<Popup*>& popupRunner, bool withPausing,
                                    const OztCallback<bool>& showingPredicate, std::function<void()> done) {
    if (showingPredicate && !showingPredicate()) {
        done();
        return;
    }
    Popup* popup = popupRunner ? popupRunner() : nullptr;
    if (!popup) {
        // Nothing opened (a missing template is logged by the opener): the queue goes on.
        done();
        return;
    }
    currentPopup_ = popup;
    // Kept for the close, so that a pauseRun set while the popup is open cannot lead to a resume
    // without a pause.
    const bool paused = withPausing && pauseRun;
    if (paused) pauseRun();
    Engine::Ref<MetaPopupQueueIngame> self(this);
    const uint64_t generation = generation_;
    popup->setOnClosedListener([self, generation, paused, done = std::move(done)] {
        MetaPopupQueueIngame* queue = self.get();
        // A popup opened at generation 3 and closed after a clear sees 4 and returns here, so its
        // done cannot advance tasks queued since.
        if (!queue || queue->generation_ != generation) return;
        if (paused && resumeRun) resumeRun();
        done();
    });
}

void MetaPopupQueueIngame::addRunnerToQueue(std::shared_ptr<QueuedTask> runner) { popupQueue.enqueue(std::move(runner)); }

void MetaPopupQueueIngame::closeCurrentPopupAndClear() {
    // Marked stale first: the close may complete inside this call.
    ++generation_;
    Popup* popup = currentPopup_.get();
    if (popup && popup->isActiveAndEnabled() && !popup->isClosing()) popup->close();
    popupQueue.clear();
}

// Leaves an open popup on screen, but its later close counts as stale all the same.
void MetaPopupQueueIngame::clear() {
    ++generation_;
    popupQueue.clear();
}

} // namespace Keldo
