/*
 * Runs the game in an SDL window: it opens the window with a GPU or software renderer, turns SDL
 * events into input events and presents draw lists. The design area is scaled to fit the window
 * and centred, and pointer positions are mapped back through that same viewport. The last frame
 * presented is remembered, so an equal one is skipped until a window event marks the screen stale.
 * Opening may stop halfway; the destructor then releases what was created. Without a window the
 * factory returns the null backend instead.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Backend.h"
#include "engine/platform/GpuDevices.h"
#include "engine/platform/Publisher.h"
#include "engine/platform/sdl/SdlDraw.h"
#include "engine/render/DrawList.h"

namespace Keldo::Engine {
namespace {

// A GL without a GPU behind it (a virtual display, a missing driver) draws the 2D frame several
// times slower than SDL's software renderer, on more threads.
bool rasterisesOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // The six letters match both "opengl" and "opengles2"; other renderers are not asked, as they
    // may have no GL context to query.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    GetString getString = nullptr;
    void* address = SDL_GL_GetProcAddress("glGetString");
    if (!address) return false;
    // The bytes are copied because C++ does not promise a direct cast from an object pointer to a
    // function pointer.
    std::memcpy(&getString, &address, sizeof getString);
    const unsigned char* name = getString(0x1F01); // GL_RENDERER
    if (!name) return false;
    const std::string gl(reinterpret_cast<const char*>(name));
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (gl.find(cpu) != std::string::npos) return true;
    return false;
}

class SdlBackend : public Backend {
public:
    bool open() {
        const char* x11 = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        // A variable that is set but empty counts as unset.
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
        // The window takes 85% of the desktop's height: 1080 gives 918. Small and huge desktops
        // are held to 480 and 1920, and the 960 above stays when the desktop's mode is unknown.
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) height = std::clamp(int(mode.h * 0.85), 480, 1920);
        // The width follows from the height, so the window opens in the design's proportions,
        // without letterbox bars.
        int width = int(std::lround(float(height) * kDesignWidth / kDesignHeight));
        window_ = SDL_CreateWindow("Keldo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            Log::error(str("the window could not be opened: ", SDL_GetError()));
            return false;
        }
        // Loading a GL only to find it draws on the CPU costs most of a start with no GPU.
        if (hasGpuDeviceNodes()) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (renderer_ && rasterisesOnTheCpu(renderer_)) {
                Log::info("the display's GL draws on the CPU: SDL's own software renderer is used");
                SDL_DestroyRenderer(renderer_);
                renderer_ = nullptr;
                SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); // else the window's pixels go through that GL again
            }
        } else {
            Log::info("no GPU device: SDL's own software renderer is used");
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        // Reached with no GPU, with a GL that draws on the CPU, and when the accelerated renderer
        // could not be created.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            Log::error(str("no renderer for the window: ", SDL_GetError()));
            return false;
        }
        SDL_StopTextInput(); // SDL starts it with the window; no field holds it yet
        return true;
    }

    ~SdlBackend() override {
        Publisher::setPaymentDialog(false);
        // The caches hold textures of this renderer, and destroying the renderer frees them; they
        // must be emptied while it still exists.
        closeFonts();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    const char* name() const override { return "sdl"; }

    SDL_Rect viewport() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        // The smaller ratio makes the whole design fit. In an output as tall as the design and
        // twice as wide the scale is min(2, 1) = 1, which leaves a bar of half the design's width
        // on either side.
        float scale = std::min(float(w) / kDesignWidth, float(h) / kDesignHeight);
        int vw = int(std::lround(kDesignWidth * scale)), vh = int(std::lround(kDesignHeight * scale));
        return {(w - vw) / 2, (h - vh) / 2, vw, vh};
    }

    Vec2 toDesign(int x, int y) const {
        // Mouse coordinates are in window points; the renderer may be in pixels (high DPI).
        int ww = 1, wh = 1, rw = 1, rh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &rw, &rh);
        // On a display with two pixels per point, x = 100 becomes pixel 200, the unit the viewport
        // is measured in.
        float px = float(x) * float(rw) / float(ww), py = float(y) * float(rh) / float(wh);
        SDL_Rect vp = viewport();
        // The design's y runs upwards, hence the subtraction. A point over a letterbox bar falls
        // outside the design area; it is not clamped.
        return {(px - float(vp.x)) * kDesignWidth / float(vp.w), kDesignHeight - (py - float(vp.y)) * kDesignHeight / float(vp.h)};
    }

    void pollEvents(std::vector<InputEvent>& out) override {
        // The platform's text entry (and its composition window) is open only while a field holds it.
        if (Input::textEntry() != textEntry_) {
            textEntry_ = Input::textEntry();
            textEntry_ ? SDL_StartTextInput() : SDL_StopTextInput();
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT: out.push_back({InputEvent::Type::Quit, {}}); break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) out.push_back({InputEvent::Type::BackKey, {}});
                // Key repeats pass here, so holding Backspace goes on deleting; Escape and Enter
                // count once per press.
                if (e.key.keysym.sym == SDLK_BACKSPACE) out.push_back({InputEvent::Type::TextBackspace, {}});
                if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) && !e.key.repeat)
                    out.push_back({InputEvent::Type::TextSubmit, {}});
                break;
            case SDL_TEXTINPUT: out.push_back({InputEvent::Type::Text, {}, e.text.text}); break;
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
                // Set for any window event, also for focus changes: at worst one frame is drawn
                // needlessly.
                shownStale_ = true; // exposed, resized, restored: what the window shows may be gone
                break;
            default: break;
            }
        }
    }

    void present(const DrawList& frame) override {
        // A frame like the one on screen is not drawn again: an idle screen costs next to nothing.
        const std::span<const DrawCommand> commands = frame.commands();
        if (!shownStale_ && frame.clearColor() == shownClear_ && std::ranges::equal(commands, shown_)) return;
        shown_.assign(commands.begin(), commands.end()); // assigned in place: the texts reuse their storage
        shownClear_ = frame.clearColor();
        shownStale_ = false;
        // This colour stays visible in the bars beside the viewport, since drawFrame paints its
        // background inside the viewport when the two differ in size.
        SDL_SetRenderDrawColor(renderer_, 12, 12, 16, 255);
        SDL_RenderClear(renderer_);
        drawFrame(renderer_, frame, viewport());
        SDL_RenderPresent(renderer_);
    }

    bool saveScreenshot(const DrawList& frame, const std::string& path) override {
        // The picture has the design's size whatever the window's. renderToPng ends by closing the
        // shared fonts, so the next frame drawn in the window opens them again.
        return renderToPng(frame, path, int(kDesignWidth), int(kDesignHeight));
    }

    std::unique_ptr<AudioBackend> openAudio() override {
        auto device = makeSdlAudioBackend();
        // Null tells the caller that there is no sound; it is not treated as a failure of the
        // backend.
        if (!device) Log::info("no audio device: sound is off");
        return device;
    }

    SDL_Window* window() const { return window_; }

    double seconds() const override { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

    // A display that does not tell its rate (a virtual one) counts as 120 Hz, the fastest phone screens.
    double refreshRate() const override {
        SDL_DisplayMode mode{};
        int display = SDL_GetWindowDisplayIndex(window_);
        // A display index below zero is SDL's error value, and a rate of 0 means the rate is
        // unspecified.
        if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
            return double(mode.refresh_rate);
        return 120;
    }

private:
    std::vector<DrawCommand> shown_;
    Color shownClear_{};
    // Starts true so the first frame is drawn even if it is empty and equal to the initial
    // members.
    bool shownStale_ = true;
    bool textEntry_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace

std::unique_ptr<Backend> makeSdlBackend(bool window) {
    if (!window) return makeNullBackend();
    auto b = std::make_unique<SdlBackend>();
    // The backend is destroyed on this return, which closes whatever open() had managed to create.
    if (!b->open()) return nullptr;
    // Switched on after a successful open and off again in the destructor, so it spans the life of
    // the window.
    Publisher::setPaymentDialog(true);
    return b;
}

} // namespace Keldo::Engine
