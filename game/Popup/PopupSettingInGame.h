#pragma once
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

class ItemNode;

// The settings of a run. It pauses the run for as long as it is open (from its first frame to
// its close) and shows music, sound, vibration and notifications as toggles: music and sound
// switch between 0 and 1, never back to an earlier value. Quit asks first; yes goes to the lobby,
// and however the question closes, this popup closes too.
class PopupSettingInGame : public Popup {
public:
    KELDO_POPUP_CLASS(PopupSettingInGame)
    PopupSettingInGame() = default;

    static constexpr const char* kQuitTitle = "Leave the run?";
    static constexpr const char* kQuitContent = "The run ends here and its rewards are lost.";
    static constexpr const char* kQuitYes = "Leave";
    static constexpr const char* kQuitNo = "Stay";

    Engine::Ref<ItemNode> nodeMusic, nodeSound, nodeVibration, nodeNotification;

    void onClickButtonMusic();
    void onClickButtonSound();
    void onClickButtonVibration();
    void onClickButtonNotification();
    void onClickButtonQuit();

    void onStart() override;
    void onPopupAction(PopupAction action) override;
    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupSettingInGame(const PopupSettingInGame&) = default;

private:
    void showStates();
};

class CanvasGlobal;
Popup* showPopupSettingInGame(CanvasGlobal& canvas);

} // namespace Keldo
