/*
 * Converts a normalized safe area to screen pixels, then to panel anchors. onCreate finds the
 * panel and starts a sequence that calls Refresh twice; Refresh compares the area, screen size and
 * orientation with the last ones applied and calls ApplySafeArea only on a difference.
 */
#include "ZorvFoundation/Ui/SafeArea.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Keldo {
namespace {
// A dimension not yet known (zero or less) falls back to the design size, so later divisions have
// a usable length.
std::array<int, 2> screenSize() {
    return {Device::screenWidth > 0 ? Device::screenWidth : int(Device::DESIGN_WIDTH),
            Device::screenHeight > 0 ? Device::screenHeight : int(Device::DESIGN_HEIGHT)};
}
} // namespace

void SafeArea::onCreate() {
    Panel = dynamic_cast<Engine::RectTransform*>(transform());
    if (!Panel) {
        Engine::Log::error("SafeArea: '" + gameObject()->name() + "' has no rectangle transform; removed");
        Engine::destroy(gameObject());
        // Leaves before the sequence starts, since there is no panel to fit.
        return;
    }
    startSequence(refreshSequence());
}

Engine::Sequence SafeArea::refreshSequence() {
    co_await Engine::nextFrame();
    Refresh();
    co_await Engine::waitSeconds(1.0);
    Refresh();
}

const SafeArea::SimRects* SafeArea::simulated() const {
    switch (Sim) {
    case SimDevice::iPhoneX: return &NSA_iPhoneX;
    case SimDevice::iPhoneXsMax: return &NSA_iPhoneXsMax;
    case SimDevice::Pixel3XL_LSL: return &NSA_Pixel3XL_LSL;
    case SimDevice::Pixel3XL_LSR: return &NSA_Pixel3XL_LSR;
    case SimDevice::None: break;
    }
    return nullptr;
}

Engine::Rect SafeArea::GetSafeArea() const {
    const auto [w, h] = screenSize();
    const float fw = float(w), fh = float(h);
    if (runningInEditor)
        if (const SimRects* sim = simulated()) {
            // Entry 0 is portrait, entry 1 landscape; a square screen counts as landscape.
            const Engine::Rect n = (*sim)[w < h ? 0 : 1];
            return {n.x * fw, n.y * fh, n.width * fw, n.height * fh};
        }
    const Engine::Rect n = Engine::Canvas::normalizedSafeArea();
    return {n.x * fw, n.y * fh, n.width * fw, n.height * fh};
}

void SafeArea::Refresh() {
    const Engine::Rect area = GetSafeArea();
    const auto size = screenSize();
    const DisplayOrientation orientation = Device::screenOrientation();
    if (area == LastSafeArea && size == LastScreenSize && LastOrientation == orientation) return;
    LastScreenSize = size;
    LastOrientation = orientation;
    ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(Engine::Rect r) {
    // Keeps the area as received, before the Conform flags change r. Refresh compares against the
    // raw area, so storing the changed one would make it apply again at each call.
    LastSafeArea = r;
    const auto [w, h] = screenSize();
    const float fw = float(w), fh = float(h);
    if (!ConformX) {
        r.x = 0;
        r.width = fw;
    }
    if (!ConformY) {
        r.y = 0;
        r.height = fh;
    }
    if (!Panel || fw <= 0 || fh <= 0) return;
    // Anchors are fractions of the screen. For the iPhoneX portrait area on 1125 by 2436, y = 102
    // and height 2202 give a bottom of 102 / 2436 = 0.042 and a top of 2304 / 2436 = 0.946. A side
    // switched off gets 0 or 1, the screen's edge.
    const Engine::Vec2 anchorMin{(left ? r.x : 0.f) / fw, (bottom ? r.y : 0.f) / fh};
    const Engine::Vec2 anchorMax{(right ? r.x + r.width : fw) / fw, (top ? r.y + r.height : fh) / fh};
    // A negative anchor leaves the panel with the anchors it had.
    if (anchorMin.x >= 0 && anchorMin.y >= 0 && anchorMax.x >= 0 && anchorMax.y >= 0) Panel->setAnchors(anchorMin, anchorMax);
    if (Logging)
        Engine::Log::info(Engine::str("SafeArea: ", gameObject()->name(), " x ", r.x, " y ", r.y, " w ", r.width, " h ",
                                      r.height, " on ", w, "x", h));
}

} // namespace Keldo
