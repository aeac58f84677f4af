#include "engine/testing/TestWorld.h"

#include <chrono>
#include <thread>

#include "engine/core/DeviceClock.h"
#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo::Engine::Testing {

TestWorld::TestWorld(uint64_t seed, DateTime deviceTime)
    : deviceTime_(std::make_shared<DateTime>(deviceTime)), log_(std::make_shared<std::vector<std::string>>()) {
    auto lines = log_;
    previousSink_ = Log::setSink([lines](LogLevel, const std::string& line) { lines->push_back(line); });
    Log::resetOnce();
    Random::seed(seed);
    auto clock = deviceTime_;
    DeviceClock::setSource([clock] { return *clock; });
    PreferenceStore::openInMemory();
    PlainSettings::openInMemory();
    engine_ = std::make_unique<Engine>(makeNullBackend());
    if (!SceneManager::hasScene("TestScene")) SceneManager::registerScene("TestScene", [](Scene&) {});
    SceneManager::loadSceneNow("TestScene");
}

TestWorld::~TestWorld() {
    engine_.reset();
    PreferenceStore::close();
    PlainSettings::close();
    DeviceClock::setSource({});
    Log::setSink(previousSink_);
}

Scene& TestWorld::scene() { return *SceneManager::activeScene(); }

void TestWorld::step(float dt) { engine_->step(dt); }

void TestWorld::steps(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine_->step(dt);
}

void TestWorld::advance(double seconds, float dt) {
    double end = Time::unscaledTime() + seconds - 1e-9;
    while (Time::unscaledTime() < end) engine_->step(dt);
}

bool TestWorld::stepUntil(const std::function<bool()>& done, double realSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        engine_->step(1.f / 60.f);
    }
    return true;
}

void TestWorld::pointerDown(Vec2 at) { engine_->injectEvent({InputEvent::Type::PointerDown, at}); }
void TestWorld::pointerMove(Vec2 at) { engine_->injectEvent({InputEvent::Type::PointerMove, at}); }
void TestWorld::pointerUp(Vec2 at) { engine_->injectEvent({InputEvent::Type::PointerUp, at}); }

void TestWorld::tap(Vec2 at) {
    pointerDown(at);
    step();
    pointerUp(at);
    step();
}

void TestWorld::pressBack() { engine_->injectEvent({InputEvent::Type::BackKey, {}}); }

void TestWorld::setDeviceTime(DateTime t) { *deviceTime_ = t; }
void TestWorld::advanceDeviceTime(double seconds) { *deviceTime_ = deviceTime_->addSeconds(seconds); }

bool TestWorld::logged(const std::string& fragment) const {
    for (const auto& l : *log_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace Keldo::Engine::Testing
