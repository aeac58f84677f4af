#pragma once
#include "engine/scene/Component.h"
#include "ZorvFoundation/Utility/SoundBuilder.h"

namespace Keldo {

// Hands its builder to the sound manager on the next frame after being enabled, unless
// `playManually`, or `playOnce` and it has played before (a manual playClip counts).
class SoundPlayer : public Engine::Component {
public:
    KELDO_CLONEABLE(SoundPlayer)
    SoundPlayer() = default;

    SoundBuilderRef soundBuilder;
    bool playManually = false;
    bool playOnce = false;

    void playClip();

    void onEnable() override;

protected:
    SoundPlayer(const SoundPlayer& other);

private:
    bool hasPlayed_ = false;
};

} // namespace Keldo
