#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Keldo::Engine::Testing {

// A headless engine for one test: null backend, in-memory stores, a seeded generator, a fake
// device clock, a loaded empty scene, and captured log lines.
class TestWorld {
public:
    explicit TestWorld(uint64_t seed = 1234, DateTime deviceTime = DateTime(2026, 6, 15, 10, 0, 0));
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    Engine& engine() { return *engine_; }
    Scene& scene(); // the active scene

    void step(float dt = 1.f / 60.f);
    void steps(int frames, float dt = 1.f / 60.f);
    // Steps until `seconds` of unscaled time have passed.
    void advance(double seconds, float dt = 1.f / 60.f);
    // Steps frames until `done` holds, for work finished by other threads (network, audio);
    // false when `realSeconds` of wall time pass first.
    bool stepUntil(const std::function<bool()>& done, double realSeconds = 5.0);

    // Pointer at design coordinates (origin bottom-left, y up), delivered on the next step.
    void pointerDown(Vec2 at);
    void pointerMove(Vec2 at);
    void pointerUp(Vec2 at);
    // Down and up over the next frames (one step each).
    void tap(Vec2 at);
    void pressBack(); // delivered on the next step

    void setDeviceTime(DateTime t);
    DateTime deviceTime() const { return *deviceTime_; }
    void advanceDeviceTime(double seconds);

    const std::vector<std::string>& logLines() const { return *log_; }
    bool logged(const std::string& fragment) const;
    void clearLog() { log_->clear(); }

    GameObject* create(const std::string& name, Transform* parent = nullptr) { return GameObject::create(name, parent); }

private:
    std::unique_ptr<Engine> engine_;
    std::shared_ptr<DateTime> deviceTime_;
    std::shared_ptr<std::vector<std::string>> log_;
    Log::Sink previousSink_;
};

} // namespace Keldo::Engine::Testing
