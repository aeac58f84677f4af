/*
 * Runs the settings popup shown during a run, which holds the game paused while it is open.
 * onStart pauses GcVanto and the Closed step resumes it, so the two must stay paired. The switches
 * write to SettingsStore and are redrawn from it by showStates. Leaving the run goes through a
 * confirming dialog whose left button starts the change to the lobby scene, and the dialog's
 * closing closes this popup too. The layout and its bindings meet only through id strings and are
 * registered together at the end.
 */
#include "Popup/PopupSettingInGame.h"

#include "Game/Core/GcVanto.h"
#include "Helper/SettingsStore.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/Dialog.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/SceneSwitcher.h"
#include "Popup/PopupLook.h"
#include "Popup/DialogPopups.h"

namespace Keldo {

using namespace Engine;

// The game object may be absent, in which case the popup still works as a plain settings panel.
void PopupSettingInGame::onStart() {
    Popup::onStart();
    if (GcVanto* gc = GcVanto::instance()) gc->pause();
    showStates();
}

// Reads everything anew from the store, so one call after any change is enough. A volume counts as
// on as soon as it is above zero.
void PopupSettingInGame::showStates() {
    if (ItemNode* n = nodeMusic.get()) n->setPositive(SettingsStore::music() > 0.f);
    if (ItemNode* n = nodeSound.get()) n->setPositive(SettingsStore::soundFx() > 0.f);
    if (ItemNode* n = nodeVibration.get()) n->setPositive(SettingsStore::isVibrationEnabled());
    if (ItemNode* n = nodeNotification.get()) n->setPositive(SettingsStore::isNotificationsEnabled());
}

// Goes to 0 from any audible level and to full volume from 0: 0.6 becomes 0, then 1. The earlier
// level is not kept.
void PopupSettingInGame::onClickButtonMusic() {
    SettingsStore::setMusicVolume(SettingsStore::music() == 0.f ? 1.f : 0.f);
    showStates();
}

void PopupSettingInGame::onClickButtonSound() {
    SettingsStore::setSoundFxVolume(SettingsStore::soundFx() == 0.f ? 1.f : 0.f);
    showStates();
}

// The stored value is what gets inverted, not the state of the node on screen.
void PopupSettingInGame::onClickButtonVibration() {
    SettingsStore::setVibration(!SettingsStore::isVibrationEnabled());
    showStates();
}

void PopupSettingInGame::onClickButtonNotification() {
    SettingsStore::setNotification(!SettingsStore::isNotificationsEnabled());
    showStates();
}

// Without a canvas or a dialog nothing happens and the popup stays open, with the game still
// paused.
void PopupSettingInGame::onClickButtonQuit() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    DialogListener* dialog = canvas ? showDialogTwoButton(*canvas, kQuitTitle, kQuitContent, kQuitYes, kQuitNo) : nullptr;
    if (!dialog) return;
    Ref<PopupSettingInGame> self(this);
    // Only the left button, kQuitYes, gets an action; it captures nothing and so does not need the
    // popup.
    dialog->setActionOnLeftButtonClick([] {
        SceneSwitcher::performSceneTransition(SceneSwitcher::kSceneLobby, LoadSceneMode::Single, true,
                                              SceneSwitcher::kFadeInDuration, SceneSwitcher::kStayDuration,
                                              SceneSwitcher::kFadeOutDuration, {});
    });
    // Runs on the dialog's closing whatever the answer was, so a player who declines returns to
    // the run and not to the settings. The popup may be gone or disabled by then, hence the Ref
    // and the active test before close.
    dialog->setOnClosedListener([self] {
        if (PopupSettingInGame* popup = self.get(); popup && popup->isActiveAndEnabled()) popup->close();
    });
}

// Waits for the Closed step, so the game stays paused through the earlier ones. GcVanto is fetched
// again here, since it may no longer exist after a change of scene.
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

namespace {

using namespace Keldo::Engine;
using namespace Keldo::PopupLook;

// The ids come from the key and the visible words from the label, so the wording can change
// without touching bindSettingInGame.
UiNode toggleRow(const std::string& key, const std::string& label, float y) {
    return Ui::button({.id = "button" + key,
                       .rect = UiRect::at({0.5f, 1}, {0, y}, {720, 130}),
                       .skin = "plain",
                       .children = {Ui::text({.id = "label" + key, .rect = UiRect::at({0, 0.5f}, {40, 0}, {400, 100}), .text = label, .style = "bodyLeft"}),
                                    Ui::text({.id = "on" + key, .rect = UiRect::at({1, 0.5f}, {-40, 0}, {160, 100}), .text = "ON", .style = "value"}),
                                    Ui::text({.id = "off" + key, .rect = UiRect::at({1, 0.5f}, {-40, 0}, {160, 100}), .text = "OFF", .style = "value"})}});
}

// Rows are 130 high at steps of 150 (-180, -330, -480, -630), leaving 20 between neighbours.
UiNode settingInGameSpec() {
    return frame("Settings",
                 {900, 1100},
                 {toggleRow("Music", "Music", -180), toggleRow("Sound", "Sound", -330), toggleRow("Vibration", "Vibration", -480),
                  toggleRow("Notification", "Notifications", -630),
                  Ui::button({.id = "buttonQuit", .rect = UiRect::at({0.5f, 0}, {0, 70}, {620, 140}), .label = "Leave the run", .skin = "danger"}),
                  UiPieces::closeButton()});
}

// Each on/off pair becomes one ItemNode, which showStates then switches. The ids must match those
// toggleRow makes, such as "on" + "Music".
void bindSettingInGame(UiBindings& ui) {
    auto* popup = bindPopup<PopupSettingInGame>(ui);
    popup->nodeMusic = itemNode(ui, "onMusic", "offMusic");
    popup->nodeSound = itemNode(ui, "onSound", "offSound");
    popup->nodeVibration = itemNode(ui, "onVibration", "offVibration");
    popup->nodeNotification = itemNode(ui, "onNotification", "offNotification");
    ui.onClick("buttonMusic", popup, &PopupSettingInGame::onClickButtonMusic);
    ui.onClick("buttonSound", popup, &PopupSettingInGame::onClickButtonSound);
    ui.onClick("buttonVibration", popup, &PopupSettingInGame::onClickButtonVibration);
    ui.onClick("buttonNotification", popup, &PopupSettingInGame::onClickButtonNotification);
    ui.onClick("buttonQuit", popup, &PopupSettingInGame::onClickButtonQuit);
    // The cast gives the object the same class as &Popup::close, which is declared in the base.
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
}

} // namespace

void registerPopupSettingInGameLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    add<PopupSettingInGame>(settingInGameSpec, bindSettingInGame);
}

// There is nothing to pass in: onStart pauses the game and sets the switches.
Popup* showPopupSettingInGame(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupSettingInGame>();
    return popup;
}

} // namespace Keldo
