#pragma once
#include <string>

namespace Keldo::Engine {

// True when `devFolder` holds a GPU's device node (a DRM card or render node, or NVIDIA's own).
// Without one, any GL the display offers rasterises on the CPU, so the window need not load and
// ask it before taking SDL's software renderer.
bool hasGpuDeviceNodes(const std::string& devFolder = "/dev");

} // namespace Keldo::Engine
