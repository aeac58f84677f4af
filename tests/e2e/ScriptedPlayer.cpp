/*
 * Plays the game the way a person does: it looks up widgets by name in the live object tree, turns
 * them into design-space points and taps one only when a raycast at its middle lands on it.
 * Gestures and waits move the game on through stepFrame, which also keeps the frame and time
 * counts; idle steps the world by itself. playRun builds on these to play a whole run, looking at
 * the front popup on each turn and then answering it, rolling the dice or waiting. A refused tap
 * leaves its reason in lastProblem, which playRun quotes when it gets stuck.
 */
#include "tests/e2e/ScriptedPlayer.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iterator>
#include <set>

#include "Templates/GameScenes.h"
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Keldo::E2e {

using Engine::GameObject;
using Engine::SceneManager;

// The world is built in the initializer list, so it exists before the scenes are registered and
// the start scene is loaded. The seed and the fixed start time make runs repeatable.
GameProcess::GameProcess(const std::filesystem::path& profile, uint64_t seed)
    : world_(std::make_unique<Engine::Testing::TestWorld>(seed, Engine::DateTime(2026, 6, 15, 10, 0, 0), profile.string())) {
    registerGameScenes();
    SceneManager::loadSceneNow(kStartSceneName);
}

// Ends the world in the destructor's body, before the members themselves are destroyed.
GameProcess::~GameProcess() { world_.reset(); }

namespace {

// Every root the player could be looking at: the persistent scene's, then each loaded scene's.
std::vector<GameObject*> shownRoots() {
    // The persistent roots come first, so in a search that takes the last match an object of a
    // loaded scene wins over one of the same name here.
    std::vector<GameObject*> roots = SceneManager::persistentScene().rootObjects();
    for (Engine::Scene* scene : SceneManager::loadedScenes())
        for (GameObject* root : scene->rootObjects()) roots.push_back(root);
    return roots;
}

// Shown: active, and not faded out by a group it sits in.
bool visible(const GameObject* object) {
    if (!object->activeInHierarchy()) return false;
    // Starts at the object itself and climbs to the root. Each group is tested alone and alphas
    // are not multiplied: two nested groups at 0.05 still count as shown.
    for (const GameObject* o = object; o; o = o->parent())
        if (auto* group = o->getComponent<Engine::CanvasGroup>(); group && group->alpha() <= 0.01f) return false;
    return true;
}

// Walks depth first, a parent before its children, and skips the whole subtree of an inactive
// object. It appends to out without clearing it, so one list can gather several roots.
void collect(GameObject* object, const std::string& id, std::vector<GameObject*>& out) {
    if (!object->activeInHierarchy()) return;
    if (object->name() == id && visible(object)) out.push_back(object);
    for (const auto& child : object->children()) collect(child.get(), id, out);
}

// The same walk as collect, but chosen by component and not by name; a popup nested in another
// comes after it.
void collectPopups(GameObject* object, std::vector<GameObject*>& out) {
    if (!object->activeInHierarchy()) return;
    if (object->getComponent<Popup>() && visible(object)) out.push_back(object);
    for (const auto& child : object->children()) collectPopups(child.get(), out);
}

// An object counts as within itself, and a null object is within nothing.
bool within(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// The design-space point of the middle of a widget, or of a world object under its camera.
std::optional<Engine::Vec2> middleOf(GameObject* object) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(object->transform());
    if (!rect) return std::nullopt;
    const Engine::Vec2 centre = rect->worldRect().center();
    Engine::Canvas* canvas = object->getComponentInParent<Engine::Canvas>();
    // Without a canvas the world centre is already taken as the design point.
    return canvas ? canvas->rootCanvas()->worldToCanvas({centre.x, centre.y, 0}) : centre;
}

// The design-space rectangle a widget covers on the screen.
std::optional<Engine::Rect> designRectOf(GameObject* object) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(object->transform());
    if (!rect) return std::nullopt;
    const Engine::Rect r = rect->worldRect();
    Engine::Canvas* canvas = object->getComponentInParent<Engine::Canvas>();
    if (!canvas) return r;
    const Engine::Vec2 a = canvas->rootCanvas()->worldToCanvas({r.x, r.y, 0});
    const Engine::Vec2 b = canvas->rootCanvas()->worldToCanvas({r.xMax(), r.yMax(), 0});
    // The corners are sorted again after the mapping, so the rectangle keeps a positive size even
    // if an axis is turned over.
    return Engine::Rect::minMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

} // namespace

ScriptedPlayer::ScriptedPlayer(Engine::Testing::TestWorld& world, float dt) : world_(world), dt_(dt) {}

std::string ScriptedPlayer::sceneName() const {
    Engine::Scene* scene = SceneManager::activeScene();
    return scene ? scene->name() : std::string();
}

// Of several matches the last one wins, while tapIn and isLiveIn take the first match inside their
// popup.
GameObject* ScriptedPlayer::shown(const std::string& id) const {
    std::vector<GameObject*> found;
    for (GameObject* root : shownRoots()) collect(root, id, found);
    return found.empty() ? nullptr : found.back();
}

std::vector<std::string> ScriptedPlayer::openPopups() const {
    std::vector<GameObject*> popups;
    for (GameObject* root : shownRoots()) collectPopups(root, popups);
    std::vector<std::string> names;
    for (GameObject* p : popups) names.push_back(p->name());
    return names;
}

std::string ScriptedPlayer::topPopup() const {
    // The popup whose middle takes a touch is the one in front; else the last drawn.
    std::vector<GameObject*> popups;
    for (GameObject* root : shownRoots()) collectPopups(root, popups);
    // Goes from the last collected to the first, so the inner one of two nested popups is asked
    // first. A popup without a rect is passed over here, yet the fallback below can still name it.
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        auto at = middleOf(*it);
        if (!at) continue;
        Engine::PointerHit hit = Engine::PointerRouter::raycast(*at);
        if (hit.object && within(hit.object, *it)) return (*it)->name();
    }
    return popups.empty() ? std::string() : popups.back()->name();
}

