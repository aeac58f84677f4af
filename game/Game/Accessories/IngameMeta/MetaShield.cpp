/*
 * Writes the shield text and switches the counter object, skipping a target that is absent.
 */
#include "Game/Accessories/IngameMeta/MetaShield.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Keldo {

void MetaShield::SetTextShield(const std::string& text) {
    if (Engine::Text* t = textShield.get()) t->setText(text);
}

void MetaShield::setAcativeShield(int shield) {
    if (Engine::GameObject* g = shieldCount.get()) g->setActive(shield < 0);
}

// A clone needs its own counter and text, or its setters would change the template's.
void MetaShield::remapReferences(const Engine::CloneMap& map) {
    SingletonBehaviour<MetaShield>::remapReferences(map);
    shieldCount = map.map(shieldCount);
    textShield = map.map(textShield);
}

} // namespace Keldo
