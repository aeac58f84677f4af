#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "ZorvFoundation/Utility/QueuedTask.h"

namespace Keldo {

// Runs tasks strictly one at a time, first in first out: a task starts only after the one
// before it reported completion and, with a gap above 0, after `gap` seconds of scaled time
// (waited on the start-up object, so it carries on across scene changes). The completion
// action runs each time the last queued task has finished.
//
// A task may report completion from inside its start; the queue then moves on before start
// returns. Every start hands out its own completion call: a report from a task that is no
// longer the running one (it was running when the queue was cleared and another has started
// since, or it reports twice) is ignored, and so is any report once the queue is gone.
class TaskQueue {
public:
    explicit TaskQueue(float gap);
    ~TaskQueue();
    TaskQueue(TaskQueue&&) noexcept = default;
    TaskQueue& operator=(TaskQueue&&) noexcept = default;
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;

    // Starts the task at once when nothing else is queued and no gap is being waited out.
    void enqueue(std::shared_ptr<QueuedTask> runner);
    void remove(const std::shared_ptr<QueuedTask>& action);
    // Empties the list; a running task is not stopped.
    void clear();
    // Replaces the completion action; an empty one clears it.
    void setOnComplete(std::function<void()> onComplete, bool isCompleteOnce);
    int count() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace Keldo
