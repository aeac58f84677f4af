#pragma once

namespace Keldo {

// Registers the two pooler templates that AssetLoader::getPrefabPooler and
// getPrefabPoolerInactive load: an object carrying an ObjectPooler, or an ObjectPoolerInactive,
// with no template of its own (callers give it one with setPrefab). Safe to call more than once.
void registerPoolerTemplates();

} // namespace Keldo
