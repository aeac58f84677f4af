#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/SpriteTable.h"

namespace Keldo::Engine {

struct TrackEntry;

// How a figure stands at a moment of an animation, from the animation's name and how far it has
// played (0..1): the family of the name (idle, run/walk, attack/skill, hit, die, win, stun)
// picks the motion. Lengths are in figure heights, angles in degrees leaning forward.
struct FigurePose {
    float forward = 0.f, lift = 0.f, tilt = 0.f;
    float stretch = 1.f;         // height scale
    float flash = 0.f;           // 0..1 toward red
    float alpha = 1.f;
    float stride = 0.f, reach = 0.f; // the stick figure's legs and arm
    static FigurePose of(const std::string& animation, float phase);
    // The family a name picks, found once, and the pose of that family.
    enum class Family : uint8_t { Idle, Run, Attack, Skill, Hit, Die, Win, Stun };
    static Family familyOf(const std::string& animation);
    static FigurePose of(Family family, float phase);
};

using TrackEntryCallback = std::function<void(TrackEntry&)>;
using TrackEventCallback = std::function<void(TrackEntry&, const std::string& eventName)>;

// One animation playing or queued on a track. A pointer stays valid until the skeleton's first
// update after the entry stops playing.
struct TrackEntry {
    std::string animationName;
    bool loop = false;
    float timeScale = 1.f;
    float delay = 0.f;     // seconds after the previous entry ends (queued entries)
    float trackTime = 0.f; // seconds played, after both time scales
    float mixDuration = 0.f; // crossfade from the previous entry: stored only
    int trackIndex = 0;

    // start: at the first update it plays in. complete: at each loop end (looping), once at the
    // end (not looping). interrupt: replaced by setAnimation while playing. end: it stops
    // playing or waiting, for any reason (after interrupt, a queued entry taking over, a
    // dropped queue, clearTrack).
    TrackEntryCallback onStart, onInterrupt, onEnd, onComplete;
    // Each event of the animation, once each time its time is crossed (each loop).
    TrackEventCallback onEvent;
};

// A skeleton's named animations and the tracks that play them. An animation plays on a track;
// entries queued behind it start when it ends (behind a looping entry: at the loop end after
// the time it was queued, plus the delay). Time advances by the frame's scaled time x the
// entry's and the skeleton's time scale; 0 freezes it. Each callback goes to the entry's
// listener, then the skeleton's. Listeners may set or queue animations; what that causes (an
// interrupt, an end) is delivered after the callback in progress, so all listeners see one order.
//
// Drawn as its `picture` (a sprite name) moved, turned and scaled by the current track-0
// animation: an idle bob, a walk, an attack lunge, a hit flash, a fall at death; mirrored to face
// the way its transform's x scale points. Without a picture, a stick figure in the same poses.
class SkeletonAnimation : public RenderComponent {
public:
    KELDO_CLONEABLE(SkeletonAnimation)
    SkeletonAnimation() = default;

    // Replaces the known animations with those of the named skeleton (SkeletonData::forName):
    // its file when there is one, else the default set. Raises as SkeletonData::load.
    void setSkeleton(const std::string& skeletonName);
    void setSkeletonData(SkeletonData data);
    const SkeletonData& skeletonData() const { return *data_; }

    // Makes an animation of that name and length (seconds) known to the skeleton.
    void addAnimation(const std::string& name, float duration);
    // Adds a named event at `time` seconds into a known animation (std::invalid_argument if
    // unknown). An event at or past the duration fires at the end, just before the completion.
    void addEvent(const std::string& animation, const std::string& eventName, float time);
    bool hasAnimation(const std::string& name) const;
    // Seconds; raises std::invalid_argument for an unknown name.
    float animationDuration(const std::string& name) const;

    // Plays the animation now on the track, dropping whatever was queued there. Raises
    // std::invalid_argument for an unknown name.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    // Queues the animation behind the track's last entry; played at once on an empty track.
    // Raises std::invalid_argument for an unknown name.
    TrackEntry* queueAnimation(int track, const std::string& name, bool loop, float delay = 0.f);
    // Ends whatever plays or waits on the track (end callbacks run).
    void clearTrack(int track);
    // nullptr when the track plays nothing.
    TrackEntry* current(int track) const;
    // Entries waiting behind the current one, in order.
    std::vector<const TrackEntry*> queued(int track) const;

