#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

class ButtonText;

// Two buttons of which one is shown at a time.
class ButtonTextNode : public Engine::Component {
public:
    KELDO_CLONEABLE(ButtonTextNode)
    ButtonTextNode() = default;

    Engine::Ref<ButtonText> buttonPositive;
    Engine::Ref<ButtonText> buttonNegative;

    void setPositive(bool isPositive);
    void setInactive();
    // Both buttons' labels.
    void setText(const std::string& text);

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ButtonTextNode(const ButtonTextNode&) = default;
};

} // namespace Keldo
