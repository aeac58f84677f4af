#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ZorvFoundation/Utility/IHelperInit.h"

namespace Keldo {

// One guarded step of the outside-services sequence.
struct OutsideServiceStep {
    std::string name;
    std::function<void()> run;
};

// The work the start-up object runs, in order. Each list is read when its step comes: the
// helpers when the start-up object is constructed, the store start-up on the creation frame,
// the late work on the frame after, the outside-service steps when their sequence starts.
struct StartupWork {
    std::vector<std::function<void()>> storeStartup;
    std::vector<IHelperInit*> helpers;
    std::vector<std::function<void()>> lateStartup;
    std::vector<OutsideServiceStep> outsideServices;
};

// The one place that names the game's start-up work. Tests replace it.
class StartupLists {
public:
    static std::vector<std::function<void()>> storeStartup();
    static std::vector<IHelperInit*> helpers();
    static std::vector<std::function<void()>> lateStartup();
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
