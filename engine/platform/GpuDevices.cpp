/*
 * Looks for NVIDIA's nodes first, then for dri entries starting with card or renderD; the
 * error-code overloads make a missing or unreadable folder count as no device instead of throwing.
 */
#include "engine/platform/GpuDevices.h"

#include <filesystem>

namespace Keldo::Engine {

bool hasGpuDeviceNodes(const std::string& devFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dev(devFolder);
    if (fs::exists(dev / "nvidia0", ec) || fs::exists(dev / "nvidiactl", ec)) return true;
    for (fs::directory_iterator it(dev / "dri", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) return true;
    }
    return false;
}

} // namespace Keldo::Engine
