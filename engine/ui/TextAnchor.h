#pragma once

namespace Keldo::Engine {

// Where content sits in its rectangle (texts, and children of a layout group).
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// 0 left, 0.5 centre, 1 right.
constexpr float horizontalFraction(TextAnchor a) { return float(int(a) % 3) * 0.5f; }
// 0 top, 0.5 middle, 1 bottom (measured downwards, as layouts place rows).
constexpr float verticalFractionFromTop(TextAnchor a) { return float(int(a) / 3) * 0.5f; }

} // namespace Keldo::Engine
