#pragma once
#include <string>

#include "engine/ui/UiBuilders.h"

namespace Keldo::Engine {

// Shared pieces of UI specs, each a node to place in a tree.
namespace UiPieces {
// A square close button at the top-right corner of its parent.
UiNode closeButton(std::string id = "close", float size = 110, float inset = 24);
// A button of `skin` with a label.
UiNode button(std::string id, std::string label, UiRect rect, std::string skin = "primary");
// A title strip across the top of its parent.
UiNode title(std::string id, std::string text, float height = 120, float inset = 30);
// An icon with a value label beside it (resource counters); ids `id`, `id`Icon, `id`Value.
UiNode counter(std::string id, std::string iconSprite, UiRect rect);
} // namespace UiPieces

} // namespace Keldo::Engine
