/*
 * Splits start-up between onCreate, which claims the single live slot and does the synchronous
 * work, and onEnable, which starts two coroutines that spread the rest over later frames.
 * sequencesPending_ links the two: a rejected duplicate leaves it false, so its onEnable starts
 * nothing. Completion is declared by delayedStartup alone and does not wait for
 * thirdPartiesInitialize.
 */
#include "ZorvFoundation/Utility/InitScript.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "ZorvFoundation/Utility/BackPressHandler.h"
#include "ZorvFoundation/Utility/Device.h"
#include "ZorvFoundation/Utility/StartupLists.h"

namespace Keldo {
namespace {
Engine::Ref<InitScript>& live() {
    static Engine::Ref<InitScript> ref;
    return ref;
}
} // namespace

// The list is taken once, so init and lateInit walk the same helpers in the same order.
InitScript::InitScript() : helpers_(StartupLists::helpers()) {}

InitScript* InitScript::instance() { return live().get(); }

void InitScript::waitForInitializationComplete(std::function<void()> callback) {
    if (initializationComplete_) {
        if (callback) callback();
        return;
    }
    waiting_.push_back(std::move(callback));
}

void InitScript::onCreate() {
    InitScript* current = instance();
    if (current && current != this) {
        Engine::destroy(gameObject());
        return;
    }
    live() = Engine::Ref<InitScript>(this);
    gameObject()->dontDestroyOnLoad();
    applyEngineSettings();
    initHelpers();
    // Sequences need a live component, which this one becomes right after onCreate.
    sequencesPending_ = true;
    gameObject()->addComponent<BackPressHandler>();
}

void InitScript::onEnable() {
    // Cleared on the first pass, so disabling and enabling the object again does not repeat the
    // start-up.
    if (!sequencesPending_) return;
    sequencesPending_ = false;
    startSequence(delayedStartup());
    startSequence(thirdPartiesInitialize());
}

void InitScript::applyEngineSettings() {
    Engine::Application::setTargetFrameRate(120);
    Engine::Input::setMultiTouchEnabled(false);
    Engine::Application::setScreenNeverSleeps(true);
    StartupLists::initTweens(1000, 200);
    Device::setScreenOrientation(Device::designOrientation);
    Engine::Log::setEnabled(true);
}

void InitScript::initHelpers() {
    for (auto& start : StartupLists::storeStartup()) start();
    for (IHelperInit* helper : helpers_) helper->init();
}

Engine::Sequence InitScript::delayedStartup() {
    co_await Engine::nextFrame();
    for (auto& late : StartupLists::lateStartup()) late();
    for (IHelperInit* helper : helpers_) helper->lateInit();
    co_await Engine::nextFrame();
    // Set before the callbacks run, so one that registers another has it called at once instead of
    // queued after the list was taken.
    initializationComplete_ = true;
    std::vector<std::function<void()>> waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& callback : waiting)
        if (callback) callback();
}

Engine::Sequence InitScript::thirdPartiesInitialize() {
    std::vector<OutsideServiceStep> steps = StartupLists::outsideServices();
    for (auto& step : steps) {
        // The wait comes before the step, so even the first service starts a frame later, and a
        // slow one shares its frame with no other step.
        co_await Engine::nextFrame();
        try {
            if (step.run) step.run();
        } catch (const std::exception& e) {
            Engine::Log::error(Engine::str("outside service '", step.name, "' failed to start: ", e.what()));
        } catch (...) {
            Engine::Log::error(Engine::str("outside service '", step.name, "' failed to start"));
        }
    }
}

} // namespace Keldo
