#pragma once

namespace Keldo {

// Registers the shared widget templates: one reward icon (ItemResource) per reward type, under
// the path AssetLoader builds for it.
void registerWidgetTemplates();

} // namespace Keldo
