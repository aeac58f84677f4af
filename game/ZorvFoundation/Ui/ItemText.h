#pragma once
#include "engine/ui/Text.h"
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

// A plain text widget; an unset label is wired to the first label among its children.
class ItemText : public Engine::Component {
public:
    KELDO_CLONEABLE(ItemText)
    ItemText() = default;

    Engine::Ref<Engine::Text> textContent;

    void onCreate() override;
    void setText(const std::string& text);
    void setActive(bool isActive);
    bool activeSelf() const;
    bool activeInHierarchy() const;

    void remapReferences(const Engine::CloneMap& map) override { textContent = map.map(textContent); }

protected:
    ItemText(const ItemText&) = default;
};

} // namespace Keldo
