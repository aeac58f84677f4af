#pragma once
#include <algorithm>
#include <functional>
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
        // The walk is by id, kept between ticks; the operation is lent out while it runs, so an
        // operation that lists or unlists others neither disturbs it nor costs a copy.
        walk_.clear();
        for (const auto& e : entries_) walk_.push_back(e.id);
        for (int id : walk_) {
            Entry* e = find(id);
            if (!e || !e->alive.alive()) continue;
            std::function<void()> operation = std::move(e->operation);
            operation();
            if (Entry* again = find(id)) again->operation = std::move(operation);
        }
    }

    double now() const override { return time_; }
    float deltaTime() const override { return delta_; }
    bool isPaused() const override { return paused_; }
    void addGameFrame(Engine::Object* owner, std::function<void()> operation) override {
        entries_.push_back({nextId_++, owner, Engine::Ref<Engine::Object>(owner), std::move(operation)});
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
        std::function<void()> operation;
    };
    Entry* find(int id) {
        // Listed in the order of their ids.
        auto it = std::lower_bound(entries_.begin(), entries_.end(), id, [](const Entry& e, int v) { return e.id < v; });
        return it == entries_.end() || it->id != id ? nullptr : &*it;
    }

    float time_ = 0, delta_ = 0;
    bool paused_ = false;
    int nextId_ = 0;
    std::vector<Entry> entries_;
    std::vector<int> walk_;
};

} // namespace Keldo::Testing
