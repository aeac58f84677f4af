/*
 * Shows the extra time as a label whose visibility is purely the alpha of its canvas group; the
 * object itself stays active.
 */
#include "Game/Accessories/IngameMeta/PanelCountExtendedTime.h"

#include <cmath>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Keldo {

void PanelCountExtendedTime::onCreate() {
    if (Engine::CanvasGroup* g = canvasGroup.get()) g->setAlpha(0.f);
}

void PanelCountExtendedTime::fadeTo(float alpha) {
    // Ends the previous fade first, so a quick show and hide do not have two tweens pulling the
    // alpha in opposite directions.
    fade_.kill();
    if (Engine::CanvasGroup* g = canvasGroup.get()) {
        fade_ = Engine::Tween::fade(g, alpha, 0.1f);
        fade_.setLink(this);
    }
}

void PanelCountExtendedTime::setTime(float seconds) {
    // 2.1 becomes "+3s" and 0 becomes "+0s".
    if (Engine::Text* t = textTimeLeft.get()) t->setText("+" + std::to_string(int(std::ceil(seconds))) + "s");
}

void PanelCountExtendedTime::remapReferences(const Engine::CloneMap& map) {
    Engine::Component::remapReferences(map);
    textTimeLeft = map.map(textTimeLeft);
    canvasGroup = map.map(canvasGroup);
}

} // namespace Keldo
