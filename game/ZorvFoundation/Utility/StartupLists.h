#pragma once
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ZorvFoundation/Utility/IHelperInit.h"

namespace Keldo {

// One step of the store start-up or of the late work, named so that the lists can be read back.
// A bare callable makes an unnamed step (tests' own lists).
struct StartupStep {
    std::string name;
    std::function<void()> run;

    StartupStep(std::string stepName, std::function<void()> work) : name(std::move(stepName)), run(std::move(work)) {}
    template <typename F>
        requires std::invocable<F&> && (!std::same_as<std::decay_t<F>, StartupStep>)
    StartupStep(F work) : run(std::move(work)) {}

    void operator()() const {
        if (run) run();
    }
};

// One guarded step of the outside-services sequence.
struct OutsideServiceStep {
    std::string name;
    std::function<void()> run;
};

// The work the start-up object runs, in order. Each list is read when its step comes: the
// helpers when the start-up object is constructed, the store start-up on the creation frame,
// the late work on the frame after, the outside-service steps when their sequence starts.
struct StartupWork {
    std::vector<StartupStep> storeStartup;
    std::vector<IHelperInit*> helpers;
    std::vector<StartupStep> lateStartup;
    std::vector<OutsideServiceStep> outsideServices;
};

// The one place that names the game's start-up work. Tests replace it.
class StartupLists {
public:
    static std::vector<StartupStep> storeStartup();
    static std::vector<IHelperInit*> helpers();
    static std::vector<StartupStep> lateStartup();
    static std::vector<OutsideServiceStep> outsideServices();

    // Room the tween library keeps for tweens and tween sequences.
    static void initTweens(int tweenCapacity, int sequenceCapacity);

    // Replaces the game's lists until `restore`.
    static void replace(StartupWork work);
    static void restore();

private:
    static std::optional<StartupWork>& replaced();
};

} // namespace Keldo
