#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

// Keeps copies of `prefab` ready for reuse. Waiting copies live under the pooler's object,
// switched off, and die with it. `pooledObjects` is a stack: a pull takes the copy pushed last.
// A pulled copy belongs to whoever pulled it until it is pushed back; the pool never refuses
// and has no upper bound. Without a template, a pull that finds the pool empty returns null.
class ObjectPooler : public Engine::Component {
public:
    KELDO_CLONEABLE(ObjectPooler)
    ObjectPooler() = default;

    Engine::Ref<Engine::GameObject> prefab;
    int initSize = 5;
    std::vector<Engine::Ref<Engine::GameObject>> pooledObjects;

    // ObjectPooler: the copy comes back switched off.
    virtual Engine::GameObject* pullObject();
    virtual void pushObject(Engine::GameObject* object);
    virtual void prewarm();
    virtual Engine::GameObject* pullObject(bool alsoSetActive);

    Engine::GameObject* pullObjectNSetPosition(Engine::Vec3 position, bool alsoSetActive);
    // No parent: the copy stays under the pooler. The world position is kept either way.
    Engine::GameObject* pullObjectNSetPositionParent(Engine::Vec3 position, Engine::Transform* parent,
                                                     bool alsoSetActive);

    // Null when the copy has no T; the copy then stays out of the pool.
    template <typename T> T* pullCastedObject(bool alsoSetActive) {
        return componentOf<T>(pullObject(alsoSetActive));
    }
    template <typename T> T* pullCastedObjectNSetPosition(Engine::Vec3 position, bool alsoSetActive) {
        return componentOf<T>(pullObjectNSetPosition(position, alsoSetActive));
    }
    // Unlike pullObjectNSetPositionParent, a null parent makes the copy a scene root.
    template <typename T>
    T* pullCastedObjectNSetPositionAndParent(Engine::Vec3 position, Engine::Transform* parent, bool alsoSetActive) {
        return componentOf<T>(placeUnder(pullObject(false), position, parent, alsoSetActive));
    }

    // Destroys every copy in the list and refills it from the new template.
    void setPrefab(Engine::GameObject* newPrefab);

    void onCreate() override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ObjectPooler(const ObjectPooler&) = default;
    // A new copy of the template under the pooler, or null without a template.
    Engine::GameObject* makeCopy();
    static Engine::GameObject* placeUnder(Engine::GameObject* copy, Engine::Vec3 position, Engine::Transform* parent,
                                          bool alsoSetActive);

private:
    template <typename T> static T* componentOf(Engine::GameObject* copy) {
        return copy ? copy->getComponent<T>() : nullptr;
    }
};

} // namespace Keldo
