/*
 * Keeps scenes as lists of owned roots and applies requested loads and unloads in one later pass.
 * loadScene and unloadScene only queue a request; applyPendingLoads then runs them in order, and a
 * load builds the whole scene before its roots become active. A scene that goes away has its roots
 * destroyed and waits in the graveyard until releaseUnloaded frees it. A root stores its slot in
 * its scene's list, and code that inserts, removes or compacts roots must keep the two in step.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace Keldo::Engine {

Scene::~Scene() { roots_.clear(); }

GameObject* Scene::createRoot(const std::string& name) { return addRoot(GameObject::make(name)); }

// While a builder is still running the scene is not loaded, so this activates nothing and
// loadSceneNow does it later.
GameObject* Scene::addRoot(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    insertRoot(std::move(object));
    raw->propagateActivation(false);
    return raw;
}

void Scene::insertRoot(std::unique_ptr<GameObject> object, int index) {
    object->scene_ = this;
    object->parent_ = nullptr;
    GameObject::hierarchyChanged();
    if (index < 0 || index >= int(roots_.size())) {
        // The slot is the raw position, gaps included, so an append needs no compaction.
        object->rootSlot_ = roots_.size();
        roots_.push_back(std::move(object));
        return;
    }
    compactRoots();
    roots_.insert(roots_.begin() + index, std::move(object));
    for (size_t i = size_t(index); i < roots_.size(); ++i) roots_[i]->rootSlot_ = i;
}

std::unique_ptr<GameObject> Scene::take(GameObject* root) {
    size_t i = root->rootSlot_;
    KELDO_ASSERT(i < roots_.size() && roots_[i].get() == root, "root missing from its scene");
    // Moving out leaves null in the list, so the slots of the other roots stay right.
    auto self = std::move(roots_[i]);
    ++gaps_;
    return self;
}

void Scene::compactRoots() {
    if (gaps_ == 0) return;
    // For example, A, null, C with slots 0 and 2 becomes A, C with slots 0 and 1.
    std::erase(roots_, nullptr);
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->rootSlot_ = i;
    gaps_ = 0;
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& r : roots_)
        if (r && !r->isDestroyed()) out.push_back(r.get());
    return out;
}

GameObject* Scene::findRoot(const std::string& name) const {
    for (const auto& r : roots_)
        if (r && !r->isDestroyed() && r->name() == name) return r.get();
    return nullptr;
}

// Counts through rootObjects because roots_ can also hold gaps and destroyed roots.
int Scene::rootCount() const { return int(rootObjects().size()); }

namespace {
struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    bool unload;
    std::shared_ptr<SceneLoadOperation> op;
};
struct SceneState {
    std::map<std::string, SceneManager::Builder> builders;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent;
    std::vector<std::unique_ptr<Scene>> graveyard;
    std::vector<PendingLoad> pending;
    Scene* active = nullptr;
};
SceneState& st() {
    static SceneState s;
    return s;
}

void retire(std::unique_ptr<Scene> scene) {
    // rootObjects returns a separate list, so onDisable call-ins may add or take out roots during
    // the loop. The scene is kept in the graveyard afterwards because its roots are only queued
    // for freeing.
    for (GameObject* root : scene->rootObjects()) destroy(root);
    st().graveyard.push_back(std::move(scene));
}
} // namespace

void SceneManager::registerScene(const std::string& name, Builder builder) { st().builders[name] = std::move(builder); }

bool SceneManager::hasScene(const std::string& name) { return st().builders.count(name) > 0; }

std::shared_ptr<SceneLoadOperation> SceneManager::loadScene(const std::string& name, LoadSceneMode mode) {
    if (!hasScene(name)) throw std::runtime_error("no scene is registered under the name '" + name + "'");
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = name;
    st().pending.push_back({name, mode, false, op});
    return op;
}

// Unlike loadScene, an unknown name does not throw here; applyPendingLoads logs a warning and
// still marks the operation done.
std::shared_ptr<SceneLoadOperation> SceneManager::unloadScene(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = name;
    st().pending.push_back({name, LoadSceneMode::Additive, true, op});
    return op;
}

Scene& SceneManager::loadSceneNow(const std::string& name, LoadSceneMode mode) {
    auto it = st().builders.find(name);
    if (it == st().builders.end()) throw std::runtime_error("no scene is registered under the name '" + name + "'");
    SceneState& s = st();
    if (mode == LoadSceneMode::Single) {
        // The list is emptied and the active scene cleared before retiring, so onDisable call-ins
        // no longer find the old scenes among the loaded ones.
        auto old = std::move(s.scenes);
        s.scenes.clear();
        s.active = nullptr;
        for (auto& scene : old) retire(std::move(scene));
    }
    s.scenes.push_back(std::make_unique<Scene>(name));
    Scene& scene = *s.scenes.back();
    // Set before the builder runs, so that in a whole load the objects it attaches without a
    // parent land in the new scene.
    if (mode == LoadSceneMode::Single || !s.active) s.active = &scene;
    Builder builder = it->second; // the builder may register scenes
    builder(scene);
    scene.loaded_ = true;
    GameObject::hierarchyChanged();
    // Everything in the scene comes alive once the whole scene is built, in root order. The
    // roots are listed first: a root that moves itself to the persistent scene while coming
    // alive must not make the loop skip the next one.
    std::vector<GameObject*> roots;
    for (const auto& r : scene.roots_)
        if (r) roots.push_back(r.get());
    for (GameObject* root : roots)
        if (!root->isDestroyed()) root->propagateActivation(false);
    return scene;
}

Scene* SceneManager::activeScene() { return st().active; }

void SceneManager::setActiveScene(Scene* scene) {
    if (scene && scene->isLoaded()) st().active = scene;
}

Scene* SceneManager::getSceneByName(const std::string& name) {
    for (auto& s : st().scenes)
        if (s->name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : st().scenes) out.push_back(s.get());
    return out;
}

Scene& SceneManager::persistentScene() {
    SceneState& s = st();
    // Kept apart from the scenes list, so a whole load does not retire it and getSceneByName does
    // not find it.
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
        s.persistent->loaded_ = true;
        GameObject::hierarchyChanged();
    }
    return *s.persistent;
}

void SceneManager::applyPendingLoads() {
    SceneState& s = st();
    // Requests made by builders or call-ins during this pass go into the emptied list and wait for
    // the next pass.
    auto pending = std::move(s.pending);
    s.pending.clear();
    for (auto& p : pending) {
        if (p.unload) {
            auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](const auto& sc) { return sc->name() == p.name; });
            if (it == s.scenes.end()) {
                Log::warning(str("unload of scene '", p.name, "', which is not loaded"));
            } else {
                Scene* gone = it->get();
                auto scene = std::move(*it);
                s.scenes.erase(it);
                // The earliest loaded of the remaining scenes takes over as active.
                if (s.active == gone) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
                retire(std::move(scene));
            }
        } else {
            loadSceneNow(p.name, p.mode);
        }
        p.op->progress = 1;
        p.op->isDone = true;
    }
}

void SceneManager::releaseUnloaded() { st().graveyard.clear(); }

void SceneManager::reset() {
    SceneState& s = st();
    s.pending.clear();
    s.active = nullptr;
    // Roots are freed without call-ins: the engine is going away.
    s.scenes.clear();
    s.graveyard.clear();
    s.persistent.reset();
}

} // namespace Keldo::Engine
