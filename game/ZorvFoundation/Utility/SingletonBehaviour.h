#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

namespace Keldo {

// A scene behaviour of which one copy answers for T through `instance()`.
//
// Creation step (onCreate; an override calls this one first):
//   - persistent (`isPersistence` set before the object comes alive): the first copy is kept
//     and survives scene loads; any later copy destroys its whole object at once;
//   - otherwise the newest copy becomes the instance; older copies are left alone.
// Once a persistent copy has been stored it counts as present even after its object was
// destroyed, so no later copy replaces it for the rest of the engine's life.
template <typename T>
class SingletonBehaviour : public Engine::Component {
public:
    bool isPersistence = false;

    // The stored copy; nullptr before the first copy or once the stored copy has been freed.
    static T* instance() { return stored_.get(); }

    void onCreate() override {
        T* self = static_cast<T*>(this);
        if (!isPersistence) {
            store(self);
            return;
        }
        if (present()) {
            if (!(stored_ == self)) Engine::destroy(gameObject());
            return;
        }
        store(self);
        gameObject()->dontDestroyOnLoad();
    }

private:
    static bool present() { return stored_.assigned() && storedBy_ == Engine::Engine::serial(); }
    static void store(T* self) {
        stored_ = Engine::Ref<T>(self);
        storedBy_ = Engine::Engine::serial();
    }

    inline static Engine::Ref<T> stored_;
    inline static uint64_t storedBy_ = 0; // the engine the stored copy belonged to
};

} // namespace Keldo
