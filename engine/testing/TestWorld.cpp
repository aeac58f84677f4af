/*
 * Runs a whole engine inside a test by swapping the process-wide log sink, device clock, data path
 * and stores for its own, and putting back or closing them when the world ends. Log lines pass
 * through one shared capture, which keeps them and matches errors against the open claims. Input
 * is queued on the frame loop, and game time moves when a test steps that loop. The device clock
 * stands apart and changes only when a test sets or advances it.
 */
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo::Engine::Testing {

struct ErrorClaim {
    std::string fragment;
    int seen = 0;
};

// Shared by the sink, the world and its claims; lines may come from other threads (downloads).
struct ErrorCapture {
    std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::shared_ptr<ErrorClaim>> open;

    // Keeps the line whatever its level, then credits every open claim it matches. The failure is
    // reported after the lock is released, because the mutex is not recursive and a report that
    // logged a line itself would come back here.
    void take(LogLevel level, const std::string& line) {
        bool claimed = false;
        {
            std::lock_guard lock(mutex);
            lines.push_back(line);
            if (level != LogLevel::Error) return;
            for (auto& claim : open)
                if (line.find(claim->fragment) != std::string::npos) {
                    ++claim->seen;
                    claimed = true;
                }
        }
        if (!claimed)
            ADD_FAILURE() << "unclaimed error line: \"" << line << "\"\n"
                          << "  (a test that means to provoke it claims it first: world.expectError(\"...\"))";
    }

    std::shared_ptr<ErrorClaim> claim(std::string fragment) {
        auto c = std::make_shared<ErrorClaim>(ErrorClaim{std::move(fragment)});
        std::lock_guard lock(mutex);
        open.push_back(c);
        return c;
    }

    // Removes the claim and reads its count under one lock, so a line from another thread either
    // counts for it or arrives after it has closed. Claims are compared by pointer: of two with
    // the same fragment, only the one passed in is closed.
    void close(const std::shared_ptr<ErrorClaim>& c, const char* until) {
        int seen = 0;
        {
            std::lock_guard lock(mutex);
            std::erase(open, c);
            seen = c->seen;
        }
        if (seen == 0) ADD_FAILURE() << "expected an error line containing \"" << c->fragment << "\" " << until << "; none came";
    }
};

namespace {
// A function-local static is built on first use, so resets can be added from static initializers
// in other files whatever order those run in.
std::vector<std::function<void()>>& freshStarts() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
} // namespace

void TestWorld::addFreshStart(std::function<void()> reset) { freshStarts().push_back(std::move(reset)); }

TestWorld::TestWorld(uint64_t seed, DateTime deviceTime, std::string profileFolder)
    : deviceTime_(std::make_shared<DateTime>(deviceTime)), log_(std::make_shared<ErrorCapture>()),
      profileStores_(!profileFolder.empty()) {
    auto capture = log_;
    previousSink_ = Log::setSink([capture](LogLevel level, const std::string& line) { capture->take(level, line); });
    Log::resetOnce();
    templatesBefore_ = Templates::snapshot();
    Random::seed(seed);
    auto clock = deviceTime_;
    // The source reads through the shared pointer at each call, so a new device time takes effect
    // at once.
    DeviceClock::setSource([clock] { return *clock; });
    if (profileStores_) {
        previousDataPath_ = Application::persistentDataPath();
        Application::setPersistentDataPath(profileFolder);
        openStores(profileFolder);
    } else {
        PreferenceStore::openInMemory();
        PlainSettings::openInMemory();
    }
    loop_ = std::make_unique<FrameLoop>(makeNullBackend());
    // The destructor does not unregister the scene, so a later world may find it already there.
    if (!SceneManager::hasScene("TestScene")) SceneManager::registerScene("TestScene", [](Scene&) {});
    SceneManager::loadSceneNow("TestScene");
    for (auto& reset : freshStarts()) reset();
}

TestWorld::~TestWorld() {
    // The loop ends while the stores are still open and the sink is still capturing, so teardown
    // can commit pending writes, and errors it logs can still satisfy a claim. Claims are judged
    // last for that reason.
    loop_.reset();
    if (profileStores_) {
        closeStores();
        Application::setPersistentDataPath(previousDataPath_);
    } else {
        PreferenceStore::close();
        PlainSettings::close();
    }
    DeviceClock::setSource({});
    Templates::restore(templatesBefore_);
    Log::setSink(previousSink_);
    for (auto& claim : worldClaims_) log_->close(claim, "before the world ended");
}

void TestWorld::expectError(std::string fragment) { worldClaims_.push_back(log_->claim(std::move(fragment))); }

ExpectError::ExpectError(TestWorld& world, std::string fragment)
    : log_(world.log_), claim_(log_->claim(std::move(fragment))) {}

ExpectError::~ExpectError() { log_->close(claim_, "inside the block"); }

const std::vector<std::string>& TestWorld::logLines() const { return log_->lines; }

// Claims keep their own counts, so one already satisfied stays satisfied after the lines are gone.
void TestWorld::clearLog() {
    std::lock_guard lock(log_->mutex);
    log_->lines.clear();
}

Scene& TestWorld::scene() { return *SceneManager::activeScene(); }

void TestWorld::step(float dt) { loop_->step(dt); }

void TestWorld::steps(int frames, float dt) {
    for (int i = 0; i < frames; ++i) loop_->step(dt);
}

void TestWorld::advance(double seconds, float dt) {
    // The small tolerance keeps a sum of frame times that ends a hair short of the target from
    // costing an extra frame.
    double end = Time::unscaledTime() + seconds - 1e-9;
    while (Time::unscaledTime() < end) loop_->step(dt);
}

// Tests the condition before the deadline, so one that already holds returns true without a step.
// Each pass sleeps 2 ms but steps 1/60 s, so game time can outrun real time: 5 real seconds allow
// up to about 2500 frames, or some 41 seconds of game time.
bool TestWorld::stepUntil(const std::function<bool()>& done, double realSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        loop_->step(1.f / 60.f);
    }
    return true;
}

void TestWorld::pointerDown(Vec2 at) { loop_->injectEvent({InputEvent::Type::PointerDown, at}); }
void TestWorld::pointerMove(Vec2 at) { loop_->injectEvent({InputEvent::Type::PointerMove, at}); }
void TestWorld::pointerUp(Vec2 at) { loop_->injectEvent({InputEvent::Type::PointerUp, at}); }

// Press and release go to separate steps, so they are handled in different frames, and the release
// has been delivered when this returns.
void TestWorld::tap(Vec2 at) {
    pointerDown(at);
    step();
    pointerUp(at);
    step();
}

void TestWorld::pressBack() { loop_->injectEvent({InputEvent::Type::BackKey, {}}); }

void TestWorld::typeText(const std::string& utf8) { loop_->injectEvent({InputEvent::Type::Text, {}, utf8}); }
void TestWorld::pressBackspace() { loop_->injectEvent({InputEvent::Type::TextBackspace, {}}); }
void TestWorld::pressReturn() { loop_->injectEvent({InputEvent::Type::TextSubmit, {}}); }

void TestWorld::setDeviceTime(DateTime t) { *deviceTime_ = t; }
void TestWorld::advanceDeviceTime(double seconds) { *deviceTime_ = deviceTime_->addSeconds(seconds); }

bool TestWorld::logged(const std::string& fragment) const {
    std::lock_guard lock(log_->mutex);
    return std::any_of(log_->lines.begin(), log_->lines.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

} // namespace Keldo::Engine::Testing
