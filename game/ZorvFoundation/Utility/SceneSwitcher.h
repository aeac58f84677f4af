#pragma once
#include "engine/scene/Scene.h"

#include <functional>
#include <string>
#include <vector>

namespace Keldo {

// Every switch between the lobby, the board of a run and the fight scene (loaded over the board,
// which stays loaded but hidden), behind a full-screen fade of an overlay of the global canvas.
// The sequences run on the start-up object, which survives the loads they request; they advance
// by the engine's scaled frame time, so a time scale of 0 holds them.
//
// A faded switch, frame by frame: the overlay is put in front, shown at opacity 0, and the first
// fade-in step (this frame's time) runs before the call returns; on the frame after the opacity
// reached 1 the call-back runs and the load is requested (applied at the start of the next
// frame); the cover holds `stayDuration`, the fade-out's first step runs on the frame the hold
// ends, and the overlay is hidden on the frame after its opacity reached 0. Scene names are not
// checked: an unknown one fails in the engine's loading.
class SceneSwitcher {
public:
    static constexpr const char* kSceneLobby = "Lobby";
    static constexpr const char* kSceneBoard = "Board";
    static constexpr const char* kSceneFight = "Fight";
    static constexpr float kFadeInDuration = 0.5f;
    static constexpr float kStayDuration = 0.5f;
    static constexpr float kFadeOutDuration = 0.3f;

    // Without fade the call-back runs and the load is requested before this returns. Returns at
    // once either way. The fight scene fades the fight-loading overlay, any other the transition one.
    static void performSceneTransition(const std::string& scene, Engine::LoadSceneMode loadSceneMode, bool withFade,
                                       float fadeInDuration, float stayDuration, float fadeOutDuration,
                                       std::function<void()> onSwitch);
    static void performSceneTransition2(const std::string& scene, Engine::LoadSceneMode loadSceneMode,
                                        std::function<void()> onSwitch);
    // At full cover of the standard fade: unloads sceneClear, shows the roots of sceneActive that
    // the in-run resource holder names (all when it names none), makes sceneActive the active
    // scene, then runs onSwitch.
    static void backActiveToScene(const std::string& sceneActive, const std::string& sceneClear,
                                  std::function<void()> onSwitch);
    // Nothing when no such scene is loaded.
    static void changedActiveScene(const std::string& sceneName);
    // The named scene's top-level objects whose names match exactly; all of them when rootNames
    // is null or empty. Nothing when no such scene is loaded.
    static void activateSceneRoots(const std::string& scene, bool isActive, const std::vector<std::string>* rootNames);
};

} // namespace Keldo
