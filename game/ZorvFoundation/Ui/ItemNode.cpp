/*
 * Switches between two objects by setting their active flags, and writes labels on either side. No
 * state is stored: the positive object's flag is the state, so outside changes to it count too.
 */
#include "ZorvFoundation/Ui/ItemNode.h"

#include "engine/ui/Text.h"

namespace Keldo {

Engine::GameObject* nextSibling(const Engine::GameObject* object, int offset) {
    const Engine::GameObject* parent = object->parent();
    if (!parent) return nullptr;
    const int index = object->siblingIndex() + offset;
    // With three children, index 2 and offset 1 give 3, which is past the end, so the result is
    // null.
    return index < parent->childCount() ? parent->child(index) : nullptr;
}

void ItemNode::onCreate() {
    if (!itemPositive.assigned()) itemPositive = gameObject();
    if (!itemNegative.assigned()) itemNegative = nextSibling(gameObject());
}

void ItemNode::remapReferences(const Engine::CloneMap& map) {
    itemPositive = map.map(itemPositive);
    itemNegative = map.map(itemNegative);
}

void ItemNode::setPositive(bool isPositive) {
    if (itemPositive) itemPositive->setActive(isPositive);
    if (itemNegative) itemNegative->setActive(!isPositive);
}

void ItemNode::toggle() { setPositive(!isPositive()); }

// Also false after setInactive or without a positive object, so a toggle then asks for the
// positive side.
bool ItemNode::isPositive() const { return itemPositive && itemPositive->activeSelf(); }

void ItemNode::setInactive() {
    if (itemPositive) itemPositive->setActive(false);
    if (itemNegative) itemNegative->setActive(false);
}

namespace {
void setFirstActiveText(Engine::GameObject* side, const std::string& text) {
    if (!side) return;
    // The false argument skips inactive objects, so show a side before setting its text.
    if (Engine::Text* label = side->getComponentInChildren<Engine::Text>(false)) label->setText(text);
}
} // namespace

ItemNodeText* ItemNodeText::setTextPositive(const std::string& text) {
    setFirstActiveText(itemPositive.get(), text);
    return this;
}

ItemNodeText* ItemNodeText::setTextNegative(const std::string& text) {
    setFirstActiveText(itemNegative.get(), text);
    return this;
}

} // namespace Keldo