    // Crossfade durations given to new entries: stored only.
    void setMix(const std::string& from, const std::string& to, float duration);
    float mix(const std::string& from, const std::string& to) const;
    float defaultMix = 0.f;

    float timeScale = 1.f;
    std::string picture; // sprite name of the figure; empty: a stick figure
    // Seconds the skeleton plays in a frame of `dt` scaled seconds; unset plays `dt`. A game
    // clock sets it so that its skeletons stand still while it is paused.
    std::function<float(float dt)> timeSource;

    // Skeleton-wide listeners, called for every entry after the entry's own.
    TrackEntryCallback onStart, onInterrupt, onEnd, onComplete;
    TrackEventCallback onEvent;

    // Drawn by a canvas graphic in its place (SkeletonGraphic): the camera's pass skips it.
    bool drawnOnCanvas = false;
    // The figure in its current pose, feet at `feet`, `side` pixels tall, facing right (+1) or
    // left (-1), its alpha times `alpha`.
    void drawFigure(DrawList& out, Vec2 feet, float side, float facing, float alpha = 1.f);

    void update(float dt) override;
    void render(DrawList& out, const Camera* camera) override;

protected:
    SkeletonAnimation(const SkeletonAnimation& other);

private:
    struct Queued {
        std::unique_ptr<TrackEntry> entry;
        bool started = false;
        float switchAt = 0.f; // the previous entry's track time at which this one takes over
    };
    struct Track {
        std::vector<Queued> entries; // front plays
    };
    enum class Kind { Start, Interrupt, End, Complete, Event };
    // The pose family of the animation drawn last: a figure drawn every frame finds it again
    // only when its animation changes.
    std::string posedAnimation_;
    FigurePose::Family posedFamily_ = FigurePose::Family::Idle;
    SpriteLookup pictureLookup_;
    bool posed_ = false;

    const SkeletonAnimationData& animation(const std::string& name) const;
    // The animation found last and the data it is in, held so that no other data can come to
    // stand at its address: a figure asks for the one it plays several times a frame.
    mutable std::shared_ptr<const SkeletonData> foundIn_;
    mutable const SkeletonAnimationData* found_ = nullptr;
    void drawPicture(DrawList& out, Vec2 feet, float side, float facing, const FigurePose& pose, float alpha);
    Track& track(int index);
    std::unique_ptr<TrackEntry> makeEntry(int trackIndex, const std::string& name, bool loop, float delay,
                                          const TrackEntry* previous);
    float endOf(const TrackEntry& entry) const;
    struct Pending {
        Kind kind;
        TrackEntry* entry;
        std::string eventName; // set for an event
    };
    void fire(Kind kind, TrackEntry& entry);
    void fireEvent(TrackEntry& entry, const std::string& name);
    void deliver(const Pending& p);
    void drain();
    void retire(Queued&& q, bool interrupted);
    // Advances the front entry from t0 to t1 (track time), running events and completions;
    // false when a callback replaced it.
    bool advance(int trackIndex, TrackEntry& entry, float t0, float t1);
    bool stillFront(int trackIndex, const TrackEntry* entry) const;

    // Never changed in place, only replaced: a pass over an animation's events holds the data it
    // started with while the callbacks it runs change the skeleton.
    std::shared_ptr<const SkeletonData> data_ = noData();
    static const std::shared_ptr<const SkeletonData>& noData();
    std::vector<std::tuple<std::string, std::string, float>> mixes_;
    std::vector<Track> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> retired_; // wiped at the next update
    static constexpr size_t kSpareEntries = 8;
    std::vector<std::unique_ptr<TrackEntry>> spareEntries_; // wiped, handed to the next plays
    std::vector<Queued> spareList_;                          // empty, its room kept
    std::vector<Pending> pending_;
    bool draining_ = false;
};

} // namespace Keldo::Engine
