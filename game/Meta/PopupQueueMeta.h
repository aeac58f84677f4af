#pragma once
#include <functional>
#include <memory>

#include "ZorvFoundation/Utility/QueuedTask.h"
#include "ZorvFoundation/Utility/TaskQueue.h"
#include "engine/scene/Component.h"

namespace Keldo {

// The lobby's popup queue: tasks run one after another, a task queued into an empty queue at once.
class PopupQueueMeta : public Engine::Component {
public:
    // The newest live copy, or nullptr.
    static PopupQueueMeta* instance() { return instance_.get(); }

    void onCreate() override { instance_ = Engine::Ref<PopupQueueMeta>(this); }

    void addToQueue(std::shared_ptr<QueuedTask> task) { popupQueue.enqueue(std::move(task)); }
    // Runs once, the next time the queue empties after a task completes.
    void setOnComplete(std::function<void()> onComplete) { popupQueue.setOnComplete(std::move(onComplete), true); }

    TaskQueue popupQueue{0.f};

private:
    static inline Engine::Ref<PopupQueueMeta> instance_;
};

} // namespace Keldo
