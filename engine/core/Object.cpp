#include "engine/core/Object.h"

#include <vector>

namespace Keldo::Engine {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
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

Object* Object::resolve(uint32_t slot, uint32_t generation) {
    Registry& r = registry();
    if (slot >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

uint64_t Object::liveObjectCount() { return registry().live; }

} // namespace Keldo::Engine
