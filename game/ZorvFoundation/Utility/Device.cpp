/*
 * Derives the layout sizes from the backend's screen and the chosen orientation, and rates the
 * processor. setScreenOrientation drives the layout half through shared static fields, each step
 * reading what the one before it stored. The rating is independent of that: it reads the system's
 * processor files and feeds the result to performanceFor.
 */
#include "ZorvFoundation/Utility/Device.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <thread>

#include "engine/platform/Backend.h"
#include "engine/scene/Engine.h"

namespace Keldo {
namespace {

// Maximum frequency in MHz, or 0 when the system does not tell.
int processorFrequencyMhz() {
    // The value is in kHz, so 2400000 becomes 2400 MHz.
    std::ifstream maxFreq("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    long khz = 0;
    if (maxFreq >> khz && khz > 0) return int(khz / 1000);
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        // rfind from position 0 is a starts-with test; the first matching line decides the result.
        if (line.rfind("cpu MHz", 0) != 0) continue;
        auto colon = line.find(':');
        if (colon == std::string::npos) break;
        try {
            return int(std::stod(line.substr(colon + 1)));
        } catch (const std::exception&) {
            break;
        }
    }
    return 0;
}

} // namespace

void Device::setScreenOrientation(DisplayOrientation orientation) {
    screenOrientation_ = orientation;
    // The order matters: the adaptive sizes divide by aspects that the two earlier steps compute.
    updateScreenSize();
    updateOrientedDesignSize();
    updateAdaptiveSizes();
}

bool Device::isPortrait(DisplayOrientation orientation) {
    return orientation == DisplayOrientation::Portrait || orientation == DisplayOrientation::PortraitUpsideDown;
}

bool Device::isOrientationPortrait() { return isPortrait(screenOrientation_); }

bool Device::isCurrentOrientationSameWithDesignedOne() {
    if (isPortrait(designOrientation)) return isPortrait(screenOrientation_);
    return screenOrientation_ == DisplayOrientation::LandscapeLeft ||
           screenOrientation_ == DisplayOrientation::LandscapeRight;
}

void Device::updateScreenSize() {
    Engine::Vec2 size = Engine::Engine::instance().backend().screenSize();
    int a = int(size.x);
    int b = int(size.y);
    // The backend's width and height may come either way round, so the orientation decides which
    // is the longer side: 1920 x 1080 in portrait gives width 1080 and height 1920.
    if (isPortrait(screenOrientation_)) {
        screenWidth = std::min(a, b);
        screenHeight = std::max(a, b);
    } else {
        screenWidth = std::max(a, b);
        screenHeight = std::min(a, b);
    }
    screenAspect = screenHeight != 0 ? float(screenWidth) / float(screenHeight) : 0.f;
}

void Device::updateOrientedDesignSize() {
    bool landscape = screenOrientation_ == DisplayOrientation::LandscapeLeft ||
                     screenOrientation_ == DisplayOrientation::LandscapeRight;
    // The design constants describe portrait; landscape swaps them to 1920 x 1080.
    setOrientedDesignWidth(landscape ? DESIGN_HEIGHT : DESIGN_WIDTH);
    setOrientedDesignHeight(landscape ? DESIGN_WIDTH : DESIGN_HEIGHT);
    setOrientedDesignAspect(orientedDesignWidth_ / orientedDesignHeight_);
}

void Device::updateAdaptiveSizes() {
    const float w = orientedDesignWidth_;
    const float h = orientedDesignHeight_;
    // A screen without area (a minimised window reports zero height) would make every size
    // infinite; it is laid out as if it had the design's own shape.
    const float s = screenAspect > 0.f && screenWidth > 0 ? screenAspect : orientedDesignAspect_;
    // The expanded size covers the design in both directions and grows only one side. With the
    // 1080 x 1920 design (aspect 0.5625), a 1080 x 2400 screen (0.45) gives 1080 x 2400, while a
    // 1536 x 2048 screen (0.75) gives 1440 x 1920.
    if (s < orientedDesignAspect_) {
        expandedWidth = w;
        expandedHeight = w / s;
    } else {
        expandedHeight = h;
        expandedWidth = h * s;
    }
    matchedWidthWidth = w;
    matchedWidthHeight = w / s;
    matchedHeightWidth = h * s;
    matchedHeightHeight = h;
}

Device::DevicePerformance Device::performanceFor(int cores, int frequencyMhz) {
    // Four cores need more than 1700 MHz to get here, more cores do not: 4 at 1800 is High, 4 at
    // 1700 falls through to Medium. An unknown frequency of 0 rates eight cores High but four
    // cores Low.
    if (cores > 4 || (cores == 4 && frequencyMhz > 1700))
        return frequencyMhz < 2000 ? DevicePerformance::High : DevicePerformance::XHigh;
    if (cores <= 2 && frequencyMhz <= 2000) return DevicePerformance::Low;
    if (frequencyMhz < 1400) return DevicePerformance::Low;
    return DevicePerformance::Medium;
}

Device::DevicePerformance Device::getDevicePerformance() {
    return performanceFor(int(std::thread::hardware_concurrency()), processorFrequencyMhz());
}

} // namespace Keldo
