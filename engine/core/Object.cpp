#include "engine/core/Object.h"

#include <vector>

namespace Keldo::Engine {
struct ObjectRegistry {
    std::vector<Object::Slot> slots;
    std::vector<uint32_t> freeSlots;
    uint64_t live = 0;
    void publish() {
        Object::slots_ = slots.data();
        Object::slotCount_ = static_cast<uint32_t>(slots.size());
    }
};

namespace {
// Never destroyed: objects freed during the program's teardown still find it.
ObjectRegistry& registry() {
    static ObjectRegistry* r = new ObjectRegistry;
    return *r;
}
} // namespace

Object::Object() {
    ObjectRegistry& r = registry();
    if (!r.freeSlots.empty()) {
        slot_ = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
        r.publish();
    }
    r.slots[slot_].object = this;
    generation_ = r.slots[slot_].generation;
    ++r.live;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    ObjectRegistry& r = registry();
    Slot& s = r.slots[slot_];
    s.object = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1; // 0 marks an empty Ref
    r.freeSlots.push_back(slot_);
    --r.live;
}

uint64_t Object::liveObjectCount() { return registry().live; }

} // namespace Keldo::Engine
