#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "ZorvFoundation/Ui/Popup.h"
#include "ZorvFoundation/Utility/OztCallback.h"
#include "ZorvFoundation/Utility/QueuedTask.h"
#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "ZorvFoundation/Utility/TaskQueue.h"
#include "engine/core/Object.h"

namespace Keldo {

// The run's popup queue (one per board scene): popups and steps run one at a time, each starting
// when the one before it has finished closing; a runner queued into an empty queue starts inside
// the enqueue call.
//
// A popup runner, at its turn: skipped (the next one starts at once) when its predicate says no
// or when it opens no popup; otherwise its popup becomes currentPopup and, with pausing, the run
// is paused. When that popup has closed the run is resumed, only if this runner paused it, and
// the queue moves on. A runner cleared by closeCurrentPopupAndClear is done with: its popup's
// late close neither resumes the run nor touches the queue.
//
// The run is paused and resumed through pauseRun / resumeRun, which the run controller sets;
// while they are unset a pausing runner pauses nothing.
class MetaPopupQueueIngame : public SingletonBehaviour<MetaPopupQueueIngame> {
public:
    KELDO_CLONEABLE(MetaPopupQueueIngame)
    MetaPopupQueueIngame() = default;

    inline static std::function<void()> pauseRun;
    inline static std::function<void()> resumeRun;

    void addPopupToQueue(OztCallback<Popup*> popupRunner, bool withPausing, OztCallback<bool> showingPredicate = {});
    void addRunnerToQueue(std::shared_ptr<QueuedTask> runner);
    // Closes the popup of the running runner (when it still exists), then empties the queue.
    void closeCurrentPopupAndClear();
    void clear();
    int queuedCount() const { return popupQueue.count(); }
    // The popup the latest popup runner opened; null once it is gone.
    Popup* currentPopup() const { return currentPopup_.get(); }

    TaskQueue popupQueue{0.f};

protected:
    MetaPopupQueueIngame(const MetaPopupQueueIngame& other) : SingletonBehaviour<MetaPopupQueueIngame>(other) {}

private:
    void runPopup(const OztCallback<Popup*>& popupRunner, bool withPausing, const OztCallback<bool>& showingPredicate,
                  std::function<void()> done);

    Engine::Ref<Popup> currentPopup_;
    uint64_t generation_ = 0; // counts clears: a runner started before the latest one is stale
};

} // namespace Keldo
