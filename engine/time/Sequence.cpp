#include "engine/time/Sequence.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace Keldo::Engine {

namespace {
// Sizes up to 4 KiB in steps of 64 bytes, a few dozen frames kept of each. Under AddressSanitizer
// a kept frame is poisoned, so a frame used after its end is still caught.
#if defined(__SANITIZE_ADDRESS__)
void poison(void* at, std::size_t size) { __asan_poison_memory_region(at, size); }
void unpoison(void* at, std::size_t size) { __asan_unpoison_memory_region(at, size); }
#else
void poison(void*, std::size_t) {}
void unpoison(void*, std::size_t) {}
#endif
constexpr std::size_t kFrameStep = 64, kFrameSizes = 64, kFramesKept = 64;
struct FreeFrame {
    FreeFrame* next;
};
// Sequences run on the main thread only. Trivially destructible, so a frame freed during the
// program's teardown finds it still usable; what it holds then is left to the process's end.
struct FramePool {
    FreeFrame* free[kFrameSizes];
    std::size_t count[kFrameSizes];
};
FramePool framePool{};

std::size_t frameClass(std::size_t size) { return (size + kFrameStep - 1) / kFrameStep; }
} // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
    const std::size_t c = frameClass(size);
    if (c == 0 || c > kFrameSizes) return ::operator new(size);
    FramePool& pool = framePool;
    if (FreeFrame* f = pool.free[c - 1]) {
        pool.free[c - 1] = f->next;
        --pool.count[c - 1];
        unpoison(f, c * kFrameStep);
        return f;
    }
    return ::operator new(c * kFrameStep);
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = frameClass(size);
    if (c == 0 || c > kFrameSizes || framePool.count[c - 1] >= kFramesKept) {
        ::operator delete(frame);
        return;
    }
    FramePool& pool = framePool;
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = pool.free[c - 1];
    pool.free[c - 1] = f;
    ++pool.count[c - 1];
    poison(f + 1, c * kFrameStep - sizeof(FreeFrame)); // the link stays readable for leak checks
}

namespace {
SequenceRunner* gRunner = nullptr;
constexpr size_t kSpareEntries = 512, kSpareHostNodes = 64;
} // namespace

// A nested sequence hands control back to the one that awaited it by returning its handle
// (symmetric transfer): the outer resumes in this same resume() call, without a frame of
// delay and without growing the stack however deep the nesting. The runner's entry is pointed
// back at the outer first, because the entry resumes whatever `current` is on later frames and
// the finished inner frame must never be resumed again. A top-level sequence has no
// continuation and stops at its final suspend, so the runner sees done() and drops it.
std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.entry) p.entry->current = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

// The inner sequence starts at once, inside the outer's resume, and inherits its entry, so its
// waits park the one runner entry; the outer is only its continuation until it finishes.
std::coroutine_handle<> Sequence::await_suspend(std::coroutine_handle<promise_type> outer) {
    promise_type& child = handle_.promise();
    child.entry = outer.promise().entry;
    child.continuation = outer;
    if (child.entry) child.entry->current = handle_;
    return handle_;
}

void Sequence::await_resume() {
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Sequence::promise_type> h) {
    SequenceEntry* entry = h.promise().entry;
    KELDO_ASSERT(entry != nullptr, "a sequence must be started with startSequence before it waits");
    entry->current = h;
    entry->wait = std::move(condition);
    entry->waitFrame = Time::frameIndex();
}

WaitAwaiter nextFrame() { return WaitAwaiter{}; }

WaitAwaiter waitSeconds(double seconds, const Clock& clock) {
    const Clock* c = &clock;
    double target = c->now() + seconds;
    // Frame times are summed in double from float steps; a tolerance keeps a wait of exactly
    // N frames' worth of time from slipping one frame on rounding.
    return WaitAwaiter{{WaitCondition::Phase::Frame, {}, c, target - 1e-6}};
}

WaitAwaiter waitSecondsRealtime(double seconds) { return waitSeconds(seconds, Time::unscaled()); }

WaitAwaiter waitUntil(std::function<bool()> predicate) {
    return WaitAwaiter{{WaitCondition::Phase::Frame, std::move(predicate)}};
}

WaitAwaiter waitWhile(std::function<bool()> predicate) {
    if (!predicate) return nextFrame(); // as a wrapped empty one, which threw, would not wait at all
    WaitAwaiter w{{WaitCondition::Phase::Frame, std::move(predicate)}};
    w.condition.whileTrue = true;
    return w;
}

WaitAwaiter endOfFrame() { return WaitAwaiter{{WaitCondition::Phase::EndOfFrame, {}}}; }

