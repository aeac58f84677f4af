#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/testing/TestWorld.h"

namespace Keldo::Engine {
class GameObject;
}

namespace Keldo::E2e {

// The game as the `keldo` executable runs it, headless, on a profile folder: the stores of the
// folder, the game's scenes, the start scene first. Destroying it quits the game (the stores are
// committed and closed), so a second GameProcess on the same folder is the game started again.
class GameProcess {
public:
    GameProcess(const std::filesystem::path& profile, uint64_t seed);
    ~GameProcess();
    Engine::Testing::TestWorld& world() { return *world_; }

private:
    std::unique_ptr<Engine::Testing::TestWorld> world_;
};

// A player who knows the game only by what the screen shows: it finds widgets by their ids (object
// names) among the shown objects, taps their middle at design coordinates through the engine's
// input, presses the back key and waits on what is shown. It never calls the game's own functions.
//
// A tap is refused (false, with the reason in `lastProblem`) when the widget is not shown or
// something else would take the touch at its middle, as a person could not press it either.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(Engine::Testing::TestWorld& world, float dt = 1.f / 30.f);

    float dt() const { return dt_; }
    double playedSeconds() const { return playedSeconds_; }
    long frames() const { return frames_; }
    // The costliest frame stepped so far, in CPU seconds of the stepping thread.
    double costliestFrameSeconds() const { return costliestFrame_; }
    // Wall seconds spent in the frames stepped so far.
    double steppedWallSeconds() const { return steppedWall_; }

    // What is shown.
    std::string sceneName() const;
    Engine::GameObject* shown(const std::string& id) const;
    bool isShown(const std::string& id) const { return shown(id) != nullptr; }
    // The open popups (object names), the top one last.
    std::vector<std::string> openPopups() const;
    std::string topPopup() const;
    // The text shown by the widget `id` (its own Text or its first descendant's), or "".
    std::string textOf(const std::string& id) const;
    // Whether the widget `id` of the popup is shown and, when it is a button, not greyed out.
    bool isLiveIn(const std::string& popup, const std::string& id) const;

    // Input.
    bool tap(const std::string& id);
    bool tapIn(const std::string& popup, const std::string& id);
    void back();
    // Typed on the keyboard, into whatever field was tapped last; backspaces and return alike.
    void type(const std::string& utf8);
    void backspace(int times = 1);
    void pressReturn();
    void swipe(Engine::Vec2 from, Engine::Vec2 to, double seconds = 0.25);
    // Drags the scroll view that holds `id` with the finger, a swipe at a time inside the view,
    // until the widget's middle is in the view and takes a touch there; false (with the reason in
    // `lastProblem`) when it is not in a scroll view or still out of reach after `swipes` swipes.
    bool scrollTo(const std::string& id, int swipes = 24);

    // Time.
    void wait(double seconds);
    // The player leaves the phone lying with the game open: the device's clock moves on by
    // `seconds`, a frame of `frameSeconds` at a time.
    void idle(double seconds, double frameSeconds = 1.0);
    bool waitUntil(const std::function<bool()>& shownState, double seconds);
    bool waitForShown(const std::string& id, double seconds) {
        return waitUntil([&] { return isShown(id); }, seconds);
    }

    std::string lastProblem;

private:
    bool tapObject(Engine::GameObject* target, const std::string& what);
    void stepFrame();

    Engine::Testing::TestWorld& world_;
    float dt_;
    double playedSeconds_ = 0;
    long frames_ = 0;
    double costliestFrame_ = 0;
    double steppedWall_ = 0;
};

// The player's answers to what a run shows: the first-run tutorial is tapped on when it asks for
// a tap, the die is rolled whenever it waits, and every popup
// is answered by the first of its answer widgets that can be tapped and is not greyed out.
// `answers` maps a popup's name to its answers; the rest use `defaultAnswers`. A popup named in
// `lookSeconds` is looked at that long before it is answered (its offers turn over first).
//
// The answers spend as a player does: a hero hired at a camp and a card bought at a card shop
// when the coins allow (the first offer that is), the village's shops visited, a hurt party
// healed (the largest heal the coins pay for), the fallen revived.
struct RunScript {
    static std::vector<std::string> buyThenLeave() { return {"buy0", "buy1", "buy2", "close"}; }
    std::map<std::string, std::vector<std::string>> answers{
        {"Popups/PopupMercenaryCamp", buyThenLeave()},
        {"Popups/PopupMagicCardShop", buyThenLeave()},
        {"Popups/PopupVillage", {"buttonCamp", "buttonCard", "buttonBuffHp", "close"}},
        {"Popups/PopupHealth", {"heal2", "heal1", "heal0", "close"}},
        {"Popups/PopupMecenaryRevival", {"buttonRevive", "close"}},
        // A hero arriving while six are held: the party stays as it is.
        {"Popups/PopupFairwellHero", {"releaseNew"}},
    };
    std::map<std::string, double> lookSeconds{
        {"Popups/PopupMercenaryCamp", 2.0},
        {"Popups/PopupMagicCardShop", 2.0},
        {"Popups/PopupVillage", 1.0},
        {"Popups/PopupHealth", 1.0},
        {"Popups/PopupMecenaryRevival", 1.0},
    };
    std::vector<std::string> defaultAnswers{"claim", "buttonClaim", "ok", "buttonOk", "close", "buttonClose",
                                            "buttonCut", "buttonInvistigate", "buttonSpin", "touchToContinue"};

    // The answers of a player who closes every shop and every offer unbought.
    static RunScript leavingEveryShop() {
        RunScript script;
        script.answers.clear();
        script.lookSeconds.clear();
        return script;
    }
};

struct RunOutcome {
    bool reachedResult = false;
    std::string resultPopup;       // the name of the popup the run ended on
    int rolls = 0;                 // taps on the die
    std::vector<std::string> answered; // popups answered, in order
    std::string stuckOn;           // what was shown when nothing could be done for too long
};

// Plays the run on screen until `isResult` says the shown popup ends it (or `seconds` pass, or
// nothing can be done for `stallSeconds`).
RunOutcome playRun(ScriptedPlayer& player, const RunScript& script, const std::function<bool(const std::string&)>& isResult,
                   double seconds, double stallSeconds = 60.0);

} // namespace Keldo::E2e
