/*
 * Starts queued steps: a plain task hands the completion callback to its action, a timed one
 * reports completion after a wait.
 */
#include "ZorvFoundation/Utility/QueuedTask.h"

#include "engine/core/Assert.h"
#include "engine/time/Sequence.h"
#include "ZorvFoundation/Utility/InitScript.h"

namespace Keldo {
namespace {
// Both parameters are by value so the coroutine frame owns them after the caller has returned.
Engine::Sequence completeAfter(float duration, std::function<void()> onComplete) {
    co_await Engine::waitSeconds(duration);
    if (onComplete) onComplete();
}
} // namespace

void QueuedTask::start(std::function<void()> onComplete) {
    if (run) run(std::move(onComplete));
}

void TimedQueuedTask::start(std::function<void()> onComplete) {
    InitScript* host = InitScript::instance();
    KELDO_ASSERT(host != nullptr, "a timed task needs the start-up object to wait on");
    if (run) run([] {});
    host->startSequence(completeAfter(duration, std::move(onComplete)));
}

} // namespace Keldo
