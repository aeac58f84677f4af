#include "engine/scene/Engine.h"

#include <algorithm>
#include <bit>
#include <type_traits>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/scene/CallIn.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"

namespace Keldo::Engine {

namespace {
Engine* gEngine = nullptr;
uint64_t gSerial = 0;
constexpr size_t kNoIndex = static_cast<size_t>(-1);

} // namespace

Engine::Engine(Backend& backend, DrawList& drawList) : backend_(&backend), drawList_(&drawList) {
    KELDO_ASSERT(gEngine == nullptr, "only one engine at a time");
    gEngine = this;
    ++gSerial;
    Time::reset();
    SceneManager::reset();
}

Engine::~Engine() {
    sequences_.clear();
    SceneManager::reset();
    Resources::unloadAll();
    components_ = {};
    updaters_ = {};
    lateUpdaters_ = {};
    runFrameEndListeners();
    Time::reset();
    gEngine = nullptr;
}

Engine& Engine::instance() {
    KELDO_ASSERT(gEngine != nullptr, "no engine is running");
    return *gEngine;
}

bool Engine::exists() { return gEngine != nullptr; }

uint64_t Engine::serial() { return gSerial; }

// Erasing from a list while a pass walks it by index would skip the entry after the erased
// one, so entries are only marked during a pass and the list is compacted when it ends; nor does
// an entry move while its pass runs, so each is called in place, even one that removes itself.
namespace {
// Systems keep their list sorted by phase, then order (stable: after equal orders), so a phase's
// pass visits only its own; listeners keep adding order.
template <class Entry> void insert(std::vector<Entry>& list, Entry e) {
    if constexpr (requires { e.order; }) {
        auto at = std::find_if(list.begin(), list.end(), [&](const Entry& x) {
            return x.phase > e.phase || (x.phase == e.phase && x.order > e.order);
        });
        list.insert(at, std::move(e));
    } else {
        list.push_back(std::move(e));
    }
}
} // namespace

template <class Entry> void Engine::addEntry(std::vector<Entry>& list, std::vector<Entry>& pending, int depth, Entry e) {
    if (depth > 0) pending.push_back(std::move(e));
    else insert(list, std::move(e));
}

template <class Entry>
void Engine::removeEntry(std::vector<Entry>& list, std::vector<Entry>& pending, int depth, int id, bool& marked) {
    std::erase_if(pending, [id](const Entry& e) { return e.id == id; });
    for (Entry& e : list)
        if (e.id == id) e.removed = true;
    if (depth == 0) std::erase_if(list, [](const Entry& e) { return e.removed; });
    else marked = true;
}

// After every pass (six a frame, and one per deactivated object): nothing to do unless an entry
// was removed or added during it.
template <class Entry> void Engine::compact(std::vector<Entry>& list, std::vector<Entry>& pending, bool& marked) {
    if (marked) {
        std::erase_if(list, [](const Entry& e) { return e.removed; });
        marked = false;
    }
    if (pending.empty()) return;
    for (Entry& e : pending) insert(list, std::move(e));
    pending.clear();
}

int Engine::addSystem(Phase phase, Order order, System system) {
    int id = nextId_++;
    addEntry(systems_, pendingSystems_, systemsDepth_, SystemEntry{id, phase, order, std::move(system)});
    return id;
}

void Engine::removeSystem(int id) { removeEntry(systems_, pendingSystems_, systemsDepth_, id, systemsMarked_); }

int Engine::addDeactivationListener(std::function<void(const Object*, bool)> listener) {
    int id = nextId_++;
    addEntry(deactivationListeners_, pendingDeactivationListeners_, deactivationDepth_,
             Listener<void(const Object*, bool)>{id, std::move(listener)});
    return id;
}

void Engine::removeDeactivationListener(int id) {
    removeEntry(deactivationListeners_, pendingDeactivationListeners_, deactivationDepth_, id, deactivationMarked_);
}

int Engine::addFrameEndListener(std::function<void()> listener) {
    int id = nextId_++;
    addEntry(frameEndListeners_, pendingFrameEndListeners_, frameEndDepth_, Listener<void()>{id, std::move(listener)});
    return id;
}

void Engine::removeFrameEndListener(int id) {
    removeEntry(frameEndListeners_, pendingFrameEndListeners_, frameEndDepth_, id, frameEndMarked_);
}

void Engine::notifyDeactivated(const Object* o, bool destroyed) {
    // A listener may deactivate more objects, so passes nest; the outermost compacts.
    ++deactivationDepth_;
    for (size_t i = 0; i < deactivationListeners_.size(); ++i)
        if (!deactivationListeners_[i].removed) deactivationListeners_[i].fn(o, destroyed);
    if (--deactivationDepth_ == 0) compact(deactivationListeners_, pendingDeactivationListeners_, deactivationMarked_);
}

namespace {
void add(auto& list, Component* c, size_t Component::*index, bool live) {
    c->*index = list.items.size();
    list.items.push_back(c);
    if ((c->*index & 63) == 0) list.live.push_back(0);
    list.setLive(c->*index, live);
}
bool holds(const auto& list, const Component* c, size_t Component::*index) {
    return c->*index < list.items.size() && list.items[c->*index] == c;
}
void remove(auto& list, Component* c, size_t Component::*index) {
    if (holds(list, c, index)) {
        list.items[c->*index] = nullptr;
        list.setLive(c->*index, false);
        ++list.nulls;
    }
    c->*index = kNoIndex;
}
void compactList(auto& list, size_t Component::*index) {
    if (list.nulls < 64 || list.nulls * 4 < list.items.size()) return;
    size_t kept = 0;
    for (size_t i = 0; i < list.items.size(); ++i)
        if (Component* c = list.items[i]) {
            list.items[kept] = c;
            list.setLive(kept, list.isLive(i));
            c->*index = kept++;
        }
    list.items.resize(kept);
    list.live.resize((kept + 63) / 64);
    if (kept & 63) list.live.back() &= (uint64_t(1) << (kept & 63)) - 1;
    list.nulls = 0;
}
} // namespace

void Engine::registerComponent(Component* c) {
    add(components_, c, &Component::engineIndex_, c->live_);
    const bool calls = c->live_ && c->updating_;
    if (c->hasUpdate_) add(updaters_, c, &Component::updateIndex_, calls);
    if (c->hasLateUpdate_) add(lateUpdaters_, c, &Component::lateUpdateIndex_, calls);
}

void Engine::noteLive(const Component* c) {
    const bool calls = c->live_ && c->updating_;
    if (holds(updaters_, c, &Component::updateIndex_)) updaters_.setLive(c->updateIndex_, calls);
    if (holds(lateUpdaters_, c, &Component::lateUpdateIndex_)) lateUpdaters_.setLive(c->lateUpdateIndex_, calls);
}

void Engine::unregisterComponent(Component* c) {
    remove(components_, c, &Component::engineIndex_);
    remove(updaters_, c, &Component::updateIndex_);
    remove(lateUpdaters_, c, &Component::lateUpdateIndex_);
    if (c->startQueued_) std::replace(startQueue_.begin(), startQueue_.end(), c, static_cast<Component*>(nullptr));
}

void Engine::compactComponents() {
    if (iteratingComponents_) return;
    compactList(components_, &Component::engineIndex_);
    compactList(updaters_, &Component::updateIndex_);
    compactList(lateUpdaters_, &Component::lateUpdateIndex_);
}

void Engine::queueStart(Component* c) {
    if (c->startQueued_) return;
    c->startQueued_ = true;
    startQueue_.push_back(c);
}

void Engine::queueDestroy(GameObject* g) { destroyQueue_.push_back(g); }
void Engine::queueDestroy(Component* c) { componentDestroyQueue_.push_back(c); }

void Engine::runSystems(Phase phase, float dt) {
    ++systemsDepth_;
    // The list does not change during the pass (additions wait, removals are marked).
    const size_t n = systems_.size();
    size_t i = 0;
    while (i < n && systems_[i].phase < phase) ++i;
    for (; i < n && systems_[i].phase == phase; ++i)
        if (!systems_[i].removed) systems_[i].fn(dt);
    if (--systemsDepth_ == 0) compact(systems_, pendingSystems_, systemsMarked_);
}

void Engine::runFrameEndListeners() {
    ++frameEndDepth_;
    for (size_t i = 0; i < frameEndListeners_.size(); ++i)
        if (!frameEndListeners_[i].removed) frameEndListeners_[i].fn();
    if (--frameEndDepth_ == 0) compact(frameEndListeners_, pendingFrameEndListeners_, frameEndMarked_);
}

void Engine::runStarts() {
    // Starts queued by other starts run in this same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (!c) continue;
        c->startQueued_ = false;
        if (c->live_ && !c->started_ && !c->destroyed_) {
            c->started_ = true;
            guardedCallIn(c, "onStart", [c] { c->onStart(); });
        }
    }
    startQueue_.clear();
}