// Empty both when the widget is not shown and when it has no text. The object's own text goes
// before a child's.
std::string ScriptedPlayer::textOf(const std::string& id) const {
    GameObject* object = shown(id);
    if (!object) return {};
    if (auto* text = object->getComponent<Engine::Text>()) return text->text();
    if (auto* text = object->getComponentInChildren<Engine::Text>()) return text->text();
    return {};
}

// Checks everything before the first touch, so a refused tap sends no input and lets no frame
// pass. True means the touch was delivered, not that the widget reacted to it.
bool ScriptedPlayer::tapObject(GameObject* target, const std::string& what) {
    if (!target) {
        lastProblem = what + " is not shown";
        return false;
    }
    auto at = middleOf(target);
    if (!at) {
        lastProblem = what + " is not a widget";
        return false;
    }
    // A hit on a child, such as a button's label, counts as the target; a hit on its parent does
    // not.
    Engine::PointerHit hit = Engine::PointerRouter::raycast(*at);
    if (!hit.object || !within(hit.object, target)) {
        lastProblem = what + " is covered by " + (hit.object ? hit.object->name() : std::string("nothing that takes a touch"));
        return false;
    }
    world_.pointerDown(*at);
    // Press and release each get a frame of their own, so a tap costs two frames.
    stepFrame();
    world_.pointerUp(*at);
    stepFrame();
    lastProblem.clear();
    return true;
}

bool ScriptedPlayer::tap(const std::string& id) { return tapObject(shown(id), id); }

bool ScriptedPlayer::isLiveIn(const std::string& popup, const std::string& id) const {
    GameObject* owner = shown(popup);
    if (!owner) return false;
    std::vector<GameObject*> found;
    collect(owner, id, found);
    if (found.empty()) return false;
    const Engine::Selectable* control = found.front()->getComponent<Engine::Selectable>();
    // A widget without a Selectable counts as live, as there is nothing that could disable it.
    return !control || control->isInteractable();
}

bool ScriptedPlayer::tapIn(const std::string& popup, const std::string& id) {
    GameObject* owner = shown(popup);
    if (!owner) {
        lastProblem = popup + " is not shown";
        return false;
    }
    std::vector<GameObject*> found;
    collect(owner, id, found);
    return tapObject(found.empty() ? nullptr : found.front(), popup + "/" + id);
}

