/*
 * Runs queued tasks one after another through a shared State: enqueue starts a task when the list
 * is otherwise empty, the task's completion call comes back as taskFinished, and that leads to
 * startNext at once or after the gap. Completion calls and the gap sequence hold State only
 * weakly, so neither keeps a dropped queue going.
 */
#include "ZorvFoundation/Utility/TaskQueue.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/time/Sequence.h"
#include "ZorvFoundation/Utility/InitScript.h"

namespace Keldo {

struct TaskQueue::State : std::enable_shared_from_this<State> {
    // Newest at the front; the running (oldest) task at the back.
    std::deque<std::shared_ptr<QueuedTask>> tasks;
    float gap = 0;
    std::function<void()> onComplete;
    bool completeOnce = false;
    bool waitingGap = false;
    uint64_t runToken = 0;       // token of the running task's completion call; 0 when none
    uint64_t lastToken = 0;
    std::weak_ptr<QueuedTask> running;

    void startTask(const std::shared_ptr<QueuedTask>& task) {
        // The token and the running reference are set before start, because the task may report
        // completion from inside it. Counting from 1 keeps 0 free to mean no running task.
        uint64_t token = ++lastToken;
        runToken = token;
        running = task;
        std::weak_ptr<State> self = weak_from_this();
        task->start([self, token] {
            if (auto state = self.lock()) state->taskFinished(token);
        });
    }

    void taskFinished(uint64_t token) {
        if (token != runToken) return;
        runToken = 0;
        // By identity rather than "the last one": the running task may have been removed.
        if (auto task = running.lock()) {
            auto it = std::find(tasks.rbegin(), tasks.rend(), task);
            // base() of a reverse iterator points one element past it, so stepping on first yields
            // the forward iterator of the found task.
            if (it != tasks.rend()) tasks.erase(std::next(it).base());
        }
        running.reset();
        if (gap == 0) {
            startNext();
            return;
        }
        InitScript* host = InitScript::instance();
        KELDO_ASSERT(host != nullptr, "a task queue with a gap needs the start-up object to wait on");
        // While this is set, an enqueue into the empty list only adds its task, and startNext
        // picks it up after the gap.
        waitingGap = true;
        host->startSequence(startNextActionDelayed(weak_from_this(), gap));
    }

    void startNext() {
        if (!tasks.empty()) {
            // This copy keeps the task alive while it starts, since a completion from inside start
            // erases it from the list.
            std::shared_ptr<QueuedTask> next = tasks.back();
            startTask(next);
            return;
        }
        if (!onComplete) return;
        // Dropped before it runs, so a completion action it sets itself survives.
        std::function<void()> action = onComplete;
        if (completeOnce) onComplete = nullptr;
        action();
    }

    static Engine::Sequence startNextActionDelayed(std::weak_ptr<State> self, float gap) {
        co_await Engine::waitSeconds(gap);
        if (auto state = self.lock()) {
            state->waitingGap = false;
            state->startNext();
        }
    }
};

TaskQueue::TaskQueue(float gap) : state_(std::make_shared<State>()) { state_->gap = gap; }

TaskQueue::~TaskQueue() = default;

void TaskQueue::enqueue(std::shared_ptr<QueuedTask> runner) {
    state_->tasks.push_front(runner);
    if (state_->tasks.size() == 1 && !state_->waitingGap) state_->startTask(runner);
}

// Searches from the newest, so of a task queued twice the later entry goes. Removing the running
// task leaves its token valid until another starts, so its report still moves the queue on.
void TaskQueue::remove(const std::shared_ptr<QueuedTask>& action) {
    auto& tasks = state_->tasks;
    auto it = std::find(tasks.begin(), tasks.end(), action);
    if (it != tasks.end()) tasks.erase(it);
}

void TaskQueue::clear() { state_->tasks.clear(); }

void TaskQueue::setOnComplete(std::function<void()> onComplete, bool isCompleteOnce) {
    state_->onComplete = std::move(onComplete);
    state_->completeOnce = isCompleteOnce;
}

int TaskQueue::count() const { return static_cast<int>(state_->tasks.size()); }

} // namespace Keldo
