/*
 * Drives a colour round the hue wheel with tweens. tweenColorWheel starts the wheel coroutine on
 * the start-up object, and wheel awaits oneRound once per round before it reports completion. A
 * round chains six tweens, each of which writes one channel of a shared colour and passes the
 * whole colour to the callback.
 */
#include "ZorvFoundation/Utility/ColorWheelTween.h"

#include "ZorvFoundation/Utility/InitScript.h"
#include "engine/core/Log.h"
#include "engine/time/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

#include <memory>

namespace Keldo {

using Engine::Color;

namespace {

struct WheelStep {
    float Color::*channel;
    float from;
    float to;
};

// Order matters: each from is the value the channel already holds at that point, so the colour
// never jumps. From red (1,0,0) the first step reaches (1,0,1), the second (0,0,1), and the last
// returns to red.
constexpr WheelStep kWheelSteps[] = {
    {&Color::b, 0.f, 1.f}, {&Color::r, 1.f, 0.f}, {&Color::g, 0.f, 1.f},
    {&Color::b, 1.f, 0.f}, {&Color::r, 0.f, 1.f}, {&Color::g, 1.f, 0.f},
};

Engine::Sequence oneRound(float durationPerRound, std::function<void(Color)> callbackColor) {
    // Shared with the tweens' setters, which may outlive this frame if the host is switched off.
    auto color = std::make_shared<Color>(Color{1.f, 0.f, 0.f, 1.f});
    // One tween sequence, so each step starts on the frame the previous one ends.
    Engine::TweenSequence round = Engine::TweenSequence::create();
    for (const WheelStep& step : kWheelSteps) {
        const float from = step.from;
        auto getter = [from] { return from; };
        auto setter = [color, channel = step.channel, callbackColor](float value) {
            (*color).*channel = value;
            if (callbackColor) callbackColor(*color);
        };
        round.append(Engine::Tween::floatTo(getter, setter, step.to, durationPerRound / 3.f).setEase(Engine::Ease::Linear));
    }
    round.setLink(InitScript::instance());
    co_await round;
}

// The callbacks are taken by value because the coroutine outlives the call that starts it;
// references would dangle.
Engine::Sequence wheel(int round, float durationPerRound, std::function<void(Color)> callbackColor,
                       std::function<void()> onComplete) {
    for (int i = 0; i < round; ++i) co_await oneRound(durationPerRound, callbackColor);
    if (onComplete) onComplete();
}

} // namespace

void ColorWheelTween::tweenColorWheel(int round, float durationPerRound, std::function<void(Color)> callbackColor,
                                      std::function<void()> onComplete) {
    InitScript* host = InitScript::instance();
    if (!host) {
        Engine::Log::warning("a colour wheel was dropped: there is no start-up object to run it");
        return;
    }
    host->startSequence(wheel(round, durationPerRound, std::move(callbackColor), std::move(onComplete)));
}

} // namespace Keldo
