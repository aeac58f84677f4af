/*
 * Shows one of three objects by comparing each with the requested state, skipping missing ones.
 */
#include "ZorvFoundation/Ui/ItemNode3.h"

#include "ZorvFoundation/Ui/ItemNode.h"

namespace Keldo {

void ItemNode3::onCreate() {
    // By default the first item is this component's own object, so choosing another state
    // deactivates the object it sits on.
    if (!item1.assigned()) item1 = gameObject();
    if (!item2.assigned()) item2 = nextSibling(gameObject(), 1);
    if (!item3.assigned()) item3 = nextSibling(gameObject(), 2);
}

void ItemNode3::remapReferences(const Engine::CloneMap& map) {
    item1 = map.map(item1);
    item2 = map.map(item2);
    item3 = map.map(item3);
}

void ItemNode3::setState(TriState state) {
    if (item1) item1->setActive(state == TriState::State1);
    if (item2) item2->setActive(state == TriState::State2);
    if (item3) item3->setActive(state == TriState::State3);
}

// Hides all three, a condition separate from the three states.
void ItemNode3::setInactive() {
    if (item1) item1->setActive(false);
    if (item2) item2->setActive(false);
    if (item3) item3->setActive(false);
}

} // namespace Keldo
