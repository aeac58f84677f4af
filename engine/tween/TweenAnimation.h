#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Keldo::Engine {

// A tween animation set up on a template: `builder` makes the tween (or sequence) for this
// component, which links it to its object. It plays when the component is enabled (with
// autoPlay) and pauses while it is switched off. play() after the tween has ended or been
// killed builds a new one.
class TweenAnimation : public Component {
public:
    KELDO_CLONEABLE(TweenAnimation)
    using Builder = std::function<Tween(TweenAnimation&)>;

    TweenAnimation() = default;
    explicit TweenAnimation(Builder builder, bool autoPlay = true)
        : builder_(std::move(builder)), autoPlay_(autoPlay) {}

    void setBuilder(Builder builder) { builder_ = std::move(builder); }
    void play();
    void pause() { tween_.pause(); }
    // Back to the start values, paused.
    void rewind() { tween_.rewind(); }
    void kill() { tween_.kill(); }
    bool isPlaying() const { return tween_.isPlaying(); }
    const Tween& tween() const { return tween_; }

    void onEnable() override;
    void onDisable() override { tween_.pause(); }

protected:
    // A copy builds its own tween from the same builder.
    TweenAnimation(const TweenAnimation& other) : Component(other), builder_(other.builder_), autoPlay_(other.autoPlay_) {}

private:
    Builder builder_;
    bool autoPlay_ = true;
    Tween tween_;
};

} // namespace Keldo::Engine
