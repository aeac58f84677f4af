#pragma once
#include "engine/scene/Component.h"

namespace Keldo {

// Scales one interface element to the screen's width, once, when it starts, then switches itself
// off. The static values come from the screen size in pixels (w, h) as Device last measured it
// (the design size until it has): the width scale w / 1080, the height scale h / 1920; a screen
// is narrow when the width scale is the smaller one, wide when the height scale is.
class UiWidthScaler : public Engine::Component {
public:
    KELDO_CLONEABLE(UiWidthScaler)
    UiWidthScaler() = default;

    bool keepActualSizeX = true;
    bool keepActualSizeY = true;

    static float WidthScale();
    static float HeightScale();
    // WidthScale / HeightScale on a narrow screen, else 1.
    static float WidthScaleAll();
    static float CanvasSizeDeltaX();
    static float CanvasSizeDeltaY();
    static bool isNarrowScreen() { return WidthScale() < HeightScale(); }
    static bool isWideScreen() { return HeightScale() < WidthScale(); }

    void onStart() override;

protected:
    UiWidthScaler(const UiWidthScaler&) = default;
};

} // namespace Keldo
