/*
 * Scales the banner in and out through one shared tween_, which is killed before each new
 * animation so that two tweens never pull the scale in different directions.
 */
#include "Popup/PanelNotifyTurnRollDice.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

void PanelNotifyTurnRollDice::show(const std::string& content) {
    transform()->setLocalScale({0, 0, 1});
    if (Text* t = textNotification.get()) t->setText(content);
    tween_.kill();
    tween_ = Tween::scale(transform(), 1.f, 0.3f);
    tween_.setEase(Ease::OutBack).setLink(this);
    hideDelayed(1.f);
}

void PanelNotifyTurnRollDice::hideDelayed(float seconds) {
    // The delay counts from the call, so the 0.3 s pop-in is part of the 1 s.
    invoke(
        [this] {
            tween_.kill();
            tween_ = Tween::scale(transform(), 0.f, 0.3f);
            tween_.setEase(Ease::InBack).setLink(this);
        },
        seconds);
}

void PanelNotifyTurnRollDice::remapReferences(const Keldo::Engine::CloneMap& map) {
    SingletonBehaviour<PanelNotifyTurnRollDice>::remapReferences(map);
    textNotification = map.map(textNotification);
}

} // namespace Keldo
