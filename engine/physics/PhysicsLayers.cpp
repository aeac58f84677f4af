/*
 * Holds layer names and a symmetrical table of which layers ignore each other, both in one static
 * table. Every access goes through table(), which starts afresh when the engine's serial changes.
 * Masks and matrix rows share one layout, bit n for layer n, so layer numbers are range-checked
 * before they index or shift.
 */
#include "engine/physics/PhysicsLayers.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace Keldo::Engine {

namespace {

struct LayerTable {
    std::array<std::string, PhysicsLayers::kCount> names;
    std::array<uint32_t, PhysicsLayers::kCount> ignored{}; // bit b of row a: a ignores b
    LayerTable() {
        names[PhysicsLayers::kDefault] = "Default";
        names[1] = "TransparentFX";
        names[PhysicsLayers::kIgnoreRaycast] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
    }
};

// Per engine, so one test's names and matrix never leak into the next.
LayerTable& table() {
    static LayerTable t;
    static uint64_t serial = 0;
    if (serial != Engine::serial()) {
        t = LayerTable();
        serial = Engine::serial();
    }
    return t;
}

bool inRange(int layer) { return layer >= 0 && layer < PhysicsLayers::kCount; }

// Asks a fresh table, so names given by the game don't count. Slot 3 has no name there and stays
// free. Callers check the range first: a negative layer would index outside the array.
bool builtIn(int layer) { return layer <= 5 && !LayerTable().names[layer].empty(); }

} // namespace

int PhysicsLayers::nameToLayer(const std::string& name) {
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (table().names[i] == name) return i;
    return -1;
}

std::string PhysicsLayers::layerToName(int layer) { return inRange(layer) ? table().names[layer] : std::string(); }

bool PhysicsLayers::defineLayer(int layer, const std::string& name) {
    if (!inRange(layer) || builtIn(layer) || name.empty()) {
        Log::error(str("physics layer ", layer, " cannot be named '", name, "'"));
        return false;
    }
    int existing = nameToLayer(name);
    // Giving a slot the name it already has is allowed.
    if (existing >= 0 && existing != layer) {
        Log::error(str("physics layer name '", name, "' is already layer ", existing));
        return false;
    }
    table().names[layer] = name;
    return true;
}

uint32_t PhysicsLayers::getMask(std::initializer_list<std::string> names) {
    uint32_t mask = 0;
    for (const std::string& n : names) {
        int layer = nameToLayer(n);
        if (layer < 0) Log::warning(str("unknown physics layer '", n, "'"));
        else mask |= 1u << layer;
    }
    return mask;
}

void PhysicsLayers::ignoreLayerCollision(int a, int b, bool ignore) {
    if (!inRange(a) || !inRange(b)) {
        Log::error(str("physics layers ", a, " and ", b, ": out of range"));
        return;
    }
    auto& m = table().ignored;
    if (ignore) {
        // Both rows are written, so a reader may look at either side: ignoring 3 and 7 sets bit 7
        // of row 3 and bit 3 of row 7.
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    } else {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    }
}

bool PhysicsLayers::getIgnoreLayerCollision(int a, int b) {
    return inRange(a) && inRange(b) && (table().ignored[a] >> b & 1u) != 0;
}

uint32_t PhysicsLayers::ignoredBy(int a) { return inRange(a) ? table().ignored[a] : 0; }

void PhysicsLayers::reset() { table() = LayerTable(); }

} // namespace Keldo::Engine
