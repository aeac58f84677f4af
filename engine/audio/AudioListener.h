#pragma once

namespace Keldo::Engine {

// The global volume over every source, in [0, 1]; 1 for each new engine.
class AudioListener {
public:
    static float volume();
    static void setVolume(float volume);
};

} // namespace Keldo::Engine
