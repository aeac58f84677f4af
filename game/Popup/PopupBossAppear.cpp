/*
 * Announces a boss with a title that pulses until the popup goes. The pulse is created once in
 * onStart() and kept in listTween, where the pause event, heard between onEnable() and
 * onDisable(), can stop and resume it.
 */
#include "Popup/PopupBossAppear.h"

#include <utility>

#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Keldo {

// Replaces the look's default text, even when the given title is empty.
void PopupBossAppear::setData(std::string title_) {
    title = std::move(title_);
    if (Engine::Text* t = textTitle.get()) t->setText(title);
}

void PopupBossAppear::onStart() {
    Popup::onStart();
    Engine::Text* t = textTitle.get();
    // A filled list means the pulse already runs; a second tween would fight over the same scale.
    if (!t || !listTween.empty()) return;
    // Half a second up to 1.12 and half a second back, without end, so the link to the label is
    // what ends it.
    listTween.push_back(Engine::Tween::scale(t->gameObject()->transform(), 1.12f, 0.5f)
                            .setLoops(-1, Engine::LoopType::Yoyo)
                            .setLink(t->gameObject()));
}

void PopupBossAppear::onEnable() {
    Popup::onEnable();
    EventListenerExtensions::StartEventListener<OnGameplayPauseEvent>(this);
}

void PopupBossAppear::onDisable() {
    EventListenerExtensions::StopEventListener<OnGameplayPauseEvent>(this);
    Popup::onDisable();
}

// Pausing keeps the tweens in the list, so the pulse goes on from the scale where it stopped.
void PopupBossAppear::OnEvent(OnGameplayPauseEvent e) {
    for (Engine::Tween& tween : listTween) {
        if (e.isPause) tween.pause();
        else tween.play();
    }
}

void PopupBossAppear::remapReferences(const Engine::CloneMap& map) {
    Popup::remapReferences(map);
    textTitle = map.map(textTitle);
    listTween.clear(); // a copy pulses with tweens of its own
}

void registerPopupBossAppearLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupBossAppear>(), {.spec = [] {
        return untitledFrame({900, 500}, {label("textTitle", "The boss appears!", UiRect::center({820, 200}, {0, 40}), "title", 64),
                                          UiPieces::closeButton()});
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupBossAppear>();
        animate(ui);
        popup->textTitle = ref<Text>(ui, "textTitle");
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
}

Popup* showPopupBossAppear(CanvasGlobal& canvas, const std::string& title) {
    auto* popup = canvas.open<PopupBossAppear>();
    if (popup) popup->setData(title);
    return popup;
}

} // namespace Keldo
