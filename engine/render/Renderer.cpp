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

void Renderer::add(Renderable* r) {
    if (!r || !Engine::exists()) return;
    Renderer& self = instance();
    for (const Entry& e : self.entries_)
        if (e.renderable == r) return;
    self.entries_.push_back({r, self.nextSequence_++});
}

void Renderer::remove(Renderable* r) {
    if (!exists()) return;
    std::erase_if(gRenderer.current()->entries_, [r](const Entry& e) { return e.renderable == r; });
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
    // A snapshot: renderables may switch others on or off while drawing.
    std::vector<Entry> world, screen;
    for (const Entry& e : entries_) (e.renderable->screenSpace() ? screen : world).push_back(e);
    std::sort(world.begin(), world.end(), [](const Entry& a, const Entry& b) {
        int la = a.renderable->sortingLayerValue(), lb = b.renderable->sortingLayerValue();
        if (la != lb) return la < lb;
        int oa = a.renderable->sortingOrder(), ob = b.renderable->sortingOrder();
        if (oa != ob) return oa < ob;
        return a.sequence < b.sequence;
    });
    std::sort(screen.begin(), screen.end(), [](const Entry& a, const Entry& b) {
        int oa = a.renderable->sortingOrder(), ob = b.renderable->sortingOrder();
        if (oa != ob) return oa < ob;
        return a.sequence < b.sequence;
    });

    auto draw = [&out](Renderable* r, const Camera* camera) {
        try {
            r->render(out, camera);
        } catch (const std::exception& e) {
            Log::once(str("render-throw:", typeid(*r).name()), str("drawing a ", typeid(*r).name(), " threw: ", e.what()));
        }
    };
    Camera* camera = mainCamera();
    if (camera) {
        Color bg = camera->backgroundColor();
        if (bg.a > 0) out.fillRect({0, 0, kDesignWidth, kDesignHeight}, bg);
        for (const Entry& e : world) draw(e.renderable, camera);
    } else if (!world.empty()) {
        Log::once("render-no-camera", "no camera is enabled: world objects are not drawn");
    }
    for (const Entry& e : screen) draw(e.renderable, nullptr);
}

} // namespace Keldo::Engine
