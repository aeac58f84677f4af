#pragma once
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo::Engine {

// A list of listeners called in the order they were added. Two kinds:
//  - run-time listeners (a plain function): not copied with the owning component;
//  - bound listeners (a component and what to call on it): copied with a template and pointed
//    at the copy of their component when it lies inside the copied tree; skipped once their
//    component is gone.
// invoke() calls the list as it stood when the call began, so a listener may add or remove.
template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent& other) {
        for (const Entry& e : other.entries_)
            if (e.bound) entries_.push_back(e);
        nextId_ = other.nextId_;
    }
    UiEvent& operator=(const UiEvent& other) {
        if (this != &other) {
            UiEvent copy(other);
            entries_ = std::move(copy.entries_);
            nextId_ = copy.nextId_;
        }
        return *this;
    }

    int addListener(Listener fn) {
        entries_.push_back({nextId_, Ref<Component>(), false, [fn = std::move(fn)](Component*, Args... a) { fn(a...); }});
        return nextId_++;
    }
    template <typename T>
    int addListener(T* target, void (T::*method)(Args...)) {
        return addBound(target, [method](Component* c, Args... a) { (static_cast<T*>(c)->*method)(a...); });
    }
    template <typename T>
    int addListener(T* target, std::function<void(T&, Args...)> fn) {
        return addBound(target, [fn = std::move(fn)](Component* c, Args... a) { fn(*static_cast<T*>(c), a...); });
    }
    void removeListener(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void removeAllListeners() { entries_.clear(); }
    int listenerCount() const { return int(entries_.size()); }

    void invoke(Args... args) const {
        std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            if (!e.bound) {
                e.call(nullptr, args...);
            } else if (Component* c = e.target.get()) {
                e.call(c, args...);
            }
        }
    }

    // Points bound listeners at the copies of their components (after a template copy).
    void remap(const CloneMap& map) {
        for (Entry& e : entries_)
            if (e.bound) e.target = map.map(e.target);
    }

private:
    struct Entry {
        int id;
        Ref<Component> target;
        bool bound;
        std::function<void(Component*, Args...)> call;
    };
    int addBound(Component* target, std::function<void(Component*, Args...)> call) {
        entries_.push_back({nextId_, Ref<Component>(target), true, std::move(call)});
        return nextId_++;
    }
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

} // namespace Keldo::Engine
