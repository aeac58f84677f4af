/*
 * Hands each Object a slot in one shared registry and changes the slot's generation at death,
 * which is what makes old Refs miss. Freed slots are reused, last freed first, before the table
 * grows.
 */
#include "engine/core/Object.h"

#include <vector>

namespace Keldo::Engine {
namespace {
using Slot = Object::Slot;
struct Registry {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    uint64_t live = 0;
};
Registry& registry() {
    static Registry r;
    return r;
}
} // namespace

Object::Object() {
    Registry& r = registry();
    if (!r.freeSlots.empty()) {
        slot_ = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
        // push_back may have moved the array, and resolve() reads through this pointer.
        slots_ = r.slots.data();
        slotCount_ = r.slots.size();
    }
    r.slots[slot_].object = this;
    generation_ = r.slots[slot_].generation;
    ++r.live;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    Registry& r = registry();
    Slot& s = r.slots[slot_];
    s.object = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1; // 0 marks an empty Ref
    r.freeSlots.push_back(slot_);
    --r.live;
}

uint64_t Object::liveObjectCount() { return registry().live; }

} // namespace Keldo::Engine