// Looks first and swipes after, so swipes = 0 only checks, and n swipes give n + 1 looks. The
// widget must also take a touch: in view but covered, it goes on swiping.
bool ScriptedPlayer::scrollTo(const std::string& id, int swipes) {
    GameObject* target = shown(id);
    if (!target) {
        lastProblem = id + " is not shown";
        return false;
    }
    Engine::ScrollView* view = target->getComponentInParent<Engine::ScrollView>();
    if (!view || !view->viewRect()) {
        lastProblem = id + " is in no scroll view";
        return false;
    }
    for (int i = 0;; ++i) {
        const auto viewRect = designRectOf(view->viewRect()->gameObject());
        const auto at = middleOf(target);
        if (!viewRect || !at) {
            lastProblem = id + " is not a widget";
            return false;
        }
        // Keeps the widget off the upper and lower edges: a view 400 high gives a margin of 100,
        // one 800 high gives 120.
        const float margin = std::min(120.f, viewRect->height / 4);
        const bool inView = at->y > viewRect->y + margin && at->y < viewRect->yMax() - margin && at->x > viewRect->x &&
                            at->x < viewRect->xMax();
        if (inView) {
            Engine::PointerHit hit = Engine::PointerRouter::raycast(*at);
            if (hit.object && within(hit.object, target)) {
                lastProblem.clear();
                return true;
            }
        }
        if (i >= swipes) break;
        // A slow swipe of at most half the view, towards the widget, then a wait while it settles.
        const Engine::Vec2 centre = viewRect->center();
        // With a view 600 high centred at y 500 and the widget at 900, along is clamped from 400
        // to 300, and the finger goes from 650 to 350. It moves against the widget's offset, which
        // drags the content towards the middle, and stays in the middle half of the view.
        const float along = std::clamp(at->y - centre.y, -viewRect->height / 2, viewRect->height / 2);
        const float fromY = centre.y + along / 2, toY = centre.y - along / 2;
        swipe({centre.x, fromY}, {centre.x, toY}, 0.6);
        wait(0.2);
        // The outcome is ignored: the next turn measures the positions anew, even if the view has
        // not settled within 3 seconds.
        waitUntil([view] { return std::abs(view->velocity().y) < 5.f; }, 3.0);
    }
    lastProblem = id + " is still out of reach in its scroll view";
    return false;
}

void ScriptedPlayer::back() {
    world_.pressBack();
    stepFrame();
}

void ScriptedPlayer::type(const std::string& utf8) {
    world_.typeText(utf8);
    stepFrame();
}

void ScriptedPlayer::backspace(int times) {
    for (int i = 0; i < times; ++i) {
        world_.pressBackspace();
        stepFrame();
    }
}

void ScriptedPlayer::pressReturn() {
    world_.pressReturn();
    stepFrame();
}

void ScriptedPlayer::swipe(Engine::Vec2 from, Engine::Vec2 to, double seconds) {
    world_.pointerDown(from);
    stepFrame();
    // At least two moves, however short the swipe. With a dt of 0.016, 0.6 seconds give 37 moves,
    // plus one frame each for press and release.
    const int steps = std::max(2, int(seconds / dt_));
    // Starts at 1 because the press already stands at from; the last step has t = 1 and ends on to
    // before the release.
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        world_.pointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        stepFrame();
    }
    world_.pointerUp(to);
    stepFrame();
}

namespace {
// CPU time of this thread: on a shared machine a frame's wall time also counts the time the
// scheduler gave to others, so the costliest frame by wall time is whichever was preempted.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
} // namespace

void ScriptedPlayer::stepFrame() {
    // The thread's CPU clock is a system call: it is read outside the wall-clock window, so the
    // frames' own time holds the frame alone.
    const double cpuStart = threadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    world_.step(dt_);
    const auto end = std::chrono::steady_clock::now();
    // The costliest frame goes by CPU time, while the sum below goes by wall time.
    costliestFrame_ = std::max(costliestFrame_, threadCpuSeconds() - cpuStart);
    const double spent = std::chrono::duration<double>(end - start).count();
    steppedWall_ += spent;
    playedSeconds_ += dt_;
    ++frames_;
}

void ScriptedPlayer::wait(double seconds) {
    // Rounds up to whole frames: 0.5 seconds at a dt of 0.016 take 32. The small slack keeps a
    // rounding error in the sum from adding one more.
    for (double t = 0; t < seconds - 1e-9; t += dt_) stepFrame();
}

// Passes long stretches in coarse frames and moves the device clock along by the same amount.
// These frames count as played, but not in the costliest frame or the wall time. frameSeconds must
// be above zero, or the loop does not end.
void ScriptedPlayer::idle(double seconds, double frameSeconds) {
    for (double t = 0; t < seconds - 1e-9; t += frameSeconds) {
        world_.advanceDeviceTime(frameSeconds);
        world_.step(float(frameSeconds));
        playedSeconds_ += frameSeconds;
        ++frames_;
    }
}

