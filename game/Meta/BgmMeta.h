#pragma once
#include <optional>
#include <vector>

#include "ZorvFoundation/Utility/SoundBuilder.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"

namespace Keldo {

// A scene's background music: the playlist's clips one after another, 1 s apart, each faded in
// over 1 s, in list order or shuffled so that no clip plays twice in a row. Enabling starts the
// next clip a frame later; disabling pauses the music, destroying stops it.
class BgmMeta : public Engine::Component {
public:
    KELDO_CLONEABLE(BgmMeta)
    BgmMeta() = default;

    static constexpr float kFadeIn = 1.f;
    static constexpr float kGap = 1.f;

    std::vector<SoundBuilderRef> listBgm;
    bool playShuffle = false;
    int index = 0;
    SoundBuilderRef lastBgm;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    // The next entry of the playlist, moving the order on; null for an empty list.
    SoundBuilderRef pickNext();

protected:
    BgmMeta(const BgmMeta&) = default;

private:
    Engine::Sequence playlist();
    std::vector<SoundBuilderRef> order_;
};

} // namespace Keldo
