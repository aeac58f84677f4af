#include "Popup/PopupSettingInGame.h"

#include "Game/Core/GcVanto.h"
#include "Helper/SettingsStore.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/Dialog.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"

namespace Keldo {

using namespace Engine;

void PopupSettingInGame::onStart() {
    Popup::onStart();
    if (GcVanto* gc = GcVanto::instance()) gc->pause();
    showStates();
}

void PopupSettingInGame::showStates() {
    if (ItemNode* n = nodeMusic.get()) n->setPositive(SettingsStore::music() > 0.f);
    if (ItemNode* n = nodeSound.get()) n->setPositive(SettingsStore::soundFx() > 0.f);
    if (ItemNode* n = nodeVibration.get()) n->setPositive(SettingsStore::isVibrationEnabled());
    if (ItemNode* n = nodeNotification.get()) n->setPositive(SettingsStore::isNotificationsEnabled());
}

void PopupSettingInGame::onClickButtonMusic() {
    SettingsStore::setMusicVolume(SettingsStore::music() == 0.f ? 1.f : 0.f);
    showStates();
}

void PopupSettingInGame::onClickButtonSound() {
    SettingsStore::setSoundFxVolume(SettingsStore::soundFx() == 0.f ? 1.f : 0.f);
    showStates();
}

void PopupSettingInGame::onClickButtonVibration() {
    SettingsStore::setVibration(!SettingsStore::isVibrationEnabled());
    showStates();
}

void PopupSettingInGame::onClickButtonNotification() {
    SettingsStore::setNotification(!SettingsStore::isNotificationsEnabled());
    showStates();
}

void PopupSettingInGame::onClickButtonQuit() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    DialogListener* dialog = canvas ? canvas->showDialogTwoButton(kQuitTitle, kQuitContent, kQuitYes, kQuitNo) : nullptr;
    if (!dialog) return;
    Ref<PopupSettingInGame> self(this);
    dialog->setActionOnLeftButtonClick([] {
        SceneSwitcher::performSceneTransition(SceneSwitcher::kSceneLobby, LoadSceneMode::Single, true,
                                              SceneSwitcher::kFadeInDuration, SceneSwitcher::kStayDuration,
                                              SceneSwitcher::kFadeOutDuration, {});
    });
    dialog->setOnClosedListener([self] {
        if (PopupSettingInGame* popup = self.get(); popup && popup->isActiveAndEnabled()) popup->close();
    });
}

void PopupSettingInGame::onPopupAction(PopupAction action) {
    if (action == PopupAction::Closed)
        if (GcVanto* gc = GcVanto::instance()) gc->resume();
}

void PopupSettingInGame::remapReferences(const CloneMap& map) {
    nodeMusic = map.map(nodeMusic);
    nodeSound = map.map(nodeSound);
    nodeVibration = map.map(nodeVibration);
    nodeNotification = map.map(nodeNotification);
}

} // namespace Keldo
