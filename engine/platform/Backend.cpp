/*
 * Gives backends without sound of their own a null device.
 */
#include "engine/platform/Backend.h"

#include "engine/audio/AudioBackend.h"

namespace Keldo::Engine {

std::unique_ptr<AudioBackend> Backend::openAudio() { return nullptr; }

} // namespace Keldo::Engine