void Engine::runUpdates(bool late, float dt) {
    iteratingComponents_ = true;
    // Registrations during the pass may grow the list: it is read by index, never through a
    // pointer kept across a call-in.
    const ComponentList& list = late ? lateUpdaters_ : updaters_;
    const size_t n = list.items.size();
    // A call-in may switch later entries on or off, so the bit is read when the walk reaches it;
    // a run of entries off is jumped over, the rest of a word with none left on at once. From an
    // entry on, the index goes up by one, so the loads of the next components are under way
    // while one runs.
    auto pass = [&](auto isLate) {
        for (size_t i = 0; i < n; ++i) {
            const uint64_t rest = list.live[i >> 6] >> (i & 63);
            if (rest == 0) {
                i |= 63;
                continue;
            }
            if ((rest & 1u) == 0) {
                i += static_cast<size_t>(std::countr_zero(rest)) - 1;
                continue;
            }
            Component* c = list.items[i];
            if (!c || !c->live_ || !c->started_ || c->destroyed_) continue;
            if constexpr (decltype(isLate)::value) guardedCallIn(c, "lateUpdate", [c, dt] { c->lateUpdate(dt); });
            else guardedCallIn(c, "update", [c, dt] { c->update(dt); });
        }
    };
    if (late) pass(std::true_type{});
    else pass(std::false_type{});
    iteratingComponents_ = false;
    compactComponents();
}

