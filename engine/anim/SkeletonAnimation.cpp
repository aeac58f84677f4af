#include "engine/anim/SkeletonAnimation.h"

#include <stdexcept>

namespace Keldo::Engine {

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Component(other), timeScale(other.timeScale), animations_(other.animations_) {}

void SkeletonAnimation::addAnimation(const std::string& name, float duration) {
    for (Animation& a : animations_)
        if (a.name == name) {
            a.duration = duration;
            return;
        }
    animations_.push_back({name, duration});
}

bool SkeletonAnimation::hasAnimation(const std::string& name) const {
    for (const Animation& a : animations_)
        if (a.name == name) return true;
    return false;
}

const SkeletonAnimation::Animation& SkeletonAnimation::animation(const std::string& name) const {
    for (const Animation& a : animations_)
        if (a.name == name) return a;
    throw std::invalid_argument("skeleton '" + this->name() + "' has no animation '" + name + "'");
}

SkeletonAnimation::Track& SkeletonAnimation::track(int index) {
    if (index < 0) throw std::invalid_argument("negative animation track");
    if (size_t(index) >= tracks_.size()) tracks_.resize(size_t(index) + 1);
    return tracks_[size_t(index)];
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    animation(name);
    Track& t = track(trackIndex);
    t.entries.clear();
    t.entries.push_back(std::make_unique<TrackEntry>(TrackEntry{name, loop}));
    return t.entries.front().get();
}

TrackEntry* SkeletonAnimation::queueAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    animation(name);
    Track& t = track(trackIndex);
    t.entries.push_back(std::make_unique<TrackEntry>(TrackEntry{name, loop, 1.f, delay}));
    return t.entries.back().get();
}

TrackEntry* SkeletonAnimation::current(int trackIndex) const {
    if (trackIndex < 0 || size_t(trackIndex) >= tracks_.size() || tracks_[size_t(trackIndex)].entries.empty())
        return nullptr;
    return tracks_[size_t(trackIndex)].entries.front().get();
}

std::vector<const TrackEntry*> SkeletonAnimation::queued(int trackIndex) const {
    std::vector<const TrackEntry*> out;
    if (trackIndex < 0 || size_t(trackIndex) >= tracks_.size()) return out;
    const auto& entries = tracks_[size_t(trackIndex)].entries;
    for (size_t i = 1; i < entries.size(); ++i) out.push_back(entries[i].get());
    return out;
}

void SkeletonAnimation::update(float dt) {
    for (Track& t : tracks_) {
        if (t.entries.empty()) continue;
        float step = dt * timeScale * t.entries.front()->timeScale;
        while (step > 0.f && !t.entries.empty()) {
            TrackEntry& playing = *t.entries.front();
            playing.trackTime += step;
            step = 0.f;
            if (t.entries.size() < 2) break;
            const float duration = animation(playing.animationName).duration;
            const TrackEntry& next = *t.entries[1];
            const float endsAt = duration + next.delay;
            if (playing.trackTime < endsAt) break;
            const float over = playing.trackTime - endsAt;
            t.entries.erase(t.entries.begin());
            step = over;
        }
    }
}

} // namespace Keldo::Engine
