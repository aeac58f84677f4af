#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Keldo::Engine {

// One animation playing or queued on a track.
struct TrackEntry {
    std::string animationName;
    bool loop = false;
    float timeScale = 1.f;
    float delay = 0.f;     // seconds after the previous entry ends (queued entries)
    float trackTime = 0.f; // seconds played, after both time scales
};

// A skeleton's named animations and the tracks that play them. An animation plays on a track;
// entries queued behind it start when it ends (a looping entry ends at its first loop end once
// something is queued). Time advances by the frame's scaled time x the entry's and the
// skeleton's time scale; 0 freezes it.
class SkeletonAnimation : public Component {
public:
    KELDO_CLONEABLE(SkeletonAnimation)
    SkeletonAnimation() = default;

    // Makes an animation of that name and length (seconds) known to the skeleton.
    void addAnimation(const std::string& name, float duration);
    bool hasAnimation(const std::string& name) const;

    // Plays the animation now on the track, dropping whatever was queued there. Raises
    // std::invalid_argument for an unknown name.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    // Queues the animation behind the track's last entry; played at once on an empty track.
    // Raises std::invalid_argument for an unknown name.
    TrackEntry* queueAnimation(int track, const std::string& name, bool loop, float delay = 0.f);
    // nullptr when the track plays nothing.
    TrackEntry* current(int track) const;
    // Entries waiting behind the current one, in order.
    std::vector<const TrackEntry*> queued(int track) const;

    float timeScale = 1.f;

    void update(float dt) override;

protected:
    SkeletonAnimation(const SkeletonAnimation& other);

private:
    struct Animation {
        std::string name;
        float duration = 0.f;
    };
    struct Track {
        std::vector<std::unique_ptr<TrackEntry>> entries; // front plays
    };

    const Animation& animation(const std::string& name) const;
    Track& track(int index);

    std::vector<Animation> animations_;
    std::vector<Track> tracks_;
};

} // namespace Keldo::Engine
