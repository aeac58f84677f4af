/*
 * Builds volume fades and carries a music source through an advert; a fade's getter and setter
 * each hold a reference to the source and test it on each call.
 */
#include "ZorvFoundation/Utility/MusicSourceControl.h"

namespace Keldo {

Engine::Tween MusicSourceControl::fadeVolume(Engine::Ref<Engine::AudioSource> source, float to, float duration) {
    Engine::Tween tween = Engine::Tween::floatTo([source] { return source ? source->volume() : 0.f; },
                                                 [source](float v) {
                                                     if (source) source->setVolume(v);
                                                 },
                                                 to, duration);
    tween.setEase(Engine::Ease::Linear);
    return tween;
}

void AdvertMusicPause::follow(AdActionEvent::AdAction action, Engine::AudioSource* source) {
    if (action == AdActionEvent::AdAction::Show) {
        wasPlaying_ = source && source->isPlaying();
        if (source) source->pause();
        return;
    }
    if (wasPlaying_ && source) source->unpause();
    // Cleared on every action other than Show, so a second Hide in a row resumes nothing.
    wasPlaying_ = false;
}

} // namespace Keldo
