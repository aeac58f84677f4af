#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

// A widget class whose enabled copies are listed in the order they were enabled, so that all
// of them can be redrawn at once and the newest one reached. Overrides of onEnable/onDisable
// call these first.
template <typename T>
class InstanceStack : public Engine::Component {
public:
    // Call `refresh` each time this copy is enabled.
    bool updateUiAtStart = true;

    // The most recently enabled copy that is still enabled; nullptr when there is none.
    static T* instance() {
        prune();
        return live().empty() ? nullptr : live().back().get();
    }

    // Calls `refresh` on every enabled copy, oldest first. A copy disabled by an earlier
    // refresh is skipped; one enabled during the walk has been refreshed by its own enabling.
    static void refreshAll() {
        prune();
        if (live().empty()) return;
        const std::vector<Engine::Ref<T>> walk = live();
        for (const auto& ref : walk) {
            T* copy = ref.get();
            if (copy && listed(copy)) copy->refresh();
        }
    }

    virtual void refresh() {}

    void onEnable() override {
        T* self = static_cast<T*>(this);
        if (!listed(self)) live().push_back(Engine::Ref<T>(self));
        if (updateUiAtStart) refresh();
    }

    void onDisable() override {
        T* self = static_cast<T*>(this);
        auto& l = live();
        auto it = std::find_if(l.begin(), l.end(), [self](const auto& r) { return r.get() == self; });
        if (it != l.end()) l.erase(it);
    }

private:
    static std::vector<Engine::Ref<T>>& live() {
        static std::vector<Engine::Ref<T>> list;
        return list;
    }
    static bool listed(const T* copy) {
        const auto& l = live();
        return std::any_of(l.begin(), l.end(), [copy](const auto& r) { return r.get() == copy; });
    }
    // Copies freed without being disabled (the engine shutting down) leave the list here.
    static void prune() {
        auto& l = live();
        l.erase(std::remove_if(l.begin(), l.end(), [](const auto& r) { return !r.alive(); }), l.end());
    }
};

} // namespace Keldo