WaitAwaiter waitFrames(int frames) {
    int64_t target = Time::frameIndex() + std::max(frames, 1);
    return WaitAwaiter{{WaitCondition::Phase::Frame, [target] { return Time::frameIndex() >= target; }}};
}

SequenceRunner::SequenceRunner() {
    gRunner = this;
    // The keeping lists have their room from the start: keeping the first ended sequence
    // allocates nothing in a frame.
    spareEntries_.reserve(kSpareEntries);
    spareHostNodes_.reserve(kSpareHostNodes);
    stopping_.reserve(64);
}

SequenceRunner::~SequenceRunner() {
    clear();
    if (gRunner == this) gRunner = nullptr;
}

SequenceRunner& SequenceRunner::instance() {
    KELDO_ASSERT(gRunner != nullptr, "no engine is running");
    return *gRunner;
}

std::unique_ptr<SequenceEntry> SequenceRunner::makeEntry() {
    if (spareEntries_.empty()) return std::make_unique<SequenceEntry>();
    std::unique_ptr<SequenceEntry> entry = std::move(spareEntries_.back());
    spareEntries_.pop_back();
    return entry;
}

SequenceId SequenceRunner::start(Component* host, Sequence sequence, SourceLocation where) {
    if (!sequence.valid()) return 0;
    auto entry = makeEntry();
    entry->id = nextId_++;
    entry->host = host;
    entry->root = sequence.release();
    entry->current = entry->root;
    entry->root.promise().entry = entry.get();
    entry->origin = where; // formatted only if it is ever logged
    SequenceEntry* raw = entry.get();
    SequenceId id = raw->id;
    auto at = byHost_.find(host);
    if (at == byHost_.end()) {
        if (spareHostNodes_.empty()) {
            at = byHost_.emplace(host, nullptr).first;
        } else {
            HostIndex::node_type node = std::move(spareHostNodes_.back());
            spareHostNodes_.pop_back();
            node.key() = host;
            node.mapped() = nullptr;
            at = byHost_.insert(std::move(node)).position;
        }
    }
    SequenceEntry*& head = at->second;
    raw->hostNext = head;
    if (head) head->hostPrev = raw;
    head = raw;
    entries_.push_back(std::move(entry));
    resume(*raw);
    return id;
}

void SequenceRunner::resume(SequenceEntry& entry) {
    ++changes_;
    ++depth_;
    entry.running = true;
    entry.current.resume();
    entry.running = false;
    if (entry.root.done()) {
        if (auto ex = entry.root.promise().exception) {
            try {
                std::rethrow_exception(ex);
            } catch (const std::exception& e) {
                Log::error(str("sequence started at ", entry.origin.file_name(), ":", entry.origin.line(), " ended by an exception: ", e.what()));
            } catch (...) {
                Log::error(str("sequence started at ", entry.origin.file_name(), ":", entry.origin.line(), " ended by an unknown exception"));
            }
        }
        entry.finished = true;
    }
    if (entry.finished || entry.cancelled) destroyEntry(entry);
    --depth_;
    if (depth_ == 0) compact();
}

void SequenceRunner::unlinkHost(SequenceEntry& entry) {
    if (entry.hostPrev) {
        entry.hostPrev->hostNext = entry.hostNext;
    } else if (auto it = byHost_.find(entry.host); it != byHost_.end() && it->second == &entry) {
        if (entry.hostNext) it->second = entry.hostNext;
        else if (spareHostNodes_.size() < kSpareHostNodes) spareHostNodes_.push_back(byHost_.extract(it));
        else byHost_.erase(it);
    }
    if (entry.hostNext) entry.hostNext->hostPrev = entry.hostPrev;
    entry.hostPrev = entry.hostNext = nullptr;
}

void SequenceRunner::destroyEntry(SequenceEntry& entry) {
    ++changes_;
    if (!entry.finished || entry.root) {
        unlinkHost(entry);
        ++finishedCount_;
    }
    entry.finished = true;
    if (entry.root) {
        auto root = entry.root;
        entry.root = {};
        entry.current = {};
        root.destroy();
    }
}

SequenceEntry* SequenceRunner::find(SequenceId id) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id, [](const auto& e, SequenceId v) { return e->id < v; });
    return it != entries_.end() && (*it)->id == id ? it->get() : nullptr;
}

void SequenceRunner::stop(SequenceId id) {
    SequenceEntry* e = find(id);
    if (!e || e->finished) return;
    if (e->running) e->cancelled = true;
    else destroyEntry(*e);
    if (depth_ == 0) compact();
}

