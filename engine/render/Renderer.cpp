#include "engine/render/Renderer.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace Keldo::Engine {

namespace {
Renderer* gRenderer = nullptr;
}

// Held only by the Render system's closure: the engine frees its systems when it is torn
// down, and with them the renderer of that engine.
struct RendererLifetime {
    explicit RendererLifetime(Renderer* r) : owned(r) {}
    RendererLifetime(const RendererLifetime&) = delete;
    RendererLifetime& operator=(const RendererLifetime&) = delete;
    Renderer* owned;
    ~RendererLifetime() {
        if (gRenderer == owned) {
            delete gRenderer;
            gRenderer = nullptr;
        }
    }
};

Renderer& Renderer::instance() {
    if (gRenderer && gRenderer->engineSerial_ != Engine::serial()) {
        delete gRenderer; // left over from an engine that is gone
        gRenderer = nullptr;
    }
    if (!gRenderer) {
        Engine& engine = Engine::instance();
        gRenderer = new Renderer();
        gRenderer->engineSerial_ = Engine::serial();
        auto lifetime = std::make_shared<RendererLifetime>(gRenderer);
        engine.addSystem(Engine::Phase::Render, [lifetime](float) {
            if (gRenderer == lifetime->owned) gRenderer->render(Engine::instance().drawList());
        });
    }
    return *gRenderer;
}

bool Renderer::exists() { return gRenderer != nullptr && gRenderer->engineSerial_ == Engine::serial(); }

void Renderer::add(Renderable* r) {
    if (!r || !Engine::exists()) return;
    Renderer& self = instance();
    for (const Entry& e : self.entries_)
        if (e.renderable == r) return;
    self.entries_.push_back({r, self.nextSequence_++});
}

void Renderer::remove(Renderable* r) {
    if (!exists()) return;
    std::erase_if(gRenderer->entries_, [r](const Entry& e) { return e.renderable == r; });
}

void Renderer::addCamera(Camera* c) {
    if (!c || !Engine::exists()) return;
    Renderer& self = instance();
    if (std::find(self.cameras_.begin(), self.cameras_.end(), c) == self.cameras_.end()) self.cameras_.push_back(c);
}

void Renderer::removeCamera(Camera* c) {
    if (exists()) std::erase(gRenderer->cameras_, c);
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
