/*
 * Drives one reusable banner through fade in, hold and fade out. create builds it hidden, show
 * fills in missing parts and starts fadeIn, and fadeIn starts fadeOut when the hold ends. fading_
 * names the sequence in charge, so a new show can stop whichever phase is running.
 */
#include "ZorvFoundation/Ui/Toast.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Keldo {

using Engine::CanvasGroup;

void Toast::remapReferences(const Engine::CloneMap& map) {
    textMessage = map.map(textMessage);
    canvasGroup = map.map(canvasGroup);
}

// Runs on each show but builds only what a search of the object and its children does not find, so
// later calls normally change nothing.
void Toast::ensureParts() {
    if (!canvasGroup) {
        canvasGroup = getComponent<CanvasGroup>();
        if (!canvasGroup) canvasGroup = gameObject()->addComponent<CanvasGroup>();
        // A banner never takes the touches meant for what lies under it.
        canvasGroup->setBlocksRaycasts(false);
    }
    if (!textMessage) {
        textMessage = getComponentInChildren<Engine::Text>(true);
        if (!textMessage) {
            Engine::GameObject* label =
                Engine::GameObject::attach(Engine::GameObject::makeWith<Engine::RectTransform>("TextMessage"), transform());
            auto* rect = static_cast<Engine::RectTransform*>(label->transform());
            rect->stretch();
            label->addComponent<Engine::Image>()->setColor(Engine::Color::rgba8(20, 22, 30, 220));
            Engine::GameObject* textObject =
                Engine::GameObject::attach(Engine::GameObject::makeWith<Engine::RectTransform>("Text"), label->transform());
            static_cast<Engine::RectTransform*>(textObject->transform())->stretch(16);
            Engine::Text* t = textObject->addComponent<Engine::Text>();
            t->setFontSize(44);
            t->setRaycastTarget(false);
            textMessage = t;
        }
    }
}

Toast* Toast::create(Engine::Transform* parent) {
    auto banner = Engine::GameObject::makeWith<Engine::RectTransform>("Toast");
    auto* rect = static_cast<Engine::RectTransform*>(banner->transform());
    // Anchors and pivot sit at the bottom centre, so the banner's lower edge lies 420 units above
    // the parent's.
    rect->setAnchors({0.5f, 0.f}, {0.5f, 0.f});
    rect->setPivot({0.5f, 0.f});
    rect->setAnchoredPosition({0, 420});
    rect->setSizeDelta({900, 140});
    Toast* toast = banner->addComponent<Toast>();
    banner->setActive(false);
    Engine::GameObject::attach(std::move(banner), parent);
    return toast;
}

void Toast::show(const std::string& message, float seconds) {
    lifeTime = seconds;
    // The old fade must end first, or two sequences would write the same opacity.
    stopSequence(fading_);
    fading_ = 0;
    transform()->setAsLastSibling();
    ensureParts();
    // Opacity drops to 0 before the object is activated, so the new message does not flash at the
    // old opacity.
    canvasGroup->setAlpha(0.f);
    textMessage->setText(message);
    gameObject()->setActive(true);
    Engine::Log::info(Engine::str("Toast: ", message));
    fading_ = startSequence(fadeIn(seconds));
}

void Toast::lateUpdate(float) {
    Engine::Transform* parent = transform()->parent();
    // The order is touched only when another sibling has come last, not on every frame.
    if (parent && transform()->siblingIndex() != parent->childCount() - 1) transform()->setAsLastSibling();
}

float Toast::alpha() const { return canvasGroup ? canvasGroup->alpha() : 0.f; }

std::string Toast::text() const { return textMessage ? textMessage->text() : std::string(); }

Engine::Sequence Toast::fadeIn(float seconds) {
    float t = 0.f;
    do {
        t += Engine::Time::deltaTime();
        // 2t reaches 1 as t reaches kFadeIn, so the factor and the constant must change together.
        // Frames of 0.2 s pass 0.4, 0.8 and 1.2; the line after the loop settles on 1.
        canvasGroup->setAlpha(2.f * t);
        co_await Engine::nextFrame();
    } while (t < kFadeIn);
    canvasGroup->setAlpha(1.f);
    co_await Engine::waitSeconds(seconds);
    // The new handle replaces this sequence's own, so show can stop the fade out too.
    fading_ = startSequence(fadeOut());
}

Engine::Sequence Toast::fadeOut() {
    float t = kFadeOut;
    do {
        t -= Engine::Time::deltaTime();
        canvasGroup->setAlpha(t / kFadeOut);
        co_await Engine::nextFrame();
    } while (t > 0.f);
    canvasGroup->setAlpha(0.f);
    // 0 stands for no running fade.
    fading_ = 0;
    gameObject()->setActive(false);
}

} // namespace Keldo
