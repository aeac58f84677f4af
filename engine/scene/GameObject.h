#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Keldo::Engine {

class Component;
class Transform;
class Scene;
class CloneMap;

// A node of the scene tree. It owns its children and its components; its Transform is
// always its first component. An object is active in the hierarchy when it and every
// parent are active and its scene is loaded; a detached object (made by `make`) is not.
class GameObject : public Object {
public:
    // A detached object, not in any scene: build it, then `attach` it. Nothing of it runs
    // until it is attached under an active parent or scene.
    static std::unique_ptr<GameObject> make(const std::string& name);
    template <typename TTransform> static std::unique_ptr<GameObject> makeWith(const std::string& name);
    // Attaches `object` under `parent` (or as a root of the active scene) and runs the
    // activation call-ins of everything in it that becomes active.
    static GameObject* attach(std::unique_ptr<GameObject> object, Transform* parent = nullptr);
    // make + attach.
    static GameObject* create(const std::string& name, Transform* parent = nullptr);
    static GameObject* createIn(Scene& scene, const std::string& name);
    // A detached deep copy: names, flags, transforms and every copyable component, with
    // references inside the tree pointed at the copies. Nothing runs until it is attached.
    static std::unique_ptr<GameObject> clone(const GameObject& original);
    // clone + attach: a copy of a template under `parent` (or in the active scene).
    static GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) {
        name_ = std::move(name);
        hierarchyChanged();
    }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    Transform* transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    Scene* scene() const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* child(int index) const {
        return index >= 0 && index < childCount() ? children_[size_t(index)].get() : nullptr;
    }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* findChild(const std::string& path) const; // "a/b/c" walks down by names
    GameObject* findDescendant(const std::string& name) const;
    void setParent(GameObject* parent, bool worldPositionStays = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const {
        return activeKnownAt_ == hierarchyGeneration_ ? activeInHierarchy_ : computeActiveInHierarchy();
    }
    void setActive(bool active);
    // Moves on whenever an object anywhere is switched on or off, added, moved to another parent
    // or place among its siblings, renamed or destroyed: a pass that keeps what it found under
    // an object asks again when it moved.
    static uint64_t hierarchyGeneration() { return hierarchyGeneration_; }
    bool isDestroyed() const { return destroyed_; }

    // Keeps this root object (or the root above it) alive across whole scene loads.
    void dontDestroyOnLoad();

    template <typename T, typename... Args> T* addComponent(Args&&... args);
    Component* addComponentPtr(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Every trait of the components ever added (those since removed may still count): a pass
    // skips an object without the trait it looks for.
    uint16_t componentTraits() const { return componentTraits_; }
    bool mayHave(uint16_t traits) const { return (componentTraits_ & traits) != 0; }

    template <typename T> T* getComponent() const;
    template <typename T> std::vector<T*> getComponents() const;
    template <typename T> T* getComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <typename T> T* getComponentInParent(bool includeInactive = false) const;

    // Walks the tree depth-first (self first).
    template <typename F> void forEach(F&& f, bool includeInactive = true);

    // Something this object or one below it draws changed (the UI keeps the draw commands of
    // subtrees where nothing did): marks it and every object above it.
    void markDrawChanged() {
        for (GameObject* g = this; g; g = g->parent_) g->drawChanged_ = true;
    }
    // Whether it was marked since the last take, clearing the mark (the UI drawing pass).
    bool takeDrawChanged() {
        const bool was = drawChanged_;
        drawChanged_ = false;
        return was;
    }

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    friend void destroy(GameObject*);
    friend void destroy(Component*);
    explicit GameObject(std::string name);
    void setTransform(std::unique_ptr<Transform> t);
    void propagateActivation(bool wasActive);
    void activateComponents();
    void deactivateComponents();
    std::unique_ptr<GameObject> detachFromOwner();
    bool computeActiveInHierarchy() const;
    // Any change that can turn an object on or off in the hierarchy anywhere (its own switch,
    // a parent, a scene, a destroy) starts a new generation; an answer of an older one is asked
    // again through the parents.
    static void hierarchyChanged() { ++hierarchyGeneration_; }
    static inline uint64_t hierarchyGeneration_ = 1;
    static std::unique_ptr<GameObject> cloneTree(const GameObject& original, CloneMap& map,
                                                 std::vector<Component*>& made);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool drawChanged_ = true;
    mutable bool activeInHierarchy_ = false;
    mutable uint64_t activeKnownAt_ = 0; // the generation activeInHierarchy_ was found in
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr; // set on roots; children ask their root
    size_t rootSlot_ = 0;    // a root's place in its scene's list
    Transform* transform_ = nullptr;
    uint16_t componentTraits_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

// Deactivates at once (onDisable, sequences stopped, linked tweens killed) and frees at the
// end of the frame, so pointers on the current call stack stay valid until then.
void destroy(GameObject* object);
void destroy(Component* component);

} // namespace Keldo::Engine

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Keldo::Engine {

template <typename TTransform> std::unique_ptr<GameObject> GameObject::makeWith(const std::string& name) {
    std::unique_ptr<GameObject> g(new GameObject(name));
    auto t = std::make_unique<TTransform>();
    // Most objects are only a transform: the update passes need not visit them.
    t->hasUpdate_ = Component::hasOwnUpdate<TTransform>();
    t->hasLateUpdate_ = Component::hasOwnLateUpdate<TTransform>();
    g->setTransform(std::move(t));
    return g;
}

template <typename T, typename... Args> T* GameObject::addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    c->hasUpdate_ = Component::hasOwnUpdate<T>();
    c->hasLateUpdate_ = Component::hasOwnLateUpdate<T>();
    addComponentPtr(std::move(c));
    return raw;
}

template <typename T> T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (!c->isDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->isDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T> T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (const auto& ch : children_)
        if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    const_cast<GameObject*>(this)->forEach(
        [&](GameObject* g) {
            for (T* t : g->getComponents<T>()) out.push_back(t);
        },
        includeInactive);
    return out;
}

template <typename T> T* GameObject::getComponentInParent(bool includeInactive) const {
    for (const GameObject* g = this; g; g = g->parent_) {
        if (!includeInactive && !g->activeInHierarchy()) continue;
        if (T* t = g->getComponent<T>()) return t;
    }
    return nullptr;
}

template <typename F> void GameObject::forEach(F&& f, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy()) return;
    f(this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->forEach(f, includeInactive);
}

} // namespace Keldo::Engine
