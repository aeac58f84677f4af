#pragma once

namespace Keldo::Engine {

// The design screen, in design units: everything is laid out for it and scaled to the real one.
constexpr float kDesignWidth = 1080.f;
constexpr float kDesignHeight = 1920.f;

} // namespace Keldo::Engine
