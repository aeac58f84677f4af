#pragma once
#include <array>
#include <optional>

#include "ZorvFoundation/Utility/Device.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Keldo {

enum class SimDevice { None = 0, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR };

// Keeps its panel inside the screen's safe area (notches, rounded corners) by setting the
// panel's anchors: one frame after creation, again 1 s later, and whenever Refresh() finds the
// safe area, screen size or orientation changed. Each side can be left at the screen's edge.
// An object without a rectangle transform is logged and destroyed.
class SafeArea : public Engine::Component {
public:
    KELDO_CLONEABLE(SafeArea)
    SafeArea() = default;

    // Normalized safe areas of the simulated devices: portrait, landscape.
    using SimRects = std::array<Engine::Rect, 2>;

    SimDevice Sim = SimDevice::None;
    SimRects NSA_iPhoneX{Engine::Rect{0.f, 102.f / 2436.f, 1.f, 2202.f / 2436.f},
                         Engine::Rect{132.f / 2436.f, 63.f / 1125.f, 2172.f / 2436.f, 1062.f / 1125.f}};
    SimRects NSA_iPhoneXsMax{Engine::Rect{0.f, 102.f / 2688.f, 1.f, 2454.f / 2688.f},
                             Engine::Rect{132.f / 2688.f, 63.f / 1242.f, 2424.f / 2688.f, 1179.f / 1242.f}};
    SimRects NSA_Pixel3XL_LSL{Engine::Rect{0.f, 0.f, 1.f, 2789.f / 2960.f}, Engine::Rect{0.f, 0.f, 2789.f / 2960.f, 1.f}};
    SimRects NSA_Pixel3XL_LSR{Engine::Rect{0.f, 0.f, 1.f, 2789.f / 2960.f}, Engine::Rect{171.f / 2960.f, 0.f, 2789.f / 2960.f, 1.f}};
    bool ConformX = true, left = true, right = true;
    bool ConformY = true, top = true, bottom = true;
    std::optional<DisplayOrientation> LastOrientation; // none: auto-rotation, before the first refresh
    Engine::Rect LastSafeArea{0, 0, 0, 0};
    std::array<int, 2> LastScreenSize{0, 0};
    bool Logging = false;
    Engine::Ref<Engine::RectTransform> Panel;

    // Development tools only: whether the simulated device applies.
    inline static bool runningInEditor = false;

    void onCreate() override;
    void Refresh();
    // In screen pixels, origin bottom-left.
    Engine::Rect GetSafeArea() const;
    void ApplySafeArea(Engine::Rect r);

protected:
    SafeArea(const SafeArea&) = default;

private:
    Engine::Sequence refreshSequence();
    const SimRects* simulated() const;
};

} // namespace Keldo
