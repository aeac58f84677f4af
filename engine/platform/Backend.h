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
// Draws frames with SDL's software renderer into an offscreen picture of `width` x `height`,
// keeping its textures between draws (as a window does); what --screenshot and a window with no
// GPU draw. `cold`: the fonts and every cached picture are dropped first, so the first draw
// opens and rasterises everything. Null, with a log line, when it cannot be made.
class OffscreenRenderer {
public:
    virtual ~OffscreenRenderer() = default;
    virtual void draw(const DrawList& frame) = 0;
    // The last frame drawn as a PNG; false (and logged) on failure.
    virtual bool savePng(const std::string& path) = 0;
};
std::unique_ptr<OffscreenRenderer> makeOffscreenRenderer(int width, int height, bool cold = false);
// Draws `frame` once and writes it as a PNG; needs no display. Fonts opened for it are closed again.
bool renderToPng(const DrawList& frame, const std::string& path, int width, int height);
// Decodes image bytes (PNG, JPEG, BMP, GIF, ...) with SDL_image; false when they hold no image.
bool decodeImage(const std::vector<uint8_t>& bytes, ImageFile& out);
// Encodes an image as PNG bytes; false (and logged) on failure.
bool encodePng(const ImageFile& image, std::vector<uint8_t>& out);

} // namespace Keldo::Engine
