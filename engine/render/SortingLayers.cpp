/*
 * Turns layer names into draw values and back by shifting a name's index in one constant table, so
 * the order of that table is the drawing order.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Keldo::Engine {
namespace {
const std::vector<std::string> kNames = {"Background", "Default", "Board",  "Character",
                                         "Projectile", "Effect",  "Foreground", "UI"};
// Must stay the index of "Default" in kNames: it gives "Background" -1, "Default" 0 and "UI" 6.
const int kDefaultIndex = 1;

int indexOf(std::string_view name) {
    auto it = std::find(kNames.begin(), kNames.end(), name);
    return it == kNames.end() ? -1 : int(it - kNames.begin());
}
} // namespace

const std::vector<std::string>& SortingLayers::names() { return kNames; }

bool SortingLayers::exists(std::string_view name) { return indexOf(name) >= 0; }

int SortingLayers::value(std::string_view name) {
    int i = indexOf(name);
    if (i < 0) {
        Log::once(str("sorting-layer:", name), str("unknown sorting layer '", name, "': drawn in \"Default\""));
        return 0;
    }
    return i - kDefaultIndex;
}

const std::string& SortingLayers::name(int value) {
    int i = value + kDefaultIndex;
    // The range is checked before the cast to size_t, as a value below -1 gives a negative index.
    return i >= 0 && i < int(kNames.size()) ? kNames[size_t(i)] : kNames[kDefaultIndex];
}

} // namespace Keldo::Engine
