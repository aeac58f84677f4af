#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Publisher.h"
#include "engine/platform/sdl/SdlDraw.h"

namespace Keldo::Engine {
namespace {

class SdlBackend : public Backend {
public:
    bool open() {
        const char* x11 = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if ((!x11 || !*x11) && (!wayland || !*wayland)) {
            Log::error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
            return false;
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::error(str("no display: ", SDL_GetError()));
            return false;
        }
        SDL_DisplayMode mode{};
        int height = 960;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) height = std::clamp(int(mode.h * 0.85), 480, 1920);
        int width = int(std::lround(float(height) * kDesignWidth / kDesignHeight));
        window_ = SDL_CreateWindow("Keldo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            Log::error(str("the window could not be opened: ", SDL_GetError()));
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            Log::error(str("no renderer for the window: ", SDL_GetError()));
            return false;
        }
        return true;
    }

    ~SdlBackend() override {
        Publisher::setPaymentDialog(false);
        closeFonts();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    const char* name() const override { return "sdl"; }

    SDL_Rect viewport() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        float scale = std::min(float(w) / kDesignWidth, float(h) / kDesignHeight);
        int vw = int(std::lround(kDesignWidth * scale)), vh = int(std::lround(kDesignHeight * scale));
        return {(w - vw) / 2, (h - vh) / 2, vw, vh};
    }

    Vec2 toDesign(int x, int y) const {
        // Mouse coordinates are in window points; the renderer may be in pixels (high DPI).
        int ww = 1, wh = 1, rw = 1, rh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &rw, &rh);
        float px = float(x) * float(rw) / float(ww), py = float(y) * float(rh) / float(wh);
        SDL_Rect vp = viewport();
        return {(px - float(vp.x)) * kDesignWidth / float(vp.w), kDesignHeight - (py - float(vp.y)) * kDesignHeight / float(vp.h)};
    }

    void pollEvents(std::vector<InputEvent>& out) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT: out.push_back({InputEvent::Type::Quit, {}}); break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) out.push_back({InputEvent::Type::BackKey, {}});
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    out.push_back({InputEvent::Type::PointerDown, toDesign(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    out.push_back({InputEvent::Type::PointerUp, toDesign(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEMOTION: out.push_back({InputEvent::Type::PointerMove, toDesign(e.motion.x, e.motion.y)}); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.push_back({InputEvent::Type::FocusLost, {}});
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.push_back({InputEvent::Type::FocusGained, {}});
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) out.push_back({InputEvent::Type::Paused, {}});
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) out.push_back({InputEvent::Type::Resumed, {}});
                break;
            default: break;
            }
        }
    }

    void present(const DrawList& frame) override {
        SDL_SetRenderDrawColor(renderer_, 12, 12, 16, 255);
        SDL_RenderClear(renderer_);
        drawFrame(renderer_, frame, viewport());
        SDL_RenderPresent(renderer_);
    }

    bool saveScreenshot(const DrawList& frame, const std::string& path) override {
        return renderToPng(frame, path, int(kDesignWidth), int(kDesignHeight));
    }

    std::unique_ptr<AudioBackend> openAudio() override {
        auto device = makeSdlAudioBackend();
        if (!device) Log::info("no audio device: sound is off");
        return device;
    }

    SDL_Window* window() const { return window_; }

    double seconds() const override { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace

std::unique_ptr<Backend> makeSdlBackend(bool window) {
    if (!window) return makeNullBackend();
    auto b = std::make_unique<SdlBackend>();
    if (!b->open()) return nullptr;
    Publisher::setPaymentDialog(true);
    return b;
}

} // namespace Keldo::Engine
