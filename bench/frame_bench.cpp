// Frame cost of the engine on whole screens, against the 8.33 ms frame of a 120 Hz display.
// Each benchmark reports `allocs` (heap allocations per iteration) besides its time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace Keldo::Engine;

namespace {

constexpr float kDt = 1.f / 120.f;

class Spinner : public Component {
public:
    float angle = 0;
    void update(float dt) override { angle += dt; }
};

Sequence waitLoop() {
    for (;;) co_await nextFrame();
}

Sequence pulse() {
    for (;;) co_await waitSeconds(0.25);
}

// Runs a sequence and a looping tween on its own object, as a fighter or an effect does.
class Busy : public Component {
public:
    void onStart() override {
        startSequence(waitLoop());
        Tween::moveX(transform(), 3, 1).setLoops(-1, LoopType::Yoyo);
    }
};

class Allocations {
public:
    explicit Allocations(benchmark::State& state) : state_(state), start_(KeldoBench::allocationCount()) {}
    ~Allocations() {
        double n = double(KeldoBench::allocationCount() - start_);
        state_.counters["allocs"] = benchmark::Counter(n / double(state_.iterations()));
    }

private:
    benchmark::State& state_;
    uint64_t start_;
};

RectTransform* rectOf(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

GameObject* makeCanvas() {
    auto g = GameObject::makeWith<RectTransform>("Canvas");
    g->addComponent<Canvas>();
    return GameObject::attach(std::move(g));
}

GameObject* uiNode(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject* g = GameObject::attach(GameObject::makeWith<RectTransform>(name), parent->transform());
    RectTransform* rt = rectOf(g);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
    return g;
}

Image* image(GameObject* g, const std::string& sprite, Color c = Color::white()) {
    auto* i = g->addComponent<Image>();
    i->setSprite(sprite);
    i->setColor(c);
    return i;
}

Text* label(GameObject* g, const std::string& text) {
    auto* t = g->addComponent<Text>();
    t->setText(text);
    t->setFontSize(32);
    return t;
}

// `count` nodes in chains of `depth` nodes, each node a child of the one before: the same
// amount of drawing at any depth.
void buildChains(GameObject* canvas, int count, int depth) {
    int made = 0;
    for (int chain = 0; made < count; ++chain) {
        GameObject* at = uiNode(canvas, "chain", {float(chain % 10) * 100 - 450, float(chain / 10 % 16) * 110 - 880}, {90, 90});
        image(at, "");
        ++made;
        for (int d = 1; d < depth && made < count; ++d, ++made) {
            at = uiNode(at, "link", {1, 1}, {88, 88});
            if (d % 3 == 0) label(at, "x" + std::to_string(d));
            else image(at, d % 2 ? "icon_gold" : "", Color{1, 1, 1, 0.9f});
        }
    }
}

// A lobby-like screen: a top bar, a scrolling list of reward rows laid out by groups, a bottom
// bar of buttons; `nodes` UI nodes in all.
struct Screen {
    GameObject* canvas = nullptr;
    std::vector<Text*> labels;
};

Screen buildScreen(int nodes) {
    Screen s;
    s.canvas = makeCanvas();
    int made = 0;
    GameObject* top = uiNode(s.canvas, "top", {0, 880}, {1080, 160});
    image(top, "bar_top");
    for (int i = 0; i < 4; ++i, made += 3) {
        GameObject* counter = uiNode(top, "counter", {float(i) * 260 - 390, 0}, {240, 80});
        image(counter, "counter_frame");
        GameObject* icon = uiNode(counter, "icon", {-90, 0}, {60, 60});
        image(icon, i % 2 ? "icon_gold" : "icon_diamond");
        GameObject* value = uiNode(counter, "value", {30, 0}, {150, 60});
        s.labels.push_back(label(value, std::to_string(1234 * (i + 1))));
    }
    GameObject* view = uiNode(s.canvas, "scroll", {0, 0}, {1000, 1400});
    image(view, "panel_background");
    view->addComponent<RectMask>();
    GameObject* content = uiNode(view, "content", {0, 0}, {1000, 1400});
    auto* column = content->addComponent<VerticalLayoutGroup>();
    column->setSpacing(10);
    made += 4;
    while (made < nodes - 20) {
        GameObject* row = uiNode(content, "row", {}, {1000, 120});
        image(row, "row_frame");
        row->addComponent<HorizontalLayoutGroup>()->setSpacing(8);
        if (made % 7 == 0) row->addComponent<CanvasGroup>()->setAlpha(0.8f);
        ++made;
        for (int c = 0; c < 4 && made < nodes - 20; ++c) {
            GameObject* cell = uiNode(row, "cell", {}, {200, 110});
            image(cell, "reward_cell_grade_3");
            GameObject* count = uiNode(cell, "count", {0, -30}, {180, 40});
            s.labels.push_back(label(count, "x" + std::to_string(made)));
            made += 2;
        }
    }
    GameObject* bottom = uiNode(s.canvas, "bottom", {0, -880}, {1080, 160});
    image(bottom, "bar_bottom");
    ++made;
    for (int i = 0; made < nodes; ++i, made += 2) {
        GameObject* button = uiNode(bottom, "button", {float(i % 5) * 200 - 400, 0}, {180, 140});
        image(button, "button_tab");
        GameObject* text = uiNode(button, "label", {0, -40}, {170, 40});
        s.labels.push_back(label(text, "Tab"));
    }
    return s;
}

GameObject* makeCamera() {
    GameObject* g = GameObject::create("camera");
    g->setTag("MainCamera");
    g->addComponent<Camera>()->setOrthographicSize(10);
    return g;
}

GameObject* sprite(int i) {
    GameObject* g = GameObject::create("sprite");
    g->transform()->setLocalPosition({float(i % 20) - 10, float(i / 20 % 30) - 15, 0});
    auto* r = g->addComponent<SpriteRenderer>();
    r->setSprite(i % 3 ? "hero_knight" : "enemy_slime_grade_2");
    r->setSortingOrder(i % 5);
    return g;
}

// 300 UI nodes, 100 sprites, 100 updating components, 50 sequences and 50 tweens.
void BM_RealisticScreen(benchmark::State& state) {
    Testing::TestWorld world;
    makeCamera();
    buildScreen(300);
    for (int i = 0; i < 100; ++i) sprite(i);
    for (int i = 0; i < 100; ++i) world.create("updater")->addComponent<Spinner>();
    auto* host = world.create("host")->addComponent<Spinner>();
    for (int i = 0; i < 25; ++i) host->startSequence(waitLoop());
    for (int i = 0; i < 25; ++i) host->startSequence(pulse());
    for (int i = 0; i < 50; ++i) {
        GameObject* g = world.create("mover");
        Tween::moveY(g->transform(), 5, 0.5f + float(i) * 0.01f).setLoops(-1, LoopType::Yoyo);
    }
    world.steps(3, kDt);
    Allocations allocations(state);
    for (auto _ : state) world.step(kDt);
}
BENCHMARK(BM_RealisticScreen)->Unit(benchmark::kMicrosecond);

// Steady frames of a UI of `nodes` nodes nested `depth` deep.
void BM_UiNodes(benchmark::State& state) {
    Testing::TestWorld world;
    buildChains(makeCanvas(), int(state.range(0)), int(state.range(1)));
    world.steps(3, kDt);
    Allocations allocations(state);
    for (auto _ : state) world.step(kDt);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiNodes)
    ->Args({500, 4})
    ->Args({2000, 4})
    ->Args({2000, 16})
    ->Args({2000, 64})
    ->Args({8000, 4})
    ->Unit(benchmark::kMicrosecond);

// A screen of `nodes` UI nodes, one of whose labels (inside a layout group) changes every frame.
void BM_ChangingLabel(benchmark::State& state) {
    Testing::TestWorld world;
    Screen s = buildScreen(int(state.range(0)));
    world.steps(3, kDt);
    Text* changing = s.labels[s.labels.size() / 2];
    int frame = 0;
    Allocations allocations(state);
    for (auto _ : state) {
        changing->setText("x" + std::to_string(frame++ % 1000));
        world.step(kDt);
    }
}
BENCHMARK(BM_ChangingLabel)->Arg(300)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same screen on a canvas placed by a camera that moves every frame (a fight's HUD over a
// view that follows its hero), one label changing: the whole canvas moves in the world, nothing
// on it moves on the screen.
void BM_ChangingLabelUnderMovingCamera(benchmark::State& state) {
    Testing::TestWorld world;
    Camera* camera = makeCamera()->getComponent<Camera>();
    Screen s = buildScreen(int(state.range(0)));
    s.canvas->getComponent<Canvas>()->setWorldCamera(camera);
    world.steps(3, kDt);
    Text* changing = s.labels[s.labels.size() / 2];
    int frame = 0;
    Allocations allocations(state);
    for (auto _ : state) {
        ++frame;
        camera->transform()->setPosition({0.37f * float(frame % 200), -0.21f * float(frame % 150), -10});
        changing->setText("x" + std::to_string(frame % 1000));
        world.step(kDt);
    }
}
BENCHMARK(BM_ChangingLabelUnderMovingCamera)->Arg(300)->Unit(benchmark::kMicrosecond);

// The layout phase alone of the frames above: what the changed label costs beyond drawing.
void BM_ChangingLabelLayout(benchmark::State& state) {
    Testing::TestWorld world;
    Screen s = buildScreen(int(state.range(0)));
    world.steps(3, kDt);
    Text* changing = s.labels[s.labels.size() / 2];
    int frame = 0;
    Allocations allocations(state);
    for (auto _ : state) {
        changing->setText("x" + std::to_string(frame++ % 1000));
        UiSystem::runLayoutPhase();
    }
}
BENCHMARK(BM_ChangingLabelLayout)->Arg(300)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Destroying `n` objects that each run a sequence and a tween, and the frame that frees them.
void BM_DestroyBusyObjects(benchmark::State& state) {
    Testing::TestWorld world;
    const int n = int(state.range(0));
    std::vector<GameObject*> objects;
    for (auto _ : state) {
        state.PauseTiming();
        objects.clear();
        for (int i = 0; i < n; ++i) {
            GameObject* g = world.create("busy");
            g->addComponent<Busy>();
            objects.push_back(g);
        }
        world.steps(2, kDt);
        state.ResumeTiming();
        for (GameObject* g : objects) destroy(g);
        world.step(kDt);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DestroyBusyObjects)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// Creating `n` sprites and drawing the first frame with them.
void BM_CreateSprites(benchmark::State& state) {
    Testing::TestWorld world;
    makeCamera();
    const int n = int(state.range(0));
    std::vector<GameObject*> objects;
    for (auto _ : state) {
        objects.clear();
        for (int i = 0; i < n; ++i) objects.push_back(sprite(i));
        world.step(kDt);
        state.PauseTiming();
        for (GameObject* g : objects) destroy(g);
        world.step(kDt);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_CreateSprites)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Steady frames of `n` sprites whose orders do not change.
void BM_SteadySprites(benchmark::State& state) {
    Testing::TestWorld world;
    makeCamera();
    for (int i = 0; i < state.range(0); ++i) sprite(i);
    world.steps(3, kDt);
    Allocations allocations(state);
    for (auto _ : state) world.step(kDt);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SteadySprites)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Steady frames of `n` looping tweens.
void BM_SteadyTweens(benchmark::State& state) {
    Testing::TestWorld world;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* g = world.create("mover");
        Tween::moveY(g->transform(), 5, 1).setLoops(-1, LoopType::Yoyo);
    }
    world.steps(3, kDt);
    Allocations allocations(state);
    for (auto _ : state) world.step(kDt);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SteadyTweens)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Steady frames of `n` sprites that all move every frame (fighters, flying coins): each is
// placed again through the camera.
void BM_MovingSprites(benchmark::State& state) {
    Testing::TestWorld world;
    makeCamera();
    std::vector<Transform*> moving;
    for (int i = 0; i < state.range(0); ++i) moving.push_back(sprite(i)->transform());
    world.steps(3, kDt);
    float t = 0;
    Allocations allocations(state);
    for (auto _ : state) {
        t += kDt;
        for (size_t i = 0; i < moving.size(); ++i) moving[i]->setLocalPosition({float(i % 40) * 0.1f - 2, t - float(i / 40) * 0.1f, 0});
        world.step(kDt);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MovingSprites)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A frame's draw list cleared and filled again as the frame before: half the commands kept UI
// runs copied in, half sprites built in place with names longer than a string holds inline.
void BM_DrawListRefill(benchmark::State& state) {
    const size_t n = size_t(state.range(0));
    std::vector<DrawCommand> kept(n / 2, DrawList::make(DrawCommand::Kind::Sprite, {1, 2, 30, 40}, Color::white()));
    for (size_t i = 0; i < kept.size(); ++i) kept[i].text = "ui/panel_frame_" + std::to_string(i % 16);
    const std::string names[] = {"hero/fire/kingmane", "enemy/forest/boar_rider", "effect/hit_spark_large"};
    DrawList list;
    Allocations allocations(state);
    for (auto _ : state) {
        list.clear();
        for (size_t at = 0; at < kept.size(); at += 8) list.append(std::span(kept).subspan(at, std::min<size_t>(8, kept.size() - at)));
        for (size_t i = 0; i < n - kept.size(); ++i) {
            DrawCommand& d = list.emplace(DrawCommand::Kind::Sprite, {float(i), 5, 50, 50}, Color::white());
            d.text.assign(names[i % 3]);
            d.rotation = float(i);
        }
        benchmark::DoNotOptimize(list.commands().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawListRefill)->Arg(256)->Arg(2048)->Unit(benchmark::kMicrosecond);

// The four corners of `n` turned and scaled UI rects mapped to the world and back into their
// canvas (what a changed element's screen rect costs).
void BM_UiCorners(benchmark::State& state) {
    Testing::TestWorld world;
    GameObject* root = world.create("root");
    root->transform()->setLocalScale({0.8f, 0.8f, 1});
    std::vector<Transform*> nodes;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* g = world.create("node", root->transform());
        g->transform()->setLocalPosition({float(i), float(i % 7), 0});
        g->transform()->setLocalEulerZ(float(i % 5) * 10);
        nodes.push_back(g->transform());
    }
    const Rect r{-50, -20, 100, 40};
    float sum = 0;
    for (auto _ : state) {
        for (Transform* t : nodes) {
            const Vec3 corners[] = {t->transformPoint({r.x, r.y, 0}), t->transformPoint({r.x, r.yMax(), 0}),
                                    t->transformPoint({r.xMax(), r.yMax(), 0}), t->transformPoint({r.xMax(), r.y, 0})};
            for (const Vec3& c : corners) sum += root->transform()->inverseTransformPoint(c).x;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiCorners)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace
