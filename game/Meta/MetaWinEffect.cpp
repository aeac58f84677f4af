/*
 * Pulls a pooled effect object to a given point and, at the end of a run, swells the background,
 * clears the queued popups and switches the menu. Every reference is checked on its own, so a
 * missing one skips its step and leaves the others running.
 */
#include "Meta/MetaWinEffect.h"

#include "Meta/MetaPopupQueueIngame.h"
#include "ZorvFoundation/Utility/ObjectPooler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace Keldo {

// The defaulted copy constructor copies these references unchanged, so each must pass through the
// map here.
void MetaWinEffect::remapReferences(const Engine::CloneMap& map) {
    tubeFullEffectPooler = map.map(tubeFullEffectPooler);
    winEffectPooler = map.map(winEffectPooler);
    menu = map.map(menu);
    backgroudGame = map.map(backgroudGame);
}

Engine::GameObject* MetaWinEffect::showEffect(Engine::Vec3 position) {
    ObjectPooler* pool = tubeFullEffectPooler.get();
    return pool ? pool->pullObjectNSetPosition(position, true) : nullptr;
}

void MetaWinEffect::showEffectPopupWin(GameResult gameResult) {
    if (Engine::GameObject* bg = backgroudGame.get())
        Engine::Tween::scale(bg->transform(), 1.1f, 1.f).setEase(Engine::Ease::OutQuad).setLink(gameObject());
    if (MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance()) queue->closeCurrentPopupAndClear();
    if (Engine::GameObject* m = menu.get()) m->setActive(gameResult != GameResult::Win);
}

} // namespace Keldo
