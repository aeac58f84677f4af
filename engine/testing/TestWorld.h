#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace Keldo::Engine::Testing {

struct ErrorCapture;
struct ErrorClaim;

// A headless engine for one test: null backend, in-memory stores (or the stores of a profile
// folder, opened and locked as the game opens them, and closed with the world), a seeded
// generator, a fake device clock, a loaded empty scene, and captured log lines.
//
// Error lines are strict. The engine turns a call-in, tween or sequence that throws, and a failed
// KELDO_ASSERT, into an error line and goes on; so every line logged at error level while the
// world lives fails the running test unless the test claimed it before it came:
//
//     world.expectError("no template");              // claimed until the world ends
//     {
//         ExpectError claim(world, "threw: boom");   // claimed inside this block only
//         world.step();
//     }
//
// A claim takes every error line that contains its fragment (claims may overlap: a line counts
// for each one it matches), and fails the test if none came by its end (the world's end for expectError, the block's end for ExpectError). Info and
// warning lines are only captured, for logged().
class TestWorld {
public:
    explicit TestWorld(uint64_t seed = 1234, DateTime deviceTime = DateTime(2026, 6, 15, 10, 0, 0),
                       std::string profileFolder = {});
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    Engine& engine() { return loop_->engine(); }
    FrameLoop& loop() { return *loop_; }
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
    // The keyboard, as the platform's text events: reach the focused input field on the next step.
    void typeText(const std::string& utf8);
    void pressBackspace();
    void pressReturn();

    void setDeviceTime(DateTime t);
    DateTime deviceTime() const { return *deviceTime_; }
    void advanceDeviceTime(double seconds);

    void expectError(std::string fragment);

    // Every captured line, error lines included.
    const std::vector<std::string>& logLines() const;
    bool logged(const std::string& fragment) const;
    void clearLog();

    GameObject* create(const std::string& name, Transform* parent = nullptr) { return GameObject::create(name, parent); }

    // The tests share one process, so what a program keeps in statics for its whole life (the
    // game's helpers keep what they read from the stores at start-up) would pass from one test
    // to the next. Each reset added here runs as every world starts, once its stores are open,
    // so that a test starts as a new process would. Add them before the first world.
    static void addFreshStart(std::function<void()> reset);

private:
    std::unique_ptr<FrameLoop> loop_;
    friend class ExpectError;
    std::shared_ptr<DateTime> deviceTime_;
    std::shared_ptr<ErrorCapture> log_;
    std::vector<std::shared_ptr<ErrorClaim>> worldClaims_;
    Log::Sink previousSink_;
    std::map<std::string, Templates::Builder> templatesBefore_;
    bool profileStores_ = false;
    std::string previousDataPath_;
};

// Claims the error lines containing `fragment` that come while it lives; see TestWorld.
class ExpectError {
public:
    ExpectError(TestWorld& world, std::string fragment);
    ~ExpectError();
    ExpectError(const ExpectError&) = delete;
    ExpectError& operator=(const ExpectError&) = delete;

private:
    std::shared_ptr<ErrorCapture> log_;
    std::shared_ptr<ErrorClaim> claim_;
};

} // namespace Keldo::Engine::Testing
