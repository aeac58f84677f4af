#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/SourceLocation.h"
#include "engine/time/Time.h"

namespace Keldo::Engine {

class Component;
class SequenceRunner;
struct SequenceEntry;

// A timed sequence: a coroutine that runs on a host component and waits between steps.
//
//   Sequence blink(Ref<Image> image) { while (true) { ...; co_await waitSeconds(0.5f); } }
//   startSequence(blink(image));
//
// It runs at once, inside startSequence, up to its first wait. The engine resumes waiting
// sequences once per frame, after update, in the order they were started; end-of-frame waits
// resume after rendering. Disabling or destroying the host ends the sequence: its locals are
// destroyed and nothing after the current wait runs. An exception ends that sequence only and
// is logged with the place where it was started.
//
// g++ 12 rules: name a lambda before co_awaiting anything built from it; never write a
// capturing lambda coroutine; take sequence parameters by value.
class Sequence {
public:
    struct promise_type {
        SequenceEntry* entry = nullptr;
        std::coroutine_handle<promise_type> continuation;
        std::exception_ptr exception;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
        // Frames are reused from those of ended sequences of about the same size, so a
        // sequence started each time round a fighter's loop allocates nothing once warm.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool valid() const { return bool(handle_); }
    Handle release() { Handle h = handle_; handle_ = {}; return h; }

    // Awaiting a sequence from another runs it as a nested step: it starts at once and the
    // outer one continues right after it ends. Its exception is rethrown in the outer one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> outer);
    void await_resume();

private:
    Handle handle_;
};

// What a suspended sequence waits for. `ready` is checked once per frame in the sequence
// phase (or the end-of-frame phase); never on the frame the wait began.
struct WaitCondition {
    enum class Phase { Frame, EndOfFrame };
    Phase phase = Phase::Frame;
    std::function<bool()> ready; // empty = ready at the next check
    // A timed wait: ready once `clock` reads `until` (checked before `ready`, without a call
    // through std::function or an allocation per wait).
    const Clock* clock = nullptr;
    double until = 0;
    // Ready when `ready` returns false (a wait while something holds): the caller's predicate is
    // kept as it is, not wrapped, so copying a wait that holds a small one allocates nothing.
    bool whileTrue = false;
};

// Base of every awaitable wait; stores its condition in the running sequence.
struct WaitAwaiter {
    WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h);
    void await_resume() const noexcept {}
};

WaitAwaiter nextFrame();
// Waits `seconds` of a clock, counted from the moment of the wait. A wait of 0 (or less) still
// lasts until the next frame.
WaitAwaiter waitSeconds(double seconds, const Clock& clock = Time::scaled());
WaitAwaiter waitSecondsRealtime(double seconds);
WaitAwaiter waitUntil(std::function<bool()> predicate);
WaitAwaiter waitWhile(std::function<bool()> predicate);
WaitAwaiter endOfFrame();
WaitAwaiter waitFrames(int frames);

using SequenceId = uint64_t;

struct SequenceEntry {
    SequenceId id = 0;
    Component* host = nullptr;
    std::coroutine_handle<Sequence::promise_type> root;
    std::coroutine_handle<Sequence::promise_type> current;
    WaitCondition wait;
    int64_t waitFrame = -1; // frame on which the current wait began
    bool running = false;
    bool cancelled = false;
    bool finished = false;
    SourceLocation origin;
    // The other live sequences of the same host (the runner's index by host).
    SequenceEntry* hostPrev = nullptr;
    SequenceEntry* hostNext = nullptr;
};

// Owns every running sequence; the engine drives it. One per engine.
class SequenceRunner {
public:
    SequenceRunner();
    ~SequenceRunner();
    static SequenceRunner& instance();

    SequenceId start(Component* host, Sequence sequence, SourceLocation where);
    void stop(SequenceId id);
    void stopAll(Component* host);
    bool isRunning(SequenceId id) const;
    size_t count() const;
    size_t countFor(const Component* host) const;

    void resumeFramePhase();
    void resumeEndOfFramePhase();
    void clear();

private:
    void resume(SequenceEntry& entry);
    void destroyEntry(SequenceEntry& entry);
    void resumePhase(WaitCondition::Phase phase);
    // Drops finished entries: always with `force`, else once they are half of all, so that
    // stopping many sequences one by one stays linear.
    void compact(bool force = false);
    SequenceEntry* find(SequenceId id) const;
    void unlinkHost(SequenceEntry& entry);

    // Takes a kept entry of an ended sequence, else a new one.
    std::unique_ptr<SequenceEntry> makeEntry();

    std::vector<std::unique_ptr<SequenceEntry>> entries_; // in start order, so by id
    using HostIndex = std::unordered_map<const Component*, SequenceEntry*>;
    HostIndex byHost_;
    // Storage of ended sequences kept for the next ones, so that delayed calls and sequences
    // started again and again (a projectile's return to its pool) allocate nothing once warm.
    std::vector<std::unique_ptr<SequenceEntry>> spareEntries_;
    std::vector<HostIndex::node_type> spareHostNodes_;
    std::vector<SequenceId> stopping_; // stopAll's ids, nested calls above their callers'
    size_t finishedCount_ = 0;
    SequenceId nextId_ = 1;
    int depth_ = 0;
    // Counts every resume and every entry ended, so a phase can tell that no wait changed since
    // it last looked at all of them.
    uint64_t changes_ = 0;
    // Left by a phase's pass that resumed nothing, when every wait of the phase was timed: the
    // earliest end on each clock. Until one of them comes or a wait changes, no wait of the
    // phase can be ready and its pass is skipped, so the waits that resume keep their order.
    struct QuietPhase {
        bool valid = false;
        uint64_t changes = 0;
        std::vector<std::pair<const Clock*, double>> earliest;
    };
    QuietPhase quiet_[2];
};

} // namespace Keldo::Engine
