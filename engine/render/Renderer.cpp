#include "engine/render/Renderer.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineService.h"
#include "engine/scene/GameObject.h"

namespace Keldo::Engine {

namespace {
EngineService<Renderer> gRenderer;
} // namespace

Renderer& Renderer::instance() {
    return gRenderer.getOrMake(
        Engine::Phase::Render, Engine::Order::Renderer, [] { return std::shared_ptr<Renderer>(new Renderer()); },
        [](Renderer& r, float) { r.render(Engine::instance().drawList()); });
}

bool Renderer::exists() { return gRenderer.current() != nullptr; }

bool Renderer::registered(const Renderable* r) const {
    size_t i = r->rendererIndex_;
    return i < entries_.size() && entries_[i].renderable == r;
}

void Renderer::add(Renderable* r) {
    if (!r || !Engine::exists()) return;
    Renderer& self = instance();
    if (self.registered(r)) return;
    r->rendererIndex_ = self.entries_.size();
    self.entries_.push_back({r, self.nextSequence_++, r->screenSpace(), r->tellsSortKeyChanges_, false,
                             r->sortingLayerValue(), r->sortingOrder()});
}

void Renderer::remove(Renderable* r) {
    Renderer* self = r && exists() ? gRenderer.current() : nullptr;
    if (!self || !self->registered(r)) return;
    self->entries_[r->rendererIndex_].renderable = nullptr;
    r->rendererIndex_ = static_cast<size_t>(-1);
    ++self->removed_;
}

namespace {
// World before screen space, then layer, then order, then registration: a total order, so
// however the list is put in it, the result is the same.
bool drawnBefore(const auto& a, const auto& b) {
    if (a.screen != b.screen) return b.screen;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
}
} // namespace

void Renderer::refreshOrder() {
    bool reindex = false;
    if (removed_ > 0) {
        // What is left stays in order; only the indices moved.
        std::erase_if(entries_, [](const Entry& e) { return e.renderable == nullptr; });
        removed_ = 0;
        reindex = true;
    }
    size_t moved = 0;
    for (Entry& e : entries_) {
        if (!e.keysKnown) {
            Renderable* r = e.renderable;
            e.keysKnown = r->tellsSortKeyChanges_;
            bool screen = r->screenSpace();
            int layer = screen ? 0 : r->sortingLayerValue(), order = r->sortingOrder();
            if (screen != e.screen || layer != e.layer || order != e.order) {
                e.screen = screen;
                e.layer = layer;
                e.order = order;
                e.placed = false;
            }
        }
        moved += !e.placed;
    }
    if (moved > 0) {
        placeMoved(moved);
        reindex = true;
    }
    if (reindex)
        for (size_t i = 0; i < entries_.size(); ++i) entries_[i].renderable->rendererIndex_ = i;
}

void Renderer::placeMoved(size_t moved) {
    const size_t n = entries_.size();
    if (moved * 4 > n) {
        std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return drawnBefore(a, b); });
        for (Entry& e : entries_) e.placed = true;
        return;
    }
    // The placed entries close up in their order; the moved ones, sorted, are merged in from the back.
    moved_.clear();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        if (entries_[i].placed) entries_[kept++] = entries_[i];
        else moved_.push_back(entries_[i]);
    }
    std::sort(moved_.begin(), moved_.end(), [](const Entry& a, const Entry& b) { return drawnBefore(a, b); });
    size_t i = kept, j = moved_.size(), k = n;
    while (j > 0) {
        if (i > 0 && drawnBefore(moved_[j - 1], entries_[i - 1])) entries_[--k] = entries_[--i];
        else {
            entries_[--k] = moved_[--j];
            entries_[k].placed = true;
        }
    }
}

void Renderable::sortKeysChanged() {
    Renderer* renderer = Renderer::exists() ? gRenderer.current() : nullptr;
    if (renderer && renderer->registered(this)) renderer->entries_[rendererIndex_].keysKnown = false;
}

void Renderer::addCamera(Camera* c) {
    if (!c || !Engine::exists()) return;
    Renderer& self = instance();
    if (std::find(self.cameras_.begin(), self.cameras_.end(), c) == self.cameras_.end()) self.cameras_.push_back(c);
}

void Renderer::removeCamera(Camera* c) {
    if (Renderer* self = gRenderer.current()) std::erase(self->cameras_, c);
}

Camera* Renderer::mainCamera() const {
    for (Camera* c : cameras_)
        if (c->gameObject()->tag() == "MainCamera") return c;
    return cameras_.empty() ? nullptr : cameras_.front();
}

void Renderer::render(DrawList& out) {
    refreshOrder();
    // Renderables may switch others on or off while drawing: one switched off is skipped, one
    // switched on waits for the next frame.
    const size_t n = entries_.size();
    size_t firstScreen = 0;
    while (firstScreen < n && !entries_[firstScreen].screen) ++firstScreen;
    Camera* camera = mainCamera();
    size_t i = 0;
    if (camera) {
        Color bg = camera->backgroundColor();
        // An opaque background is the backend's clear: a full-screen fill under everything
        // costs as much as the clear it covers.
        if (bg.a >= 1) out.setClearColor(bg);
        else if (bg.a > 0) out.fillRect({0, 0, kDesignWidth, kDesignHeight}, bg);
    } else {
        if (firstScreen > 0) Log::once("render-no-camera", "no camera is enabled: world objects are not drawn");
        i = firstScreen;
    }
    // The walk waits on memory (each drawable lies elsewhere): the one a few places on is
    // fetched while this one draws.
    constexpr size_t kAhead = 4;
    for (; i < n; ++i) {
        if (i + kAhead < n) __builtin_prefetch(entries_[i + kAhead].renderable);
        Renderable* r = entries_[i].renderable;
        if (!r) continue;
        try {
            r->render(out, i < firstScreen ? camera : nullptr);
        } catch (const std::exception& e) {
            Log::once(str("render-throw:", typeid(*r).name()), str("drawing a ", typeid(*r).name(), " threw: ", e.what()));
        }
    }
}

} // namespace Keldo::Engine
