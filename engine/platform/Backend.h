#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DesignSize.h"
#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace Keldo::Engine {

class AudioBackend;
class DrawList;
struct ImageFile;

// The platform under the engine: events in, frames out. The null backend (tests, CI,
// --headless) has no window and draws nothing; the SDL backend opens the window.
class Backend {
public:
    virtual ~Backend() = default;
    virtual const char* name() const = 0;
    virtual void pollEvents(std::vector<InputEvent>& out) = 0;
    virtual void present(const DrawList& frame) = 0;
    // Renders `frame` offscreen at the design size and writes a PNG. False (and logged) on failure.
    virtual bool saveScreenshot(const DrawList& frame, const std::string& path) = 0;
    virtual Vec2 screenSize() const { return {kDesignWidth, kDesignHeight}; }
    // The safe area in design coordinates (notches, rounded corners).
    virtual Rect safeArea() const { return {0, 0, kDesignWidth, kDesignHeight}; }
    // Real seconds, for the frame time when no fixed step is given.
    virtual double seconds() const = 0;
    // Frames per second the screen shows, so a real-time loop need not draw more; 0 = no
    // screen (no cap).
    virtual double refreshRate() const { return 0; }
    // The sound device of this platform; null when it has none (the mixer then records instead).
    virtual std::unique_ptr<AudioBackend> openAudio();
};

std::unique_ptr<Backend> makeNullBackend();
// Opens a window; nullptr (with a log line) when there is no display.
std::unique_ptr<Backend> makeSdlBackend(bool window);
// Writes `frame` as a PNG with SDL's software renderer; needs no display.
bool renderToPng(const DrawList& frame, const std::string& path, int width, int height);
// Draws `frame` `times` times on one offscreen software renderer, keeping its caches between
// the draws (as a window does), then frees them; `cold`: the fonts are closed first, so the
// first draw opens them and rasterises everything. For the benchmarks. False on failure.
bool renderOffscreen(const DrawList& frame, int width, int height, int times, bool cold);
// Draws frames with SDL's software renderer into an offscreen picture of `width` x `height`,
// as a screenshot does (and a window with no GPU); null, with a log line, when it cannot be made.
class OffscreenRenderer {
public:
    virtual ~OffscreenRenderer() = default;
    virtual void draw(const DrawList& frame) = 0;
};
std::unique_ptr<OffscreenRenderer> makeOffscreenRenderer(int width, int height);
// Decodes image bytes (PNG, JPEG, BMP, GIF, ...) with SDL_image; false when they hold no image.
bool decodeImage(const std::vector<uint8_t>& bytes, ImageFile& out);
// Encodes an image as PNG bytes; false (and logged) on failure.
bool encodePng(const ImageFile& image, std::vector<uint8_t>& out);

} // namespace Keldo::Engine
