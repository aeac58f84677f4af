#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Keldo {

// How a caller describes a sound. Builders are shared: a delayed play reads the clip, scale and
// loop when it fires, so a change made in the meantime is heard.
struct SoundBuilder {
    Engine::AudioClipPtr clip; // none plays nothing
    float volumeScale = 1.f;
    float delay = 0.f; // seconds; 0 plays at once
    bool loop = false; // ignored by the manager's shared effect sources
};

struct SoundBuilderWithId : SoundBuilder {
    int id = 0;
};

// The form in which components and data hold a builder; null is a missing builder.
using SoundBuilderRef = std::shared_ptr<SoundBuilder>;

} // namespace Keldo
