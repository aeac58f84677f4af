/*
 * Writes text to a single label and forwards visibility calls to the widget's own game object.
 */
#include "ZorvFoundation/Ui/ItemText.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Keldo {

void ItemText::onCreate() {
    // A label wired beforehand is kept; the child search is only the fallback.
    if (!textContent.assigned()) textContent = getComponentInChildren<Engine::Text>(true);
}

void ItemText::setText(const std::string& text) {
    if (textContent) textContent->setText(text);
}

void ItemText::setActive(bool isActive) { gameObject()->setActive(isActive); }
bool ItemText::activeSelf() const { return gameObject()->activeSelf(); }
bool ItemText::activeInHierarchy() const { return gameObject()->activeInHierarchy(); }

} // namespace Keldo
