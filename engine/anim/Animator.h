#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace Keldo::Engine {

class IAlphaTarget;

// A named state: over `duration` seconds the object's local scale goes from `fromScale` to
// `toScale` eased by `ease`, and the alpha of its IAlphaTarget component (a CanvasGroup), if
// any, from `fromAlpha` to `toAlpha` eased by `alphaEase`.
struct AnimatorState {
    std::string name;
    float duration = 0.3f;
    Vec3 fromScale{1, 1, 1}, toScale{1, 1, 1};
    float fromAlpha = 1.f, toAlpha = 1.f;
    Ease ease = Ease::Linear;
    Ease alphaEase = Ease::Linear;
};

// Plays named states on its object. Knows "open" (0.3 s: grows from 0.8 to 1 with an out-back
// ease while fading in) and "close" (0.3 s: shrinks to 0.8 while fading out) from the start;
// addState adds or replaces one.
// The first values are set at once when a state is played, the last ones exactly at its end,
// then the completion runs. Playing a state replaces the one playing, whose completion
// never runs. An unknown state name does nothing and logs once.
class Animator : public Component {
public:
    KELDO_CLONEABLE(Animator)
    static constexpr const char* kOpen = "open";
    static constexpr const char* kClose = "close";

    Animator();

    void addState(AnimatorState state);
    bool hasState(const std::string& name) const;

    void play(const std::string& state, std::function<void()> onComplete = {});
    bool isPlaying() const { return playing_; }
    // The state last played; empty before any.
    const std::string& currentState() const { return current_.name; }
    // 0..1 through the current state.
    float normalizedTime() const;

    // Named boolean parameters, for whoever shows a state from them (a focused tab: "Active").
    // An unset one reads false.
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;

    float speed = 1.f; // multiplies the frame time; 0 holds the state
    TimeMode timeMode = TimeMode::Scaled;

    void update(float dt) override;

protected:
    Animator(const Animator& other);

private:
    void apply(float t);
    IAlphaTarget* alphaTarget();

    std::vector<AnimatorState> states_;
    std::vector<std::pair<std::string, bool>> bools_;
    AnimatorState current_;
    float elapsed_ = 0.f;
    bool playing_ = false;
    std::function<void()> onComplete_;
    // What it fades: the object's first alpha target, found again once that one is gone.
    Ref<Component> faded_;
    IAlphaTarget* fadedAlpha_ = nullptr;
};

} // namespace Keldo::Engine
