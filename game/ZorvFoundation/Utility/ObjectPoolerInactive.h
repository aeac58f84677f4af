#pragma once
#include "ZorvFoundation/Utility/ObjectPooler.h"

namespace Keldo {

// A pool that keeps every copy it made in `pooledObjects`, in order of making, and reuses the
// first one that is switched off. Pushing a copy back only switches it off.
class ObjectPoolerInactive : public ObjectPooler {
public:
    KELDO_CLONEABLE(ObjectPoolerInactive)
    ObjectPoolerInactive() = default;

    bool resetOnEnabled = true;

    // ObjectPoolerInactive: the copy comes back switched on.
    Engine::GameObject* pullObject() override;
    Engine::GameObject* pullObject(bool alsoSetActive) override;
    void pushObject(Engine::GameObject* object) override;

    void resetInactiveAll();

    void onEnable() override;

protected:
    ObjectPoolerInactive(const ObjectPoolerInactive&) = default;
};

} // namespace Keldo
