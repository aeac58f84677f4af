#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Keldo::Engine {

// Base of every engine object that others may hold across frames. Each live object owns a
// registry slot; the slot's generation grows when the object dies, so a Ref taken earlier
// reads as missing afterwards and never sees a later object placed in the same slot.
class Object {
public:
    Object();
    Object(const Object&);            // a copy is a new object with its own slot
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    uint32_t objectSlot() const { return slot_; }
    uint32_t objectGeneration() const { return generation_; }

    // Inline: every read of a Ref comes here, many times a frame.
    static Object* resolve(uint32_t slot, uint32_t generation) {
        if (slot >= slotCount_) return nullptr;
        const Slot& s = slots_[slot];
        return s.generation == generation ? s.object : nullptr;
    }
    static uint64_t liveObjectCount();

    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };

private:
    // The registry's slots as they stand (they move when it grows).
    static inline const Slot* slots_ = nullptr;
    static inline size_t slotCount_ = 0;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// A weak handle to an Object (or a subclass). Missing once the object has been freed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            slot_ = static_cast<const Object*>(object)->objectSlot();
            generation_ = static_cast<const Object*>(object)->objectGeneration();
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(Object::resolve(slot_, generation_));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() { slot_ = 0; generation_ = 0; }
    bool operator==(const Ref& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
    bool operator==(const T* p) const { return get() == p; }
    // The handle pointed at something once, whether or not it still lives.
    bool assigned() const { return generation_ != 0; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

} // namespace Keldo::Engine
