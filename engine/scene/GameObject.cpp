/*
 * Builds, moves, copies and destroys the objects of the scene tree, and runs the component
 * call-ins that follow. A change that can switch an object on or off starts a new hierarchy
 * generation, which makes cached activeInHierarchy answers stale. The code making the change then
 * tells propagateActivation whether the object was active before, and call-ins run only if the
 * answer differs now. Ownership moves as a unique_ptr through detachFromOwner and back into a
 * parent's or scene's list. Destroying deactivates and marks at once, but leaves the freeing to
 * the engine's queue.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/scene/CallIn.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace Keldo::Engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

std::unique_ptr<GameObject> GameObject::make(const std::string& name) { return makeWith<Transform>(name); }

void GameObject::setTransform(std::unique_ptr<Transform> t) {
    // transform_ is set before the component is added because addComponentPtr copies it into the
    // component, here the transform itself.
    KELDO_ASSERT(components_.empty(), "the transform is the first component");
    transform_ = t.get();
    addComponentPtr(std::move(t));
}

GameObject* GameObject::attach(std::unique_ptr<GameObject> object, Transform* parent) {
    KELDO_ASSERT(object != nullptr, "attach needs an object");
    KELDO_ASSERT(object->parent_ == nullptr && object->scene_ == nullptr, "object is already attached");
    GameObject* raw = object.get();
    if (parent) {
        GameObject* p = parent->gameObject();
        raw->parent_ = p;
        // make already asked activeInHierarchy while the object was detached, so a false may be
        // cached for this generation. Without a new one, propagateActivation below would read that
        // answer and activate nothing.
        hierarchyChanged();
        p->children_.push_back(std::move(object));
        p->markDrawChanged();
        raw->transform_->parentChanged();
    } else {
        Scene* scene = SceneManager::activeScene();
        KELDO_ASSERT(scene != nullptr, "no active scene to attach a root object to");
        scene->insertRoot(std::move(object));
    }
    raw->propagateActivation(false);
    return raw;
}

GameObject* GameObject::create(const std::string& name, Transform* parent) { return attach(make(name), parent); }

GameObject* GameObject::createIn(Scene& scene, const std::string& name) { return scene.createRoot(name); }

// Copies from the top down, skipping destroyed components and children. Originals and their copies
// are paired in map and new components listed in made; remapping waits for clone, since a
// reference may point at something copied later.
std::unique_ptr<GameObject> GameObject::cloneTree(const GameObject& original, CloneMap& map,
                                                 std::vector<Component*>& made) {
    std::unique_ptr<GameObject> copy(new GameObject(original.name_));
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    map.add(&original, copy.get());
    for (const auto& c : original.components_) {
        if (c->destroyed_) continue;
        std::unique_ptr<Component> cc = c->clone();
        if (!cc) {
            const Component& uncopied = *c;
            Log::once(str("clone:", typeid(uncopied).name()),
                      str("a component of type ", typeid(uncopied).name(), " on '", original.name_, "' cannot be copied"));
            KELDO_ASSERT(c.get() != original.transform_, "the transform of '" + original.name_ + "' cannot be copied");
            continue;
        }
        map.add(c.get(), cc.get());
        made.push_back(cc.get());
        if (c.get() == original.transform_) copy->transform_ = static_cast<Transform*>(cc.get());
        copy->addComponentPtr(std::move(cc));
    }
    for (const auto& ch : original.children_) {
        if (ch->destroyed_) continue;
        auto cc = cloneTree(*ch, map, made);
        cc->parent_ = copy.get();
        hierarchyChanged();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

std::unique_ptr<GameObject> GameObject::clone(const GameObject& original) {
    CloneMap map;
    std::vector<Component*> made;
    auto copy = cloneTree(original, map, made);
    for (Component* c : made) c->remapReferences(map);
    return copy;
}

GameObject* GameObject::instantiate(const GameObject& original, Transform* parent) {
    return attach(clone(original), parent);
}

GameObject::~GameObject() {
    children_.clear();
    // Transform last: other components may still read it while they go.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g->scene_;
}

// Takes the first live child of each name and does not try a later sibling if the rest of the path
// fails. For "a/b", the first pass cuts "a" at slash 1 and sets start to 2; the second finds no
// slash, takes "b" and stops.
GameObject* GameObject::findChild(const std::string& path) const {
    const GameObject* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        for (const auto& c : at->children_)
            if (!c->destroyed_ && c->name_ == part) { next = c.get(); break; }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(at);
}

GameObject* GameObject::findDescendant(const std::string& name) const {
    for (const auto& c : children_) {
        if (c->destroyed_) continue;
        if (c->name_ == name) return c.get();
        if (GameObject* g = c->findDescendant(name)) return g;
    }
    return nullptr;
}

// Asks the parent through its own cached answer, so objects sharing ancestors need not repeat the
// walk within a generation. A root with no scene, or in a scene still being built, is inactive.
bool GameObject::computeActiveInHierarchy() const {
    bool active;
    if (destroyed_ || !activeSelf_) active = false;
    else if (parent_) active = parent_->activeInHierarchy();
    else active = scene_ && scene_->isLoaded();
    activeInHierarchy_ = active;
    activeKnownAt_ = hierarchyGeneration_;
    return active;
}

void GameObject::setActive(bool active) {
    if (active == activeSelf_ || destroyed_) return;
    // Read before the flag changes. Under an inactive parent the answer is false before and after,
    // so no call-ins run.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    hierarchyChanged();
    markDrawChanged();
    propagateActivation(was);
}

void GameObject::propagateActivation(bool wasActive) {
    bool now = activeInHierarchy();
    if (wasActive == now) return;
    if (now) activateComponents();
    else deactivateComponents();
}

// Every call-in below may switch this object (or a parent) off again, destroy it, or add
// components and children. activeInHierarchy() is asked again before each step: once the
// object is off, the rest of the activation must not run (the deactivation that switched it off
// has already run for what was switched on), and indices, not iterators, survive additions.
void GameObject::activateComponents() {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (!activeInHierarchy()) return;
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (!c->created_) {
            // Marked first so a nested activation cannot repeat onCreate. If onCreate switches the
            // object off and on again, the inner pass enables the component, and live_ then keeps
            // this pass from enabling it twice.
            c->created_ = true;
            guardedCallIn(c, "onCreate", [c] { c->onCreate(); });
        }
        // onCreate may have switched the object off or destroyed the component.
        if (c->enabled_ && !c->live_ && activeInHierarchy() && !c->destroyed_) {
            // Set before onEnable: if that call switches the object off, deactivateComponents
            // finds the component live and runs its onDisable.
            c->live_ = true;
            if (Engine::exists()) Engine::instance().noteLive(c);
            guardedCallIn(c, "onEnable", [c] { c->onEnable(); });
            if (!c->started_ && Engine::exists()) Engine::instance().queueStart(c);
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        if (!activeInHierarchy()) return;
        GameObject* ch = children_[i].get();
        if (ch->activeSelf_ && !ch->destroyed_) ch->activateComponents();
    }
}

// Only live components get onDisable, and live_ is cleared first so a nested deactivation does not
// run it again. A child with activeSelf_ off is passed over, since its subtree was already
// inactive.
void GameObject::deactivateComponents() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->live_) continue;
        c->live_ = false;
        if (Engine::exists()) Engine::instance().noteLive(c);
        guardedCallIn(c, "onDisable", [c] { c->onDisable(); });
        if (Engine::exists()) {
            Engine::instance().sequences().stopAll(c);
            Engine::instance().notifyDeactivated(c, destroyed_);
        }
    }
    if (Engine::exists()) Engine::instance().notifyDeactivated(this, destroyed_);
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject* ch = children_[i].get();
        if (ch->activeSelf_) ch->deactivateComponents();
    }
}

// Takes ownership and, on an active object, runs onCreate and then onEnable if enabled before
// returning. On an inactive or detached object the component is only stored and registered, and
// activateComponents runs both later.
Component* GameObject::addComponentPtr(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->transform_ = transform_;
    componentTraits_ = static_cast<uint16_t>(componentTraits_ | c->traits_);
    components_.push_back(std::move(component));
    markDrawChanged();
    if (Engine::exists()) Engine::instance().registerComponent(c);
    if (activeInHierarchy()) {
        c->created_ = true;
        guardedCallIn(c, "onCreate", [c] { c->onCreate(); });
        // onCreate may switch the object off, destroy the component or cause a nested activation
        // that already enabled it, so the state is checked again.
        if (c->enabled_ && activeInHierarchy() && !c->destroyed_ && !c->live_) {
            c->live_ = true;
            if (Engine::exists()) Engine::instance().noteLive(c);
            guardedCallIn(c, "onEnable", [c] { c->onEnable(); });
            if (!c->started_ && Engine::exists()) Engine::instance().queueStart(c);
        }
    }
    return c;
}

// Hands the owning pointer to the caller, who must store it again or the object is deleted. Gives
// null if the object has neither a parent nor a scene.
std::unique_ptr<GameObject> GameObject::detachFromOwner() {
    if (parent_) {
        auto& list = parent_->children_;
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
        KELDO_ASSERT(it != list.end(), "child missing from its parent");
        std::unique_ptr<GameObject> self = std::move(*it);
        list.erase(it);
        parent_->markDrawChanged();
        parent_ = nullptr;
        hierarchyChanged();
        transform_->parentChanged();
        return self;
    }
    if (scene_) {
        auto self = scene_->take(this);
        scene_ = nullptr;
        hierarchyChanged();
        return self;
    }
    return nullptr;
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || destroyed_) return;
    for (GameObject* p = parent; p; p = p->parent_)
        KELDO_ASSERT(p != this, "an object cannot be parented under its own descendant");
    // World values, activity and scene are read before detaching, because they depend on the chain
    // of parents that is about to be cut.
    Vec3 worldPos = transform_->position();
    Quat worldRot = transform_->rotation();
    Vec3 worldScale = transform_->lossyScale();
    bool was = activeInHierarchy();
    Scene* oldScene = scene();
    auto self = detachFromOwner();
    KELDO_ASSERT(self != nullptr, "setParent on a detached object; use attach");
    if (parent) {
        parent_ = parent;
        hierarchyChanged();
        parent->children_.push_back(std::move(self));
        parent->markDrawChanged();
        transform_->parentChanged();
    } else {
        // A child made a root stays in the scene it came from; the active scene serves only an
        // object from a detached tree.
        Scene* target = oldScene ? oldScene : SceneManager::activeScene();
        target->insertRoot(std::move(self));
    }
    if (worldPositionStays) {
        transform_->setPosition(worldPos);
        transform_->setRotation(worldRot);
        // Local scale is the old world scale divided by the new parent's: 6 under a parent at 2
        // becomes 3. An axis where the parent's scale is 0 takes the world value, avoiding a
        // division by zero.
        Vec3 ps = parent ? parent->transform_->lossyScale() : Vec3{1, 1, 1};
        transform_->setLocalScale({ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                                   ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                                   ps.z != 0 ? worldScale.z / ps.z : worldScale.z});
    }
    propagateActivation(was);
}

int GameObject::siblingIndex() const {
    if (!parent_ && scene_) scene_->compactRoots();
    const auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (list)
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i].get() == this) return int(i);
    return 0;
}

void GameObject::setSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return;
    // siblingIndex also closes the gaps among roots, so it has to run before the list size is used
    // for clamping.
    int from = siblingIndex();
    int to = std::clamp(index, 0, int(list->size()) - 1);
    if (from == to) return;
    auto self = std::move((*list)[size_t(from)]);
    list->erase(list->begin() + from);
    // The target is the index after the removal: moving A to 2 in A B C D first leaves B C D, and
    // the insert gives B C A D.
    list->insert(list->begin() + to, std::move(self));
    hierarchyChanged();
    if (parent_) parent_->markDrawChanged();
    if (!parent_)
        for (size_t i = size_t(std::min(from, to)); i < list->size(); ++i) (*list)[i]->rootSlot_ = i;
}

void GameObject::dontDestroyOnLoad() {
    GameObject* root = this;
    while (root->parent_) root = root->parent_;
    Scene& persistent = SceneManager::persistentScene();
    if (root->scene_ == &persistent || root->destroyed_) return;
    // The persistent scene counts as loaded, so an active object moves without call-ins, while one
    // moved by a scene's builder, before that scene is loaded, can come alive at once.
    bool was = root->activeInHierarchy();
    auto self = root->detachFromOwner();
    if (!self) return;
    persistent.insertRoot(std::move(self));
    root->propagateActivation(was);
}

void destroy(GameObject* object) {
    if (!object || object->isDestroyed()) return;
    // Call-ins run before this destroy marks anything, so onDisable can still look up the objects
    // of the subtree. The marking then covers inactive children too, and findChild and
    // findDescendant skip them from there on.
    if (object->activeInHierarchy()) object->deactivateComponents();
    object->forEach([](GameObject* g) { g->destroyed_ = true; });
    GameObject::hierarchyChanged();
    object->markDrawChanged();
    if (Engine::exists()) {
        Engine::instance().notifyDeactivated(object, true);
        Engine::instance().queueDestroy(object);
    }
}

void destroy(Component* component) {
    if (!component || component->destroyed_) return;
    KELDO_ASSERT(component != component->gameObject()->transform(), "a transform goes only with its object");
    if (component->live_) {
        // Cleared first, as in deactivateComponents, so a destroy from inside onDisable does not
        // run the call-in twice.
        component->live_ = false;
        if (Engine::exists()) Engine::instance().noteLive(component);
        guardedCallIn(component, "onDisable", [component] { component->onDisable(); });
    }
    component->destroyed_ = true;
    if (GameObject* g = component->gameObject()) g->markDrawChanged();
    if (Engine::exists()) {
        Engine::instance().sequences().stopAll(component);
        Engine::instance().notifyDeactivated(component, true);
        Engine::instance().queueDestroy(component);
    }
}

} // namespace Keldo::Engine
