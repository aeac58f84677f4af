/*
 * Keeps a history list in step with the bonuses added during a run and animates the panel that
 * shows it. Rows are added by event, whether or not the panel is open. Opening and closing run a
 * scale tween and a fade tween side by side with the same length, and closing deactivates the
 * object only after the scale ends.
 */
#include "Game/Accessories/IngameMeta/MetaWaveBonus.h"

#include "Helper/BattleSession.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

// At time scale 2 the pop lasts 0.15 s, at 0.5 it lasts 0.6 s. A scale of 0 would divide by zero,
// so it falls back to 0.3 s.
float MetaWaveBonus::popSeconds() {
    const float scale = BattleSession::timeScale();
    return scale > 0.f ? 0.3f / scale : 0.3f;
}

void MetaWaveBonus::onEnable() {
    EventListenerExtensions::StartEventListener<OnBonusAssetAddedEvent>(this);
    EventListenerExtensions::StartEventListener<OnNewRoundStart>(this);
}

void MetaWaveBonus::onDisable() {
    EventListenerExtensions::StopEventListener<OnBonusAssetAddedEvent>(this);
    EventListenerExtensions::StopEventListener<OnNewRoundStart>(this);
}

void MetaWaveBonus::OnEvent(OnBonusAssetAddedEvent record) {
    if (Templates::has(prefabItemHistory))
        if (GameObject* row = Templates::instantiate(prefabItemHistory, layoutItemHistory.get()))
            if (auto* cell = row->getComponent<ILvWaveBonusHistory>()) cell->setData(record.asset);
    // Runs even if no row could be made, so the marker goes away with the first bonus event.
    if (GameObject* marker = markerNoHistory.get()) marker->setActive(false);
}

void MetaWaveBonus::onClickButtonWaveBonus() {
    CanvasGroup* panel = panelHistory.get();
    if (!panel) return;
    // Activated first, then set to the small size the pop grows from. The fade starts from
    // whatever alpha the panel has now.
    panel->gameObject()->setActive(true);
    Transform* t = panel->transform();
    t->setLocalScale({0.3f, 0.3f, 1});
    Tween::scale(t, 1.f, popSeconds()).setEase(Ease::OutBack).setLink(this);
    Tween::fade(panel, 1.f, popSeconds()).setEase(Ease::Linear).setLink(this);
    // The layout pass is deferred through invoke. The lambda holds a Ref and not a raw pointer,
    // and the cast skips a null or a plain Transform.
    Ref<Transform> layout(layoutItemHistory.get());
    invoke([layout] {
        if (auto* rect = dynamic_cast<RectTransform*>(layout.get())) layoutNow(rect);
    }, 0.f);
}

void MetaWaveBonus::hidePanelHistory() {
    CanvasGroup* panel = panelHistory.get();
    if (!panel) return;
    // The Ref is looked up again when the tween completes, so the callback does nothing if it no
    // longer yields an object.
    Ref<GameObject> object(panel->gameObject());
    Tween::scale(panel->transform(), 0.3f, popSeconds()).setEase(Ease::InBack).setLink(this).onComplete([object] {
        if (GameObject* g = object.get()) g->setActive(false);
    });
    Tween::fade(panel, 0.f, popSeconds()).setEase(Ease::Linear).setLink(this);
}

void ILvWaveBonusHistory::remapReferences(const Keldo::Engine::CloneMap& map) {
    Keldo::Engine::Component::remapReferences(map);
    textName = map.map(textName);
    textEffect = map.map(textEffect);
}

void MetaWaveBonus::remapReferences(const Keldo::Engine::CloneMap& map) {
    SingletonBehaviour<MetaWaveBonus>::remapReferences(map);
    panelHistory = map.map(panelHistory);
    layoutItemHistory = map.map(layoutItemHistory);
    markerNoHistory = map.map(markerNoHistory);
}

} // namespace Keldo
