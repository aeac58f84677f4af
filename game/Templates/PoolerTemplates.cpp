/*
 * Fills the template catalogue with two builders, keyed by the paths AssetLoader reports, so
 * registration and loading agree on the name. Each builder makes a new root object and hands its
 * ownership to the caller; the pooler component is the only thing added to it.
 */
#include "Templates/PoolerTemplates.h"

#include "engine/scene/Templates.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "ZorvFoundation/Utility/ObjectPoolerInactive.h"

namespace Keldo {

void registerPoolerTemplates() {
    static bool registered = false; // the catalogue takes each name once per process
    if (registered) return;
    registered = true;
    Engine::Templates::registerTemplate(AssetLoader::pathPrefabPooler(), [] {
        auto root = Engine::GameObject::make("ObjectPooler");
        root->addComponent<ObjectPooler>();
        return root;
    });
    Engine::Templates::registerTemplate(AssetLoader::pathPrefabPoolerInactive(), [] {
        auto root = Engine::GameObject::make("ObjectPoolerInactive");
        root->addComponent<ObjectPoolerInactive>();
        return root;
    });
}

} // namespace Keldo
