#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"
#include "ZorvFoundation/Utility/IHelperInit.h"

namespace Keldo {

// The start-up object: the first behaviour of the start scene. It survives every scene load
// and is never destroyed, so the foundation's static utilities run their timed sequences on
// it (instance()->startSequence(...)). It also carries the back-key handler.
//
// Frames, counted from its creation (the work itself comes from StartupLists):
//   0  engine settings, the stores' start-up, init() of every helper; both sequences started
//   1  the late start-up work, lateInit() of every helper; outside-service step 1
//   2  isInitializationComplete() becomes true, the waiting call-backs run in the order
//      given; outside-service step 2 (one step per frame after that)
// Only the outside-service steps are guarded: an exception there is logged and the next step
// runs on the next frame. A second copy (the start scene loaded again) destroys its object at
// creation and runs nothing.
class InitScript : public Engine::Component {
public:
    InitScript();

    // The live start-up object, or nullptr.
    static InitScript* instance();

    bool isInitializationComplete() const { return initializationComplete_; }
    // Runs `callback` at once when initialisation is complete, else queues it for frame 2.
    // An empty callback is skipped.
    void waitForInitializationComplete(std::function<void()> callback);

    void onCreate() override;
    void onEnable() override;

private:
    void applyEngineSettings();
    void initHelpers();
    Engine::Sequence delayedStartup();
    Engine::Sequence thirdPartiesInitialize();

    std::vector<IHelperInit*> helpers_;
    std::vector<std::function<void()>> waiting_;
    bool initializationComplete_ = false;
    bool sequencesPending_ = false;
};

} // namespace Keldo
