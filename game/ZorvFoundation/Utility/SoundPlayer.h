#pragma once
#include "ZorvFoundation/Utility/FadingSourcePlayer.h"

namespace Keldo {

// Plays its builder on the next frame after being enabled, unless `playManually`, or `playOnce`
// and it has played before (a manual playClip counts).
//
// Without a source of its own the sound goes to the sound manager's shared effect sources, where
// it can be neither faded nor paused. With one (`audioSource`, else the object's own source taken
// at creation) it plays there at the effect volume x the builder's scale, after the builder's
// delay on the sound clock, and can fade in and fade out into a pause. Fades are tagged with the
// object and die with it; a new fade or play cancels the running ones.
class SoundPlayer : public FadingSourcePlayer {
public:
    KELDO_CLONEABLE(SoundPlayer)
    SoundPlayer() = default;

    // Nothing for a missing builder or clip. On its own source, a fade above 0 raises the volume
    // linearly from 0 after the start; the manager's sources take no fade.
    void playClip(float fadeDuration = 0.f);

    void onEnable() override;

protected:
    // A copy has not played yet.
    SoundPlayer(const SoundPlayer& other) : FadingSourcePlayer(other) {}

private:
    bool hasPlayed_ = false;
};

} // namespace Keldo
