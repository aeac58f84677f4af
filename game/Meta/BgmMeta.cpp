/*
 * Plays a music list through the shared SoundManager. Each enable starts a sequence that loops
 * over pickNext, playback and a wait for the clip's length plus the gap. The position is kept in
 * index and lastBgm, outside the sequence, so a new one carries on from there.
 */
#include "Meta/BgmMeta.h"

#include "ZorvFoundation/Utility/ListExtensions.h"
#include "ZorvFoundation/Utility/SoundManager.h"
#include "engine/audio/AudioClip.h"

namespace Keldo {

using namespace Engine;

void BgmMeta::onEnable() { startSequence(playlist()); }

void BgmMeta::onDisable() {
    if (SoundManager* sound = SoundManager::instance()) sound->pauseMusic();
}

void BgmMeta::onDestroy() {
    if (SoundManager* sound = SoundManager::instance()) sound->stopMusic();
}

SoundBuilderRef BgmMeta::pickNext() {
    if (listBgm.empty()) return nullptr;
    if (playShuffle) {
        // Shuffled in a list kept for it: a clip's end allocates nothing.
        order_ = listBgm;
        // Only the front of the shuffled list is used, so each pick shuffles anew; lastBgm is
        // passed along to keep it from coming first again.
        ListExtensions::shuffleAvoidRepeatInPlace(order_, lastBgm ? std::optional<SoundBuilderRef>(lastBgm) : std::nullopt);
        lastBgm = order_.front();
        order_.clear(); // its storage stays, the clips are not held
        return lastBgm;
    }
    // Brings any index into range, negative ones too: with 3 clips, -1 becomes 2 and 5 becomes 2.
    index = ((index % int(listBgm.size())) + int(listBgm.size())) % int(listBgm.size());
    SoundBuilderRef next = listBgm[size_t(index)];
    index = (index + 1) % int(listBgm.size());
    return next;
}

Sequence BgmMeta::playlist() {
    co_await nextFrame();
    while (true) {
        SoundBuilderRef next = pickNext();
        if (!next) co_return;
        // The sequence itself moves the list on, so a looping clip would start again during the
        // gap.
        next->loop = false;
        if (SoundManager* sound = SoundManager::instance()) {
            sound->playMusic(next);
            sound->fadeInMusic(kFadeIn);
        }
        // An entry without a clip counts as 0 s long, and the gap still keeps the loop from
        // spinning.
        const float length = next->clip ? next->clip->length() : 0.f;
        co_await waitSeconds(double(length + kGap));
    }
}

} // namespace Keldo
