#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"

namespace Keldo::Fuzz {

inline std::string text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// One headless world for the whole run (in-memory stores, fixed device clock), its log kept
// from growing across inputs.
inline Engine::Testing::TestWorld& world() {
    static auto* instance = new Engine::Testing::TestWorld(7);
    instance->clearLog();
    return *instance;
}

} // namespace Keldo::Fuzz
