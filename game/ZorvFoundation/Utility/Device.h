#pragma once

namespace Keldo {

enum class DisplayOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

// The design resolution and what follows from the actual screen. Every value is recomputed by
// `setScreenOrientation` and is zero before its first call; the plain fields are read
// directly by the UI scalers and fitters.
class Device {
public:
    enum class DevicePerformance { XHigh = 0, High = 1, Medium = 2, Low = 3 };

    static constexpr float DESIGN_WIDTH = 1080.f;
    static constexpr float DESIGN_HEIGHT = 1920.f;
    static constexpr DisplayOrientation designOrientation = DisplayOrientation::Portrait;

    // Stores the orientation, then recomputes the screen size, the oriented design size and
    // the adaptive sizes, in that order. The desktop window has a fixed orientation, so the
    // platform itself is not turned.
    static void setScreenOrientation(DisplayOrientation orientation);
    static DisplayOrientation screenOrientation() { return screenOrientation_; }

    static float orientedDesignWidth() { return orientedDesignWidth_; }
    static void setOrientedDesignWidth(float width) { orientedDesignWidth_ = width; }
    static float orientedDesignHeight() { return orientedDesignHeight_; }
    static void setOrientedDesignHeight(float height) { orientedDesignHeight_ = height; }
    static float orientedDesignAspect() { return orientedDesignAspect_; }
    static void setOrientedDesignAspect(float aspect) { orientedDesignAspect_ = aspect; }

    static bool isOrientationPortrait();
    static bool isCurrentOrientationSameWithDesignedOne();

    // From the processor's core count and frequency.
    static DevicePerformance getDevicePerformance();
    static DevicePerformance performanceFor(int cores, int frequencyMhz);

    inline static int screenWidth = 0;
    inline static int screenHeight = 0;
    inline static float screenAspect = 0;
    inline static float expandedWidth = 0;
    inline static float expandedHeight = 0;
    inline static float matchedWidthWidth = 0;
    inline static float matchedWidthHeight = 0;
    inline static float matchedHeightWidth = 0;
    inline static float matchedHeightHeight = 0;

private:
    static bool isPortrait(DisplayOrientation orientation);
    static void updateScreenSize();
    static void updateOrientedDesignSize();
    static void updateAdaptiveSizes();

    inline static DisplayOrientation screenOrientation_ = DisplayOrientation::Portrait;
    inline static float orientedDesignWidth_ = 0;
    inline static float orientedDesignHeight_ = 0;
    inline static float orientedDesignAspect_ = 0;
};

} // namespace Keldo
