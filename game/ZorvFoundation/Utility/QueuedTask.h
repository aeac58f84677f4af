#pragma once
#include <functional>

namespace Keldo {

// A task's action: it is handed `onComplete` and must call it exactly once, at once or later.
using DLG_Run = std::function<void(std::function<void()> onComplete)>;

// One step of a TaskQueue.
class QueuedTask {
public:
    explicit QueuedTask(DLG_Run action) : run(std::move(action)) {}
    virtual ~QueuedTask() = default;

    virtual void start(std::function<void()> onComplete);

    DLG_Run run;
};

// Runs its action, ignoring the action's own completion, and reports completion `duration`
// seconds of scaled time later, in a sequence on the start-up object.
class TimedQueuedTask : public QueuedTask {
public:
    explicit TimedQueuedTask(DLG_Run action) : QueuedTask(std::move(action)) {}
    TimedQueuedTask(float seconds, DLG_Run action) : QueuedTask(std::move(action)), duration(seconds) {}

    void start(std::function<void()> onComplete) override;

    float duration = 0;
};

} // namespace Keldo
