#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SourceLocation.h"
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"

namespace Keldo::Engine {

class GameObject;
class Transform;
void destroy(GameObject*);
void destroy(Component*);

// What the engine's own per-frame passes look for on an object (UI drawing and layout), so
// they find it without a type cast. A class adds its traits in its constructor.
enum ComponentTrait : uint16_t {
    kTraitGraphic = 1 << 0,
    kTraitCanvasGroup = 1 << 1,
    kTraitRectMask = 1 << 2,
    kTraitCanvas = 1 << 3,
    kTraitLayoutGroup = 1 << 4,
    kTraitLayoutElement = 1 << 5,
    kTraitContentSizeFitter = 1 << 6,
    kTraitRigidbody2D = 1 << 7,
};

// Base of every behaviour on a GameObject. Call-ins, all optional:
//   onCreate   once, the first time the object is active in the hierarchy (even if disabled)
//   onEnable   each time it becomes active and enabled
//   onStart    once, deferred: after the code that created and activated it has returned,
//              at the start phase of the next frame, before its first update
//   update / lateUpdate   every frame while active and enabled and started
//   onDisable  each time it stops being active and enabled, and before destruction
//   onDestroy  once, when it is freed at the end of the frame
//   onApplicationFocus / onApplicationPause
class Component : public Object {
public:
    Component() = default;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // A copy for a copied object (instantiating a template): KELDO_CLONEABLE(Type) in a class
    // provides it from the copy constructor. The base returns null: such components are
    // left out of copies, with a log line.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }
    // After a copy, references to objects inside the copied tree are pointed at their copies.
    virtual void remapReferences(const class CloneMap& map) {}

    GameObject* gameObject() const { return gameObject_; }
    // Its object's transform (null while not on an object); kept here, a component never
    // changes objects and an object never changes transforms.
    Transform* transform() const { return transform_; }
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }
    // Whether update and lateUpdate are called (while active, enabled and started). A component
    // with nothing to do most frames switches them off and on again when it has work; nothing
    // else of its life changes. Switched on during a pass, a component later in the pass is
    // called in it. New components have them on; a copy has the original's setting.
    bool updating() const { return updating_; }
    void setUpdating(bool on);
    bool hasStarted() const { return started_; }
    uint16_t traits() const { return traits_; }

    // False only when `T` is known to keep the base's empty call-in. An override the caller
    // cannot see (private) or an overload set counts as having one.
    template <typename T> static constexpr bool hasOwnUpdate() {
        return !requires { { &T::update } -> std::same_as<void (Component::*)(float)>; };
    }
    template <typename T> static constexpr bool hasOwnLateUpdate() {
        return !requires { { &T::lateUpdate } -> std::same_as<void (Component::*)(float)>; };
    }

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void update(float dt) {}
    virtual void lateUpdate(float dt) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationFocus(bool hasFocus) {}
    virtual void onApplicationPause(bool paused) {}

    // Runs `sequence` on this component (see Sequence). Returns 0 and logs when the component
    // is not active and enabled.
    SequenceId startSequence(Sequence sequence, SourceLocation where = SourceLocation::current());
    void stopSequence(SequenceId id);
    void stopAllSequences();
    // Calls `action` after `seconds` of engine time in `mode`, or of `clock` (which must outlive
    // the wait), the next frame at the earliest; cancelled when this component is switched off
    // or destroyed.
    SequenceId invoke(std::function<void()> action, float seconds, TimeMode mode = TimeMode::Scaled);
    SequenceId invoke(std::function<void()> action, float seconds, const Clock& clock);

    template <typename T> T* getComponent() const;
    template <typename T> T* getComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* getComponentInParent() const;
    template <typename T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;

private:
    friend class GameObject;
    friend class Engine;
    friend void destroy(GameObject*);
    friend void destroy(Component*);
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool live_ = false; // onEnable has run without a matching onDisable
    bool destroyed_ = false;
    bool updating_ = true;
    size_t engineIndex_ = static_cast<size_t>(-1);
    size_t updateIndex_ = static_cast<size_t>(-1);
    size_t lateUpdateIndex_ = static_cast<size_t>(-1);
    uint16_t traits_ = 0;
    // Whether the type has its own update / lateUpdate: the engine's passes visit only those.
    // Unknown types (added as a pointer) count as having both.
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;

protected:
    // What it draws changed: its object and those above draw again (GameObject::markDrawChanged).
    void markDrawChanged();
    // Copies the settings (enabled flag) but none of the life-cycle state.
    Component(const Component& other)
        : Object(other), enabled_(other.enabled_), updating_(other.updating_), traits_(other.traits_),
          hasUpdate_(other.hasUpdate_), hasLateUpdate_(other.hasLateUpdate_) {}
    void addTraits(uint16_t traits) { traits_ = static_cast<uint16_t>(traits_ | traits); }
};

// Maps objects of a copied tree to their copies.
class CloneMap {
public:
    void add(const Object* original, Object* copy) { pairs_.push_back({original, copy}); }
    Object* find(const Object* original) const {
        for (const auto& [o, c] : pairs_)
            if (o == original) return c;
        return nullptr;
    }
    // The copy's counterpart of `ref` when it points inside the copied tree, else `ref` itself.
    template <typename T> Ref<T> map(const Ref<T>& ref) const {
        if (Object* c = find(ref.get())) return Ref<T>(static_cast<T*>(c));
        return ref;
    }
    template <typename T> T* map(T* ptr) const {
        if (Object* c = find(ptr)) return static_cast<T*>(c);
        return ptr;
    }

private:
    std::vector<std::pair<const Object*, Object*>> pairs_;
};

#define KELDO_CLONEABLE(Type)                                                              \
    std::unique_ptr<::Keldo::Engine::Component> clone() const override {                   \
        return std::unique_ptr<::Keldo::Engine::Component>(new Type(*this));               \
    }

} // namespace Keldo::Engine

#include "engine/scene/GameObject.h"

namespace Keldo::Engine {
template <typename T> T* Component::getComponent() const { return gameObject_->template getComponent<T>(); }
template <typename T> T* Component::getComponentInChildren(bool includeInactive) const {
    return gameObject_->template getComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::getComponentInParent() const {
    return gameObject_->template getComponentInParent<T>();
}
template <typename T> std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
    return gameObject_->template getComponentsInChildren<T>(includeInactive);
}
} // namespace Keldo::Engine
