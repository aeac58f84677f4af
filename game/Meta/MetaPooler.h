#pragma once
#include <map>
#include <string>

#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Keldo {

class ObjectPooler;
namespace Engine {
class GameObject;
class Transform;
}

// Pools by template: the first pull of a template makes it an inactive-reuse pool under this
// object, named after the template. A pulled copy goes back with `push`: a copy of an
// inactive-reuse pool by being switched off, any other remembered copy into its pool; a copy
// no pool remembers is destroyed (logged).
class MetaPooler : public SingletonBehaviour<MetaPooler> {
public:
    KELDO_CLONEABLE(MetaPooler)
    MetaPooler() = default;

    static constexpr const char* kPoolSuffix = " Pool";

    // The board's broken-tile effect.
    Engine::Ref<Engine::GameObject> fxTileBrokend;

    // An active copy of the template at `position` (world) under `parent`; null without a
    // template or a pool template.
    Engine::GameObject* pull(Engine::GameObject* prefab, Engine::Vec3 position, Engine::Transform* parent);
    void push(Engine::GameObject* object);
    ObjectPooler* poolOf(Engine::GameObject* prefab);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    MetaPooler(const MetaPooler&) = default;

private:
    std::map<const Engine::GameObject*, Engine::Ref<ObjectPooler>> pools_;
    std::map<const Engine::GameObject*, Engine::Ref<ObjectPooler>> pulled_;
};

} // namespace Keldo