void Engine::notifyFocus(bool hasFocus) {
    iteratingComponents_ = true;
    for (size_t i = 0, n = components_.items.size(); i < n; ++i)
        if (Component* c = components_.items[i]; c && c->live_) c->onApplicationFocus(hasFocus);
    iteratingComponents_ = false;
}

void Engine::notifyPause(bool paused) {
    iteratingComponents_ = true;
    for (size_t i = 0, n = components_.items.size(); i < n; ++i)
        if (Component* c = components_.items[i]; c && c->live_) c->onApplicationPause(paused);
    iteratingComponents_ = false;
}

void Engine::flushDestroyed() {
    // onDestroy may destroy more; those are freed in the same flush.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : components) {
            GameObject* g = c->gameObject();
            guardedCallIn(c, "onDestroy", [c] { if (c->created_) c->onDestroy(); });
            auto& list = g->components_;
            auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<Ref<GameObject>> refs(objects.begin(), objects.end());
        for (auto& ref : refs) {
            GameObject* g = ref.get();
            if (!g) continue; // freed with a parent earlier in this flush
            g->forEach([](GameObject* x) {
                for (size_t i = 0; i < x->components_.size(); ++i) {
                    Component* c = x->components_[i].get();
                    if (c->created_ && !c->destroyed_) {
                        c->destroyed_ = true;
                        guardedCallIn(c, "onDestroy", [c] { c->onDestroy(); });
                    }
                }
            });
            if (ref.get()) {
                auto owned = ref.get()->detachFromOwner();
                owned.reset();
            }
        }
    }
}

} // namespace Keldo::Engine