// Tests before each frame and once more after the last, so a state that already holds costs no
// frame and a limit of 0 still gets one look.
bool ScriptedPlayer::waitUntil(const std::function<bool()>& shownState, double seconds) {
    for (double t = 0; t < seconds; t += dt_) {
        if (shownState()) return true;
        stepFrame();
    }
    return shownState();
}

// Ends in one of three ways: a popup that isResult accepts, stallSeconds without a successful tap,
// or the time limit. The last two explain themselves in stuckOn.
RunOutcome playRun(ScriptedPlayer& player, const RunScript& script, const std::function<bool(const std::string&)>& isResult,
                   double seconds, double stallSeconds) {
    RunOutcome outcome;
    double idle = 0;
    // The limit is in played time counted from this call, so a run can be played in slices by
    // calling again.
    const double end = player.playedSeconds() + seconds;
    std::string looked;
    double lookedSince = 0;
    // The scripted answers tapped in each popup while it stays open: a person goes through a
    // shop's offers once and then leaves, the way out (the last answer) excepted.
    std::map<std::string, std::set<std::string>> tappedWhileOpen;
    while (player.playedSeconds() < end) {
        const std::string top = player.topPopup();
        const std::vector<std::string> open = player.openPopups();
        // Forgets the answers of popups that have closed, so one that opens again is gone through
        // from the start.
        for (auto it = tappedWhileOpen.begin(); it != tappedWhileOpen.end();)
            it = std::find(open.begin(), open.end(), it->first) == open.end() ? tappedWhileOpen.erase(it) : std::next(it);
        // Tested before any tap, so the result popup is left untouched for the caller.
        if (!top.empty() && isResult(top)) {
            outcome.reachedResult = true;
            outcome.resultPopup = top;
            return outcome;
        }
        if (top != looked) {
            // A change of front popup restarts the reading time, also when the same popup comes
            // back later.
            looked = top;
            lookedSince = player.playedSeconds();
        }
        const auto look = script.lookSeconds.find(top);
        const bool reading = look != script.lookSeconds.end() && player.playedSeconds() - lookedSince < look->second;
        bool acted = false;
        if (reading) {
            // Looking at the offers is not being stuck.
            player.wait(0.25);
            continue;
        }
        if (!top.empty()) {
            auto it = script.answers.find(top);
            const bool scripted = it != script.answers.end();
            const std::vector<std::string>& answers = scripted ? it->second : script.defaultAnswers;
            std::set<std::string>& tapped = tappedWhileOpen[top];
            for (const std::string& answer : answers) {
                // Compares addresses, so only the last entry is the way out. With the answers buy
                // and close, the first turn taps buy, the next skips it and taps close, and later
                // turns may tap close again.
                const bool wayOut = &answer == &answers.back();
                if (scripted && !wayOut && tapped.count(answer)) continue;
                // The live check comes first, so a disabled control is passed over and the next
                // answer gets its chance.
                if (player.isLiveIn(top, answer) && player.tapIn(top, answer)) {
                    if (scripted) tapped.insert(answer);
                    outcome.answered.push_back(top);
                    acted = true;
                    break;
                }
            }
        } else if (player.isShown("touchCatcher") && player.tap("touchCatcher")) {
            acted = true; // the first-run tutorial asks for a tap to go on
        } else if (player.tap("diceImage")) {
            ++outcome.rolls;
            acted = true;
        }
        if (acted) {
            idle = 0;
            player.wait(0.5); // a person looks before the next touch; popups finish opening
            continue;
        }
        player.wait(0.25);
        idle += 0.25;
        // Only turns without a successful tap add up, and any tap starts over: a limit of 150
        // seconds takes 600 such turns in a row.
        if (idle >= stallSeconds) {
            outcome.stuckOn = "scene " + player.sceneName() + ", popups [";
            for (const std::string& p : player.openPopups()) outcome.stuckOn += p + " ";
            outcome.stuckOn += "], last problem: " + player.lastProblem;
            return outcome;
        }
    }
    outcome.stuckOn = "the time ran out in scene " + player.sceneName();
    return outcome;
}

} // namespace Keldo::E2e
