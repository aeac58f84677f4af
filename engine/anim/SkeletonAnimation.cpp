/*
 * Plays named animations on numbered tracks and draws the pose of track 0. setAnimation and
 * queueAnimation change a track's entries at once; update then moves each front entry on through
 * advance, which fires events and completions, and hands leftover time to the next entry. Notices
 * pass through pending_ and drain, so one raised inside a listener waits its turn. Entries that
 * leave a track rest in retired_ until the next update, because listeners and pending notices
 * still hold their addresses. For drawing, the entry's track time becomes a phase, and FigurePose
 * turns name and phase into a pose.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/SpriteTable.h"
#include "engine/scene/Transform.h"

namespace Keldo::Engine {

namespace {
constexpr const char* kHitBurst = "burst";
// Stable, so events with the same time keep the order they were added in; advance fires them in
// list order.
void sortEvents(SkeletonAnimationData& a) {
    std::stable_sort(a.events.begin(), a.events.end(),
                     [](const SkeletonEventData& x, const SkeletonEventData& y) { return x.time < y.time; });
}
} // namespace

// A clone takes the setup only. It can share the skeleton data because data_ is replaced and never
// edited; it starts with no tracks, listeners or timeSource.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : RenderComponent(other), defaultMix(other.defaultMix), timeScale(other.timeScale), picture(other.picture),
      drawnOnCanvas(other.drawnOnCanvas), data_(other.data_), mixes_(other.mixes_) {}

// forName finishes before anything is replaced, so when it raises, the present animations stay.
void SkeletonAnimation::setSkeleton(const std::string& skeletonName) { setSkeletonData(SkeletonData::forName(skeletonName)); }

// One empty set for new skeletons, so data_ is never null and lookups need no check for it.
const std::shared_ptr<const SkeletonData>& SkeletonAnimation::noData() {
    static const std::shared_ptr<const SkeletonData> none = std::make_shared<const SkeletonData>();
    return none;
}

// Events are sorted here because the data is const once stored. Tracks go on playing by name, so
// the new data must still hold what they play: animation() raises for a name it lacks.
void SkeletonAnimation::setSkeletonData(SkeletonData data) {
    for (auto& a : data.animations) sortEvents(a);
    data_ = std::make_shared<const SkeletonData>(std::move(data));
}

void SkeletonAnimation::addAnimation(const std::string& name, float duration) {
    auto changed = std::make_shared<SkeletonData>(*data_);
    bool known = false;
    for (auto& a : changed->animations)
        if (a.name == name) {
            // The events stay. Shortening an animation to 0.2 s when it has an event at 0.3 s
            // makes that an end event, fired just before the completion.
            a.duration = duration;
            known = true;
            break;
        }
    if (!known) changed->animations.push_back({name, duration, false, {}});
    data_ = std::move(changed);
}

void SkeletonAnimation::addEvent(const std::string& animationName, const std::string& eventName, float time) {
    // Called for its exception alone: an unknown name raises before anything is copied.
    animation(animationName);
    auto changed = std::make_shared<SkeletonData>(*data_);
    for (auto& a : changed->animations)
        if (a.name == animationName) {
            a.events.push_back({eventName, time});
            sortEvents(a);
        }
    data_ = std::move(changed);
}

bool SkeletonAnimation::hasAnimation(const std::string& name) const { return data_->find(name) != nullptr; }

float SkeletonAnimation::animationDuration(const std::string& name) const { return animation(name).duration; }

const SkeletonAnimationData& SkeletonAnimation::animation(const std::string& name) const {
    // found_ points into *foundIn_, so it counts only while data_ is that same object; once data_
    // is replaced, the name is looked up afresh.
    if (found_ && foundIn_ == data_ && found_->name == name) return *found_;
    if (const auto* a = data_->find(name)) {
        foundIn_ = data_;
        found_ = a;
        return *a;
    }
    const std::string skeleton = data_->name.empty() ? this->name() : data_->name;
    throw std::invalid_argument("skeleton '" + skeleton + "' has no animation '" + name + "'");
}

SkeletonAnimation::Track& SkeletonAnimation::track(int index) {
    if (index < 0) throw std::invalid_argument("negative animation track");
    // Asking for track 3 of an empty skeleton makes four tracks. Growing may move the Track
    // objects, so no Track reference may be used after a listener has run; TrackEntry addresses
    // stay put.
    if (size_t(index) >= tracks_.size()) tracks_.resize(size_t(index) + 1);
    return tracks_[size_t(index)];
}

std::unique_ptr<TrackEntry> SkeletonAnimation::makeEntry(int trackIndex, const std::string& name, bool loop, float delay,
                                                         const TrackEntry* previous) {
    std::unique_ptr<TrackEntry> e;
    if (spareEntries_.empty()) e = std::make_unique<TrackEntry>();
    else {
        // update wiped the spare, so its callbacks, timeScale and trackTime are back at their
        // defaults and need no reset here.
        e = std::move(spareEntries_.back());
        spareEntries_.pop_back();
    }
    e->animationName = name;
    e->loop = loop;
    e->delay = delay;
    e->trackIndex = trackIndex;
    // Looked up once: a later setMix does not alter entries already made.
    e->mixDuration = previous ? mix(previous->animationName, name) : 0.f;
    return e;
}

// Gives the track time at which the present run ends. A 2 s loop at track time 3 ends at 2 * (1 +
// floor(1.5)) = 4. Without looping it is the duration, even if that has passed.
float SkeletonAnimation::endOf(const TrackEntry& entry) const {
    const float d = animation(entry.animationName).duration;
    if (!entry.loop || d <= 0.f) return d;
    return d * (1.f + std::floor(entry.trackTime / d));
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    // Checked first, so an unknown name raises with the track untouched.
    animation(name);
    Track& t = track(trackIndex);
    std::vector<Queued> old = std::move(t.entries);
    // The track keeps the room of a spare list; the old list's room becomes the next spare.
    t.entries = std::move(spareList_);
    t.entries.clear();
    // The new entry is in place before the old ones retire, so a listener told of the interrupt
    // already finds it through current(). The mix is taken from the entry that was playing, not
    // the last one queued.
    t.entries.push_back({makeEntry(trackIndex, name, loop, 0.f, old.empty() ? nullptr : old.front().entry.get())});
    TrackEntry* entry = t.entries.back().entry.get();
    for (size_t i = 0; i < old.size(); ++i) retire(std::move(old[i]), i == 0);
    old.clear();
    spareList_ = std::move(old);
    return entry;
}

TrackEntry* SkeletonAnimation::queueAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    animation(name);
    Track& t = track(trackIndex);
    const TrackEntry* previous = t.entries.empty() ? nullptr : t.entries.back().entry.get();
    Queued q{makeEntry(trackIndex, name, loop, delay, previous)};
    // Measured in the previous entry's track time. Behind a 0.5 s loop at track time 1.25, a delay
    // of 0.25 gives 1.5 + 0.25 = 1.75. On an empty track the delay does not postpone the start.
    if (previous) q.switchAt = endOf(*previous) + delay;
    t.entries.push_back(std::move(q));
    return t.entries.back().entry.get();
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    if (trackIndex < 0 || size_t(trackIndex) >= tracks_.size()) return;
    // Taken out first, so an end listener finds the track empty and whatever it plays there is not
    // cleared by this call.
    std::vector<Queued> old = std::move(tracks_[size_t(trackIndex)].entries);
    tracks_[size_t(trackIndex)].entries.clear();
    for (Queued& q : old) retire(std::move(q), false);
}

TrackEntry* SkeletonAnimation::current(int trackIndex) const {
    if (trackIndex < 0 || size_t(trackIndex) >= tracks_.size() || tracks_[size_t(trackIndex)].entries.empty())
        return nullptr;
    return tracks_[size_t(trackIndex)].entries.front().entry.get();
}

std::vector<const TrackEntry*> SkeletonAnimation::queued(int trackIndex) const {
    std::vector<const TrackEntry*> out;
    if (trackIndex < 0 || size_t(trackIndex) >= tracks_.size()) return out;
    const auto& entries = tracks_[size_t(trackIndex)].entries;
    for (size_t i = 1; i < entries.size(); ++i) out.push_back(entries[i].entry.get());
    return out;
}

void SkeletonAnimation::setMix(const std::string& from, const std::string& to, float duration) {
    for (auto& [f, t, d] : mixes_)
        if (f == from && t == to) {
            d = duration;
            return;
        }
    mixes_.emplace_back(from, to, duration);
}

float SkeletonAnimation::mix(const std::string& from, const std::string& to) const {
    for (const auto& [f, t, d] : mixes_)
        if (f == from && t == to) return d;
    return defaultMix;
}

void SkeletonAnimation::fire(Kind kind, TrackEntry& entry) {
    pending_.push_back({kind, &entry, {}});
    drain();
}

void SkeletonAnimation::fireEvent(TrackEntry& entry, const std::string& eventName) {
    pending_.push_back({Kind::Event, &entry, eventName});
    drain();
}

// Delivers in the order raised. A nested call returns at once and leaves its notice to the outer
// loop: when a complete listener calls setAnimation, the interrupt and end follow only after the
// skeleton's own complete listener has run.
void SkeletonAnimation::drain() {
    if (draining_) return;
    draining_ = true;
    struct Reset {
        SkeletonAnimation& s;
        // Runs on an exception too, since draining_ left set would hold back every later notice.
        // Those still waiting are dropped.
        ~Reset() {
            s.pending_.clear();
            s.draining_ = false;
        }
    } reset{*this};
    // By index and by copy, because a listener can grow pending_ and so move its elements.
    for (size_t i = 0; i < pending_.size(); ++i) deliver(Pending(pending_[i]));
}

void SkeletonAnimation::deliver(const Pending& p) {
    TrackEntry& e = *p.entry;
    // Copies: a listener may reassign the very listener that is running.
    if (p.kind == Kind::Event) {
        if (auto own = e.onEvent) own(e, p.eventName);
        if (auto all = onEvent) all(e, p.eventName);
        return;
    }
    auto pick = [&](TrackEntryCallback& start, TrackEntryCallback& interrupt, TrackEntryCallback& end,
                    TrackEntryCallback& complete) -> TrackEntryCallback {
        switch (p.kind) {
        case Kind::Start: return start;
        case Kind::Interrupt: return interrupt;
        case Kind::End: return end;
        case Kind::Complete: return complete;
        case Kind::Event: break;
        }
        return {};
    };
    if (auto own = pick(e.onStart, e.onInterrupt, e.onEnd, e.onComplete)) own(e);
    if (auto all = pick(onStart, onInterrupt, onEnd, onComplete)) all(e);
}

// The entry moves into retired_ before any notice, as Pending holds its bare address. One replaced
// before its first update never started, so it gets an end but no interrupt.
void SkeletonAnimation::retire(Queued&& q, bool interrupted) {
    TrackEntry& entry = *q.entry;
    retired_.push_back(std::move(q.entry));
    if (interrupted && q.started) fire(Kind::Interrupt, entry);
    fire(Kind::End, entry);
}

bool SkeletonAnimation::stillFront(int trackIndex, const TrackEntry* entry) const { return current(trackIndex) == entry; }

bool SkeletonAnimation::advance(int trackIndex, TrackEntry& entry, float t0, float t1) {
    if (t1 <= t0) return true;
    // Held: a callback may change the skeleton's animations.
    const std::shared_ptr<const SkeletonData> held = data_;
    const SkeletonAnimationData& anim = animation(entry.animationName);
    const float d = anim.duration;
    // Fires one run's events in [from, to), shifted by base, or with atEnd those at or past the
    // duration. The half-open span makes an event on a frame boundary fire once: with steps 0 to
    // 0.5 and 0.5 to 1, an event at 0.5 belongs to the second. Stops as soon as a listener takes
    // the entry off the front.
    auto eventsIn = [&](float base, float from, float to, bool atEnd) {
        for (const auto& ev : anim.events) {
            const bool isEnd = ev.time >= d;
            if (isEnd != atEnd) continue;
            const float at = base + ev.time;
            if (!atEnd && (at < from || at >= to)) continue;
            fireEvent(entry, ev.name);
            if (!stillFront(trackIndex, &entry)) return false;
        }
        return true;
    };
    auto complete = [&](float base) {
        if (!eventsIn(base, 0, 0, true)) return false;
        fire(Kind::Complete, entry);
        return stillFront(trackIndex, &entry);
    };
    if (d <= 0.f) {
        if (!entry.loop && t0 > 0.f) return true;
        return complete(0.f);
    }
    if (!entry.loop) {
        if (!eventsIn(0.f, t0, std::min(t1, d), false)) return false;
        // trackTime keeps growing after the end; t0 < d picks out the one step that reaches it.
        if (t0 < d && d <= t1) return complete(0.f);
        return true;
    }
    // One turn per loop touched. With d = 1, t0 = 0.8 and t1 = 2.3 it plays [0.8, 1), completes,
    // plays [1, 2), completes, then plays [2, 2.3). If t1 is exactly a loop end, events at time 0
    // of the next loop wait for the next step.
    for (float k = std::floor(t0 / d);; k += 1.f) {
        const float base = k * d, end = (k + 1.f) * d;
        if (base >= t1) break;
        if (!eventsIn(base, std::max(t0, base), std::min(t1, end), false)) return false;
        // end > t0 keeps a loop end already passed from completing again should rounding make k
        // one too low.
        if (end > t0 && end <= t1 && !complete(base)) return false;
    }
    return true;
}

void SkeletonAnimation::update(float frameDt) {
    // Retired entries are wiped (their callbacks and what those hold let go now, as before)
    // and kept for the next plays.
    for (auto& e : retired_) {
        if (spareEntries_.size() >= kSpareEntries) break;
        *e = TrackEntry{};
        spareEntries_.push_back(std::move(e));
    }
    retired_.clear();
    const float dt = timeSource ? timeSource(frameDt) : frameDt;
    // The size is read again and tracks_ indexed afresh at each use, since a listener may add
    // tracks; one added here is still visited in this update.
    for (size_t i = 0; i < tracks_.size(); ++i) {
        const int index = int(i);
        float real = dt;
        // Each pass plays one entry; the bound only guards against callbacks that queue forever.
        for (int pass = 0; pass < 64; ++pass) {
            if (tracks_[i].entries.empty()) break;
            Queued& front = tracks_[i].entries.front();
            TrackEntry* entry = front.entry.get();
            if (!front.started) {
                // Set before the notice, so an entry replaced by a start listener still gets its
                // interrupt. `front` must not be used after fire, which may move the list.
                front.started = true;
                fire(Kind::Start, *entry);
                if (!stillFront(index, entry)) continue;
            }
            const float scale = timeScale * entry->timeScale;
            // Start has been sent by now, so a frozen skeleton announces its entry but plays no
            // events.
            if (real <= 0.f || scale <= 0.f) break;
            const float t0 = entry->trackTime, t1 = t0 + real * scale;
            const bool hasNext = tracks_[i].entries.size() > 1;
            const float switchAt = hasNext ? tracks_[i].entries[1].switchAt : std::numeric_limits<float>::infinity();
            const float reach = std::min(t1, switchAt);
            // Stored before advance, so a listener that queues behind this entry measures from the
            // new time. If the takeover lies before t0, max keeps the time from running backwards.
            entry->trackTime = std::max(t0, reach);
            if (!advance(index, *entry, t0, reach)) break;
            // Asked again because a listener may just have queued something: an entry queued
            // without delay when a non-looping one completes takes over in this same frame.
            if (!stillFront(index, entry) || tracks_[i].entries.size() < 2 || t1 < tracks_[i].entries[1].switchAt)
                break;
            // Leftover track time goes back to frame seconds, as the next entry has its own scale.
            // With scale 2, t0 = 0.5, t1 = 1 and a takeover at 0.75, 0.125 s remain.
            real = (t1 - std::max(t0, tracks_[i].entries[1].switchAt)) / scale;
            Queued done = std::move(tracks_[i].entries.front());
            tracks_[i].entries.erase(tracks_[i].entries.begin());
            retire(std::move(done), false);
        }
    }
}

void SkeletonAnimation::render(DrawList& out, const Camera* camera) {
    if (!camera || drawnOnCanvas) return;
    const Vec3 s = transform()->lossyScale();
    const float unit = camera->pixelsPerUnit() * std::abs(s.y) * 0.4f; // a figure two units tall
    if (unit <= 0.f) return;
    drawFigure(out, camera->worldToScreen(transform()->position()), unit * 4.8f, s.x < 0 ? -1.f : 1.f);
}

void SkeletonAnimation::drawFigure(DrawList& out, Vec2 feet, float side, float facing, float alpha) {
    if (side <= 0.f) return;
    const TrackEntry* entry = current(0);
    float phase = 0.f;
    if (entry) {
        const float d = animation(entry->animationName).duration;
        // A 0.5 s loop at track time 1.25 is at phase 0.5. A finished non-looping entry stays at
        // phase 1, so a death remains lying down.
        if (d > 0.f) phase = entry->loop ? std::fmod(entry->trackTime, d) / d : std::min(entry->trackTime / d, 1.f);
    }
    if (entry && (!posed_ || entry->animationName != posedAnimation_)) {
        posedAnimation_ = entry->animationName;
        posedFamily_ = FigurePose::familyOf(posedAnimation_);
        posed_ = true;
    }
    const FigurePose pose = entry ? FigurePose::of(posedFamily_, phase) : FigurePose{};
    if (!picture.empty()) {
        drawPicture(out, feet, side, facing, pose, alpha);
        return;
    }
    const float unit = side / 4.8f;
    const Color ink = tinted(Color{0.95f, 0.95f, 0.95f, 1.f}).withAlpha(tinted(Color::white()).a * pose.alpha * alpha);
    const float legSwing = pose.stride * 0.6f, armAngle = -0.5f + pose.reach * 2.f;
    const float lean = -pose.tilt * Mathf::Deg2Rad;
    // Takes figure units, 4.8 to the figure's height, with the feet at (0, 0) and x forward. The
    // point turns about the feet and is then mirrored by facing: a tilt of 90 takes the neck from
    // (0, 3.6) to (3.6, 0).
    auto at = [&](float x, float y) {
        const float c = std::cos(lean), sn = std::sin(lean);
        return feet + Vec2{facing * (pose.forward * 4.8f + x * c - y * sn), pose.lift * 4.8f + x * sn + y * c} * unit;
    };
    const Vec2 hip = at(0, 2), neck = at(0, 3.6f);
    out.line(hip, at(std::sin(legSwing) * 1.f, 0), ink, 3);
    out.line(hip, at(-std::sin(legSwing) * 1.f, 0), ink, 3);
    out.line(hip, neck, ink, 3);
    out.line(neck, at(std::cos(armAngle) * 1.4f, 3.6f + std::sin(armAngle) * 1.4f), ink, 3);
    out.line(neck, at(-0.8f, 2.6f), ink, 3);
    const Vec2 head = at(0, 4.3f);
    out.frameRect({head.x - 0.6f * unit, head.y - 0.6f * unit, 1.2f * unit, 1.2f * unit}, ink, 3);
}

void SkeletonAnimation::drawPicture(DrawList& out, Vec2 feet, float side, float facing, const FigurePose& pose, float alpha) {
    const SpritePicture* look = pictureLookup_.find(picture);
    const bool facesLeft = look && look->facesLeft;
    // Turned about the feet, so a lunge leans and a death falls over backwards.
    const float angle = -facing * pose.tilt * Mathf::Deg2Rad;
    const float height = side * pose.stretch;
    // Leads from the feet to the picture's middle. Using the stretched height keeps the feet
    // planted while the figure grows. Facing right with tilt 90 and height 100, it is (50, 0).
    const Vec2 up{-std::sin(angle) * height / 2.f, std::cos(angle) * height / 2.f};
    const Vec2 centre = feet + Vec2{facing * pose.forward * side, pose.lift * side} + up;
    Color tint = tinted(Color::white());
    tint = Color{tint.r, tint.g * (1.f - 0.6f * pose.flash), tint.b * (1.f - 0.6f * pose.flash), tint.a * pose.alpha * alpha};
    DrawCommand& d = out.emplace(DrawCommand::Kind::Sprite, {centre.x - side / 2.f, centre.y - height / 2.f, side, height}, tint);
    d.text.assign(picture);
    d.rotation = angle * Mathf::Rad2Deg;
    // A picture that faces left is flipped to look right and left as it is to look left; the
    // others the reverse.
    d.flipX = (facing < 0) != facesLeft;
    if (pose.flash > 0.05f) {
        // The struck figure's picture keeps its colours; the blow shows as a burst over it.
        const float burst = side * (0.35f + 0.25f * pose.flash);
        DrawCommand& hit = out.emplace(DrawCommand::Kind::Sprite, {centre.x - burst / 2.f, centre.y - burst / 2.f, burst, burst},
                                       Color{1, 1, 1, pose.flash * tint.a});
        hit.text.assign(kHitBurst);
    }
}

FigurePose FigurePose::of(const std::string& animation, float phase) { return of(familyOf(animation), phase); }

FigurePose::Family FigurePose::familyOf(const std::string& animation) {
    // The first match wins and case counts, so the order of the tests matters: "cast_attack" is
    // Skill, and "attack_hit" is Attack.
    const auto has = [&](const char* word) { return animation.find(word) != std::string::npos; };
    if (has("run") || has("walk") || has("move")) return Family::Run;
    if (has("skill") || has("cast")) return Family::Skill;
    if (has("attack")) return Family::Attack;
    if (has("hit") || has("hurt") || has("knock")) return Family::Hit;
    if (has("die") || has("death") || has("dead")) return Family::Die;
    if (has("win") || has("victory") || has("jump")) return Family::Win;
    if (has("stun")) return Family::Stun;
    return Family::Idle;
}

FigurePose FigurePose::of(Family family, float phase) {
    constexpr float tau = 6.2831853f, pi = 3.1415927f;
    // swing is a full wave, 0 at both ends, so loops join without a jump. once rises to 1 at phase
    // 0.5 and falls back, so a lunge ends where it began.
    const float swing = std::sin(phase * tau), once = std::sin(phase * pi);
    FigurePose p;
    switch (family) {
    case Family::Run:
        p.lift = 0.05f * std::abs(swing);
        p.tilt = 6.f * swing;
        p.stride = swing;
        break;
    case Family::Attack:
    case Family::Skill:
        p.forward = 0.28f * once;
        p.tilt = 14.f * once;
        p.reach = once;
        if (family == Family::Skill) p.stretch = 1.f + 0.12f * once;
        break;
    case Family::Hit:
        p.forward = -0.1f * once;
        p.tilt = -8.f * once;
        p.flash = once;
        break;
    case Family::Die:
        // The fall is complete at phase 1 / 1.4, about 0.71, and then held; phase 0.5 gives -63
        // degrees.
        p.tilt = -90.f * std::min(1.f, phase * 1.4f);
        p.alpha = 1.f - 0.55f * phase;
        p.flash = 0.5f * (1.f - phase);
        break;
    case Family::Win:
        p.lift = 0.16f * std::abs(swing);
        break;
    case Family::Stun:
        p.tilt = 7.f * swing;
        break;
    case Family::Idle:
        p.lift = 0.025f * (1.f - std::cos(phase * tau));
        p.stretch = 1.f + 0.02f * swing;
        break;
    }
    return p;
}

} // namespace Keldo::Engine
