#pragma once
#include <string>

#include "ZorvFoundation/Utility/SingletonBehaviour.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

// The shield label of the run.
class MetaShield : public SingletonBehaviour<MetaShield> {
public:
    KELDO_CLONEABLE(MetaShield)
    MetaShield() = default;

    Engine::Ref<Engine::GameObject> shieldCount;
    Engine::Ref<Engine::Text> textShield;

    void SetTextShield(const std::string& text);
    // The counter shows exactly while `shield` is below 0.
    void setAcativeShield(int shield);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    MetaShield(const MetaShield&) = default;
};

} // namespace Keldo
