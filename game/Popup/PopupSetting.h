#pragma once
#include "ZorvFoundation/Ui/Popup.h"
#include "engine/core/Object.h"

namespace Keldo::Engine {
class Text;
}

namespace Keldo {

class ItemNode;

// The lobby's settings: music, sound, vibration and notification switches (stored and applied
// at once by SettingsStore), the player's name and user id, renaming, restoring purchases and
// quitting. The popup keeps no state of its own.
class PopupSetting : public Popup {
public:
    KELDO_POPUP_CLASS(PopupSetting)
    PopupSetting() = default;

    static constexpr const char* kCopiedText = "User ID copied";
    static constexpr const char* kRestoreAskedText = "Restoring your purchases...";
    static constexpr const char* kRestoreDoneText = "Your purchases are restored";
    static constexpr const char* kRestoreFailedText = "Purchases could not be restored";
    static constexpr const char* kExitTitle = "Quit the game?";
    static constexpr const char* kExitContent = "Your progress is saved.";
    static constexpr const char* kExitStay = "Stay";
    static constexpr const char* kExitQuit = "Quit";

    Engine::Ref<Engine::Text> textName, textUserId;
    Engine::Ref<ItemNode> nodeMusic, nodeSound, nodeVibration, nodeNotification;

    void onEnable() override;
    void updateUi();
    void onClickButtonMusic();
    void onClickButtonSound();
    void onClickButtonVibration();
    void onClickButtonNotification();
    void onClickButtonRename();
    void onClickButtonCopyUserId();
    void onClickButtonExit();
    void onClickButtonRestorePurchases();

    void remapReferences(const Engine::CloneMap& map) override;

protected:
    PopupSetting(const PopupSetting&) = default;

private:
    void showSwitches();
};

class CanvasGlobal;
Popup* showPopupSetting(CanvasGlobal& canvas);

} // namespace Keldo
