#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

// Shows one of two objects.
class TwoStateObject : public Engine::Component {
public:
    enum class StateEnum { State1 = 0, State2 = 1 };

    KELDO_CLONEABLE(TwoStateObject)
    TwoStateObject() = default;

    Engine::Ref<Engine::GameObject> obj1;
    Engine::Ref<Engine::GameObject> obj2;
    StateEnum state = StateEnum::State1;
    bool updateOnValidate = true;

    // obj1 on, obj2 off.
    void setState1();
    // obj1 off, obj2 on.
    void setState2();
    // Takes the first two children, when the object has more than one, as a template does when
    // the component is first set up.
    void reset();

    void remapReferences(const Engine::CloneMap& map) override {
        obj1 = map.map(obj1);
        obj2 = map.map(obj2);
    }

protected:
    TwoStateObject(const TwoStateObject&) = default;

private:
    void show(bool first);
};

} // namespace Keldo
