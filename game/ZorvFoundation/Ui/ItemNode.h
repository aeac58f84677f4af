#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

// A two-state switch: the positive object or the negative one is shown. Unset sides are wired
// when the component first comes alive: positive = its own object, negative = the next sibling.
class ItemNode : public Engine::Component {
public:
    KELDO_CLONEABLE(ItemNode)
    ItemNode() = default;

    Engine::Ref<Engine::GameObject> itemPositive;
    Engine::Ref<Engine::GameObject> itemNegative;

    void onCreate() override;
    void setPositive(bool isPositive);
    void toggle();
    // The positive object's own active flag.
    bool isPositive() const;
    void setInactive();

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    ItemNode(const ItemNode&) = default;
};

// A switch whose sides carry labels.
class ItemNodeText : public ItemNode {
public:
    KELDO_CLONEABLE(ItemNodeText)
    ItemNodeText() = default;

    // The first label among the active objects of that side (its own object included); a side
    // that is hidden has none, and nothing is set.
    ItemNodeText* setTextPositive(const std::string& text);
    ItemNodeText* setTextNegative(const std::string& text);

protected:
    ItemNodeText(const ItemNodeText&) = default;
};

// The next sibling of `object` under the same parent, or null.
Engine::GameObject* nextSibling(const Engine::GameObject* object, int offset = 1);

} // namespace Keldo
