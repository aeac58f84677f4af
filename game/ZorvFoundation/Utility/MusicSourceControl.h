#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "ZorvFoundation/Utility/MetaEvents.h"

namespace Keldo {

// The music handling the sound manager and the music players share.
namespace MusicSourceControl {

// A linear fade of the source's volume to `to`, unlinked and untagged: the caller sets both.
// A source gone meanwhile reads as silent and is left alone.
Engine::Tween fadeVolume(Engine::Ref<Engine::AudioSource> source, float to, float duration);

} // namespace MusicSourceControl

// Pauses a music source while an advert shows and, on the advert's end, resumes it only if it
// was playing when that advert began. The flag belongs to one advert: a lone Hide (app-open
// adverts) must not resume music that the game itself paused after an earlier advert.
class AdvertMusicPause {
public:
    void follow(AdActionEvent::AdAction action, Engine::AudioSource* source);

private:
    bool wasPlaying_ = false;
};

} // namespace Keldo
