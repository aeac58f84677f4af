#include "ZorvFoundation/Ui/Toast.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

namespace Keldo {

using Engine::CanvasGroup;

void Toast::show(const std::string& message, float seconds) {
    text = message;
    lifeTime = seconds;
    transform()->setAsLastSibling();
    gameObject()->setActive(true);
    if (!getComponent<CanvasGroup>()) gameObject()->addComponent<CanvasGroup>();
    stopSequence(showing_);
    Engine::Log::info(Engine::str("Toast: ", message));
    showing_ = startSequence(showFor(seconds));
}

float Toast::alpha() const {
    const CanvasGroup* group = getComponent<CanvasGroup>();
    return group ? group->alpha() : 0.f;
}

Engine::Sequence Toast::showFor(float seconds) {
    CanvasGroup* group = getComponent<CanvasGroup>();
    Engine::TweenManager::killTarget(group, false);
    group->setAlpha(0.f);
    Engine::Tween fadeIn = Engine::Tween::fade(group, 1.f, kFadeIn);
    fadeIn.setUpdate(Engine::TimeMode::Unscaled).setEase(Engine::Ease::Linear);
    co_await fadeIn;
    co_await Engine::waitSecondsRealtime(seconds);
    Engine::Tween fadeOut = Engine::Tween::fade(group, 0.f, kFadeOut);
    fadeOut.setUpdate(Engine::TimeMode::Unscaled).setEase(Engine::Ease::Linear);
    co_await fadeOut;
    showing_ = 0;
    gameObject()->setActive(false);
}

} // namespace Keldo