void SequenceRunner::stopAll(Component* host) {
    auto it = byHost_.find(host);
    if (it == byHost_.end()) return;
    ++depth_;
    // Destructors of a sequence's locals may stop or start other sequences: the ids are read
    // first, and a nested call keeps its own above these.
    const size_t base = stopping_.size();
    for (SequenceEntry* e = it->second; e; e = e->hostNext) stopping_.push_back(e->id);
    const size_t end = stopping_.size();
    for (size_t i = base; i < end; ++i) {
        SequenceEntry* e = find(stopping_[i]);
        if (!e || e->finished) continue;
        if (e->running) e->cancelled = true;
        else destroyEntry(*e);
    }
    stopping_.resize(base);
    --depth_;
    if (depth_ == 0) compact();
}

bool SequenceRunner::isRunning(SequenceId id) const {
    SequenceEntry* e = find(id);
    return e && !e->finished && !e->cancelled;
}

size_t SequenceRunner::count() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished && !e->cancelled; });
}

size_t SequenceRunner::countFor(const Component* host) const {
    size_t n = 0;
    if (auto it = byHost_.find(host); it != byHost_.end())
        for (SequenceEntry* e = it->second; e; e = e->hostNext) n += !e->finished && !e->cancelled;
    return n;
}

void SequenceRunner::resumePhase(WaitCondition::Phase phase) {
    QuietPhase& quiet = quiet_[phase == WaitCondition::Phase::Frame ? 0 : 1];
    if (quiet.valid && quiet.changes == changes_ && depth_ == 0) {
        bool due = false;
        for (const auto& [clock, until] : quiet.earliest)
            if (clock->now() >= until) {
                due = true;
                break;
            }
        if (!due) return;
    }
    ++depth_;
    const int64_t frame = Time::frameIndex();
    // The engine's own clocks move only between frames: each is read once for the pass, the
    // others (the game's) at each wait, as before.
    const Clock* const scaled = &Time::scaled();
    const Clock* const unscaled = &Time::unscaled();
    const double scaledNow = Time::time(), unscaledNow = Time::unscaledTime();
    auto nowOf = [&](const Clock* clock) {
        return clock == scaled ? scaledNow : clock == unscaled ? unscaledNow : clock->now();
    };
    const size_t n = entries_.size();
    const uint64_t before = changes_;
    bool allTimed = true;
    quiet.earliest.clear();
    for (size_t i = 0; i < n; ++i) {
        SequenceEntry* e = entries_[i].get();
        if (e->finished || e->cancelled || e->running) continue;
        if (e->wait.phase != phase) continue;
        if (allTimed) {
            if (e->wait.clock && !e->wait.ready) {
                auto at = std::find_if(quiet.earliest.begin(), quiet.earliest.end(),
                                       [e](const auto& c) { return c.first == e->wait.clock; });
                if (at == quiet.earliest.end()) quiet.earliest.emplace_back(e->wait.clock, e->wait.until);
                else at->second = std::min(at->second, e->wait.until);
            } else {
                allTimed = false;
            }
        }
        if (e->waitFrame >= frame) continue;
        if (e->wait.clock && nowOf(e->wait.clock) < e->wait.until) continue;
        if (e->wait.ready && e->wait.ready() == e->wait.whileTrue) continue;
        if (e->finished || e->cancelled) continue; // the predicate may have stopped it
        resume(*e);
    }
    quiet.valid = allTimed && changes_ == before;
    quiet.changes = changes_;
    --depth_;
    if (depth_ == 0) compact(true);
}

void SequenceRunner::resumeFramePhase() { resumePhase(WaitCondition::Phase::Frame); }
void SequenceRunner::resumeEndOfFramePhase() { resumePhase(WaitCondition::Phase::EndOfFrame); }

void SequenceRunner::compact(bool force) {
    if (finishedCount_ == 0 || (!force && finishedCount_ * 2 < entries_.size())) return;
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        std::unique_ptr<SequenceEntry>& entry = entries_[i];
        if (!entry->finished) {
            if (kept != i) entries_[kept] = std::move(entry);
            ++kept;
        } else if (spareEntries_.size() < kSpareEntries) {
            *entry = SequenceEntry{}; // what its last wait held goes now
            spareEntries_.push_back(std::move(entry));
        } else {
            entry.reset();
        }
    }
    entries_.resize(kept);
    finishedCount_ = 0;
}

void SequenceRunner::clear() {
    ++depth_;
    for (size_t i = 0; i < entries_.size(); ++i) destroyEntry(*entries_[i]);
    --depth_;
    entries_.clear();
    byHost_.clear();
    finishedCount_ = 0;
}

} // namespace Keldo::Engine
