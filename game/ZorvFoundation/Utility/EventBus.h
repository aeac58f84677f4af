#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Object.h"
#include "ZorvFoundation/Utility/IEventListener.h"

namespace Keldo {

// The process-wide publish/subscribe channel: one list of listeners per record type, in
// registration order, no listener twice (object identity). Main thread only.
//
// TriggerEvent calls every listener of the type at once, in list order, each with its own
// copy of the record. Listeners may raise events (depth first: an inner raise is delivered
// completely before the outer one goes on) and may register or unregister listeners of any
// type, the raised one included. A raise delivers to the listeners listed when it began:
//   - a listener removed during the raise and not reached yet is not called;
//   - a listener added during the raise is not called by it (a raise begun after the add is);
//   - a listener removed and added again during the raise moves to the end of the list and
//     is not called again by it.
// An exception from a listener leaves TriggerEvent at once; later listeners miss the record.
//
// The bus does not own listeners. A listener that is an engine object and is freed while
// still registered (the engine shutting down frees objects without call-ins) is dropped
// unheard instead of being called.
class EventBus {
public:
    template <typename EventType> static void AddListener(IEventListener<EventType>* listener) {
        if (!listener) return;
        Entry& e = entry(key<EventType>());
        IEventListenerBase* base = listener;
        if (e.find(base) != npos) return;
        e.slots.push_back({base, Engine::Ref<Engine::Object>(dynamic_cast<Engine::Object*>(base))});
    }

    template <typename EventType> static void RemoveListener(IEventListener<EventType>* listener) {
        removeBase(key<EventType>(), listener);
    }

    template <typename EventType> static void TriggerEvent(EventType newEvent) {
        Entry* e = find(key<EventType>());
        if (!e) return;
        Raise raise(*e, key<EventType>());
        const size_t end = e->slots.size();
        for (size_t i = 0; i < end; ++i) {
            IEventListenerBase* base = e->reach(i);
            if (base) static_cast<IEventListener<EventType>*>(base)->OnEvent(newEvent);
        }
    }

    // True when that very listener is registered for EventType; pass it as the
    // IEventListener<EventType> it registered through.
    template <typename EventType> static bool isListenerRegistered(const IEventListenerBase* listener) {
        const Entry* e = find(key<EventType>());
        return e && e->find(listener) != npos;
    }

    // Whether EventType has an entry: it has one only while a listener is registered.
    template <typename EventType> static bool hasEntry() { return find(key<EventType>()) != nullptr; }

private:
    using Key = const void*;
    static constexpr size_t npos = static_cast<size_t>(-1);

    struct Slot {
        IEventListenerBase* listener; // nullptr once removed during a raise
        Engine::Ref<Engine::Object> object;
    };
    struct Entry {
        std::vector<Slot> slots;
        int raising = 0;    // walks running over this list
        bool holes = false; // slots emptied while a walk ran
        size_t find(const IEventListenerBase* listener) const;
        IEventListenerBase* reach(size_t index);
    };
    // Keeps the entry's list in place while a walk runs; tidies it when the last walk ends.
    class Raise {
    public:
        Raise(Entry& e, Key k) : entry_(e), key_(k) { ++entry_.raising; }
        ~Raise() {
            if (--entry_.raising == 0 && entry_.holes) tidy(entry_, key_);
        }
        Raise(const Raise&) = delete;
        Raise& operator=(const Raise&) = delete;

    private:
        Entry& entry_;
        Key key_;
    };

    template <typename EventType> static Key key() {
        static char tag; // one distinct address per record type
        return &tag;
    }
    static Entry& entry(Key k);
    static Entry* find(Key k);
    static void removeBase(Key k, const IEventListenerBase* listener);
    // Drops removed and freed listeners, and the entry itself once its list is empty.
    static void tidy(Entry& e, Key k);
};

// The registering operations the game's listeners call on themselves, `this` as caller,
// naming the record type: StartEventListener<OnGameEnd>(this).
class EventListenerExtensions {
public:
    template <typename EventType> static void StartEventListener(IEventListener<EventType>* caller) {
        EventBus::AddListener<EventType>(caller);
    }
    template <typename EventType> static void StopEventListener(IEventListener<EventType>* caller) {
        EventBus::RemoveListener<EventType>(caller);
    }
};

} // namespace Keldo
