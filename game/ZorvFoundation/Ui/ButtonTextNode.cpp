/*
 * Switches between two alternative buttons and gives both the same text; either reference may be
 * missing, and the other is still handled.
 */
#include "ZorvFoundation/Ui/ButtonTextNode.h"

#include "ZorvFoundation/Ui/ButtonText.h"

namespace Keldo {

void ButtonTextNode::remapReferences(const Engine::CloneMap& map) {
    buttonPositive = map.map(buttonPositive);
    buttonNegative = map.map(buttonNegative);
}

void ButtonTextNode::setPositive(bool isPositive) {
    if (buttonPositive) buttonPositive->setActive(isPositive);
    if (buttonNegative) buttonNegative->setActive(!isPositive);
}

void ButtonTextNode::setInactive() {
    if (buttonPositive) buttonPositive->setActive(false);
    if (buttonNegative) buttonNegative->setActive(false);
}

// The hidden button is written too, so a later setPositive shows the current text without another
// call.
void ButtonTextNode::setText(const std::string& text) {
    if (buttonPositive) buttonPositive->setText(text);
    if (buttonNegative) buttonNegative->setText(text);
}

} // namespace Keldo
