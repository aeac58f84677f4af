#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

namespace Keldo::Engine {

// Physics layers by name: a fixed table of 32 slots (a GameObject's `layer` is the slot).
// Slot 0 is "Default" and slot 2 "Ignore Raycast" (skipped by pointer hit tests); the game
// names the others. Also the collision matrix: pairs of layers whose colliders ignore each
// other (no contacts, no trigger events). The matrix is read when two colliders first meet.
class PhysicsLayers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr uint32_t kAllLayers = 0xffffffffu;

    // The slot named `name`, or -1.
    static int nameToLayer(const std::string& name);
    // The name of a slot, empty when unnamed or out of range.
    static std::string layerToName(int layer);
    // Names a free slot; refuses (with a log line, returning false) a built-in slot, a slot
    // out of range or a name used by another slot.
    static bool defineLayer(int layer, const std::string& name);
    // A mask of the named layers; unknown names are left out with a log line.
    static uint32_t getMask(std::initializer_list<std::string> names);

    static void ignoreLayerCollision(int a, int b, bool ignore = true);
    static bool getIgnoreLayerCollision(int a, int b);
    // Row a of the matrix: bit b set when a ignores b.
    static uint32_t ignoredBy(int a);
    // Each engine starts from this. Back to the built-in names and a matrix where every layer meets every other.
    static void reset();
};

} // namespace Keldo::Engine
