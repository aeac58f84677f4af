/*
 * Keeps the listener lists in one map keyed by record type. While a raise walks a list, slots are
 * only emptied, never erased, so its indices stay valid; tidy compacts the list once no walk is
 * running.
 */
#include "ZorvFoundation/Utility/EventBus.h"

#include <algorithm>
#include <unordered_map>

namespace Keldo {
namespace {
// Node-based: an entry keeps its address while other entries come and go, which the walks
// of nested raises rely on.
template <typename Entry> std::unordered_map<const void*, Entry>& table() {
    static std::unordered_map<const void*, Entry> map;
    return map;
}

// Listeners that are not engine objects have no assigned reference and never count as freed.
template <typename Slot> bool freed(const Slot& s) { return s.object.assigned() && !s.object.alive(); }
} // namespace

size_t EventBus::Entry::find(const IEventListenerBase* listener) const {
    if (!listener) return npos;
    // Freed slots are skipped, so a new listener at a reused address can still register.
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].listener == listener && !freed(slots[i])) return i;
    return npos;
}

IEventListenerBase* EventBus::Entry::reach(size_t index) {
    Slot& s = slots[index];
    if (s.listener && freed(s)) {
        s.listener = nullptr;
        holes = true;
    }
    return s.listener;
}

// Creates the entry when missing, unlike find.
EventBus::Entry& EventBus::entry(Key k) { return table<Entry>()[k]; }

EventBus::Entry* EventBus::find(Key k) {
    auto& map = table<Entry>();
    auto it = map.find(k);
    return it == map.end() ? nullptr : &it->second;
}

void EventBus::removeBase(Key k, const IEventListenerBase* listener) {
    Entry* e = find(k);
    if (!e) return;
    size_t i = e->find(listener);
    if (i == npos) return;
    e->slots[i].listener = nullptr;
    e->holes = true;
    if (e->raising == 0) tidy(*e, k);
}

void EventBus::tidy(Entry& e, Key k) {
    auto& s = e.slots;
    s.erase(std::remove_if(s.begin(), s.end(), [](const Slot& slot) { return !slot.listener || freed(slot); }),
            s.end());
    e.holes = false;
    // Destroys the entry that `e` refers to, so callers must not touch it after tidy.
    if (s.empty()) table<Entry>().erase(k);
}

} // namespace Keldo
