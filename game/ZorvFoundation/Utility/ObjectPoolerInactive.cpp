/*
 * Reuses copies by their active flag instead of taking them off the list: a pull scans from the
 * front for a living copy that is switched off and appends a new one when there is none. Since
 * handed-out copies stay listed, a reset switches off those in use too.
 */
#include "ZorvFoundation/Utility/ObjectPoolerInactive.h"

namespace Keldo {

using Engine::GameObject;

GameObject* ObjectPoolerInactive::pullObject() { return pullObject(true); }

GameObject* ObjectPoolerInactive::pullObject(bool alsoSetActive) {
    for (const auto& pooled : pooledObjects) {
        GameObject* copy = pooled.get();
        if (copy && !copy->isDestroyed() && !copy->activeSelf()) {
            copy->setActive(alsoSetActive);
            return copy;
        }
    }
    GameObject* copy = makeCopy();
    if (!copy) return nullptr;
    copy->setActive(alsoSetActive);
    pooledObjects.push_back(copy);
    return copy;
}

void ObjectPoolerInactive::pushObject(GameObject* object) {
    if (object) object->setActive(false);
}

void ObjectPoolerInactive::resetInactiveAll() {
    for (const auto& pooled : pooledObjects)
        if (GameObject* copy = pooled.get()) copy->setActive(false);
}

void ObjectPoolerInactive::onEnable() {
    if (resetOnEnabled) resetInactiveAll();
}

} // namespace Keldo
