#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace Keldo {

// The single toast banner of the global canvas: shown by fading in over 0.5 s, held for its
// life time, faded out over 0.3 s and hidden. A new show replaces one still showing. It counts
// real time, so a toast shown while the game is paused still goes away.
class Toast : public Engine::Component {
public:
    KELDO_CLONEABLE(Toast)
    Toast() = default;

    static constexpr float kFadeIn = 0.5f;
    static constexpr float kFadeOut = 0.3f;

    // Brings the banner to the front with the message for lifeTime seconds.
    void show(const std::string& message, float lifeTime);
    float alpha() const;

    std::string text;
    float lifeTime = 0.f;

protected:
    Toast(const Toast& other) : Engine::Component(other), text(other.text), lifeTime(other.lifeTime) {}

private:
    Engine::Sequence showFor(float seconds);
    Engine::SequenceId showing_ = 0;
};

} // namespace Keldo
