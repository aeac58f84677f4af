#pragma once
#include "engine/ui/Text.h"
#include "engine/ui/CanvasGroup.h"
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Keldo {

// The single toast banner of the global canvas. `show` brings it to the front at opacity 0 with
// the message, fades it in over 0.5 s (opacity 2t, frame by frame), holds it for its life time,
// fades it out over 0.3 s and hides it. Everything counts scaled time, so a time scale of 0 holds
// the banner where it is. A new show replaces a toast still showing and starts over from 0.
// A banner without its label or group (one made bare under the canvas) builds its own.
class Toast : public Engine::Component {
public:
    KELDO_CLONEABLE(Toast)
    Toast() = default;

    static constexpr float kFadeIn = 0.5f;
    static constexpr float kFadeOut = 0.3f;

    // A hidden banner in the lower part of `parent` (a canvas or a rectangle under one).
    static Toast* create(Engine::Transform* parent);

    void show(const std::string& message, float lifeTime);
    // A popup opened while the banner shows (the offer after a "Not enough" toast) would draw its
    // dim over it: the banner stays the last one drawn on its canvas.
    void lateUpdate(float dt) override;
    float alpha() const;
    // The message shown last ("" before the first show).
    std::string text() const;

    Engine::Ref<Engine::Text> textMessage;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float lifeTime = 0.f;

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    Toast(const Toast& other)
        : Engine::Component(other), textMessage(other.textMessage), canvasGroup(other.canvasGroup),
          lifeTime(other.lifeTime) {}

private:
    void ensureParts();
    Engine::Sequence fadeIn(float seconds);
    Engine::Sequence fadeOut();
    Engine::SequenceId fading_ = 0;
};

} // namespace Keldo
