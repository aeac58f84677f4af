#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "Game/Core/RunClock.h"
#include "engine/scene/Component.h"

namespace Keldo::Testing {

// A run clock driven by the engine's frames: each frame while not paused it advances by the
// frame time x timeScale and calls the per-tick list as it stood when the tick began.
class TestRunClock : public Engine::Component, public RunClock {
public:
    float timeScale = 1;

    void onCreate() override { RunClock::install(this, this); }
    void onDestroy() override { RunClock::uninstall(this); }
    void update(float dt) override {
        if (paused_) return;
        delta_ = dt * timeScale;
        time_ += delta_;
        // The walk is kept between ticks and shares the operations, so a steady tick copies no
        // callable; an operation that lists or unlists others does not disturb it.
        walk_.assign(entries_.begin(), entries_.end());
        for (const auto& e : walk_)
            if (e.alive.alive() && listed(e.id)) (*e.operation)();
        walk_.clear();
    }

    double now() const override { return time_; }
    float deltaTime() const override { return delta_; }
    bool isPaused() const override { return paused_; }
    void addGameFrame(Engine::Object* owner, std::function<void()> operation) override {
        entries_.push_back({nextId_++, owner, Engine::Ref<Engine::Object>(owner),
                            std::make_shared<std::function<void()>>(std::move(operation))});
    }
    void removeGameFrame(const Engine::Object* owner) override {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (it->owner == owner) {
                entries_.erase(std::next(it).base());
                return;
            }
    }

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    size_t listedCount() const { return entries_.size(); }

private:
    struct Entry {
        int id;
        const Engine::Object* owner;
        Engine::Ref<Engine::Object> alive;
        std::shared_ptr<std::function<void()>> operation;
    };
    bool listed(int id) const {
        return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    }

    float time_ = 0, delta_ = 0;
    bool paused_ = false;
    int nextId_ = 0;
    std::vector<Entry> entries_;
    std::vector<Entry> walk_;
};

} // namespace Keldo::Testing
