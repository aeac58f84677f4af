/*
 * Switches both objects from one flag, so one turns on as the other turns off; an empty reference
 * is skipped.
 */
#include "ZorvFoundation/Utility/TwoStateObject.h"

namespace Keldo {

void TwoStateObject::setState1() { show(true); }

void TwoStateObject::setState2() { show(false); }

void TwoStateObject::show(bool first) {
    if (Engine::GameObject* g = obj1.get()) g->setActive(first);
    if (Engine::GameObject* g = obj2.get()) g->setActive(!first);
}

void TwoStateObject::reset() {
    // With no child or just one, both references keep what they had.
    if (gameObject()->childCount() <= 1) return;
    obj1 = gameObject()->child(0);
    obj2 = gameObject()->child(1);
}

} // namespace Keldo
