/*
 * Builds the settings popup and turns its clicks into changes of the stored settings. settingSpec
 * lays out the nodes, bindSetting ties them by id to the popup's fields and handlers, and
 * registerPopupSettingLook registers the two together. Each switch handler writes to SettingsStore
 * and then has showSwitches read the store again, so the display follows what was stored and not
 * what was clicked. Renaming, quitting and restoring purchases go through other popups or the
 * store and finish in call-backs that may run after the click handler has returned.
 */
#include "Popup/PopupSetting.h"

#include "Helper/SettingsStore.h"
#include "Helper/UserProfile.h"
#include "Meta/YrkIap.h"
#include "Popup/DialogPopups.h"
#include "Popup/PopupLook.h"
#include "Popup/PopupNickName.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/Dialog.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "engine/core/Log.h"
#include "ZorvFoundation/Utility/Clipboard.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

namespace {
// Finds the canvas by itself and needs no popup, so call-backs can use it at any time; without a
// canvas the text is not shown.
void toast(const char* text) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(text, 1.5f);
}
} // namespace

// Filling at each enable, and not once at start, picks up values that changed while the popup was
// disabled.
void PopupSetting::onEnable() {
    Popup::onEnable();
    updateUi();
}

// Also called when the rename popup closes. Each node is tested first, so a look that lacks one
// still works; without a main user the name text stays as it was.
void PopupSetting::updateUi() {
    showSwitches();
    if (Text* t = textUserId.get()) t->setText(std::to_string(SettingsStore::uuid()));
    if (Text* t = textName.get())
        if (const UserProfile* user = UserProfile::mainUser()) t->setText(user->userName);
}

// Any volume above zero counts as on: 0.3 shows ON, 0 shows OFF.
void PopupSetting::showSwitches() {
    if (ItemNode* n = nodeMusic.get()) n->setPositive(SettingsStore::music() > 0.f);
    if (ItemNode* n = nodeSound.get()) n->setPositive(SettingsStore::soundFx() > 0.f);
    if (ItemNode* n = nodeVibration.get()) n->setPositive(SettingsStore::isVibrationEnabled());
    if (ItemNode* n = nodeNotification.get()) n->setPositive(SettingsStore::isNotificationsEnabled());
}

// Switches between silence and full volume and does not remember a level in between: 0.4 becomes
// 0, and the next click gives 1.
void PopupSetting::onClickButtonMusic() {
    SettingsStore::setMusicVolume(SettingsStore::music() == 0.f ? 1.f : 0.f);
    showSwitches();
}

void PopupSetting::onClickButtonSound() {
    SettingsStore::setSoundFxVolume(SettingsStore::soundFx() == 0.f ? 1.f : 0.f);
    showSwitches();
}

void PopupSetting::onClickButtonVibration() {
    SettingsStore::setVibration(!SettingsStore::isVibrationEnabled());
    showSwitches();
}

void PopupSetting::onClickButtonNotification() {
    SettingsStore::setNotification(!SettingsStore::isNotificationsEnabled());
    showSwitches();
}

void PopupSetting::onClickButtonRename() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    Popup* rename = canvas ? showPopupNickName(*canvas) : nullptr;
    if (!rename) return;
    // The listener outlives this call, so it looks the popup up through a Ref and does nothing if
    // that gives null. It runs however the rename popup closes; with an unchanged name the refresh
    // just shows the same values.
    Ref<PopupSetting> self(this);
    rename->setOnClosedListener([self] {
        if (PopupSetting* popup = self.get()) popup->updateUi();
    });
}

// Copies the id as shown on screen and asks the store only when the text node is missing.
void PopupSetting::onClickButtonCopyUserId() {
    const Text* t = textUserId.get();
    Clipboard::copy(t ? t->text() : std::to_string(SettingsStore::uuid()));
    toast(kCopiedText);
}

void PopupSetting::onClickButtonExit() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    DialogListener* dialog = canvas ? showDialogTwoButton(*canvas, kExitTitle, kExitContent, kExitStay, kExitQuit) : nullptr;
    if (!dialog) return;
    // Only the quit button gets an action here; staying needs none. The call-back captures
    // nothing, so it does not depend on this popup still being there.
    dialog->setActionOnRightButtonClick([] {
        Log::info("PopupSetting: the player quit the game");
        // The full name is needed to reach the class Engine inside the namespace of the same name.
        // exists() is asked before instance() is used.
        if (Keldo::Engine::Engine::exists()) Keldo::Engine::Engine::instance().requestQuit();
    });
}

// A player who reinstalled gets what the store still holds for them, and is told so.
void PopupSetting::onClickButtonRestorePurchases() {
    YrkIap* store = YrkIap::instance();
    if (!store) {
        toast(kRestoreFailedText);
        return;
    }
    // Shown before the request, so that the result's toast comes second even if the answer arrives
    // at once.
    toast(kRestoreAskedText);
    // The lambda captures nothing, so the answer may come after the popup has closed.
    store->restorePurchases([](bool ok) { toast(ok ? kRestoreDoneText : kRestoreFailedText); });
}

// A copied popup starts with Refs equal to the source's. A node field added to the class needs a
// line here too, or the copy would go on driving the source's node.
void PopupSetting::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    textName = map.map(textName);
    textUserId = map.map(textUserId);
    nodeMusic = map.map(nodeMusic);
    nodeSound = map.map(nodeSound);
    nodeVibration = map.map(nodeVibration);
    nodeNotification = map.map(nodeNotification);
}

namespace {

using namespace Keldo::PopupLook;

// The key builds the ids and the text is what the player reads: "Notification" gives
// buttonNotification, onNotification and offNotification, while the row says "Notifications". ON
// and OFF share one place, as the ItemNode is meant to show one of them at a time.
UiNode toggleRow(const std::string& key, const std::string& text, float y) {
    return Ui::button({.id = "button" + key,
                       .rect = UiRect::at({0.5f, 1}, {0, y}, {760, 120}),
                       .skin = "plain",
                       .children = {Ui::text({.id = "label" + key, .rect = UiRect::at({0, 0.5f}, {40, 0}, {440, 100}), .text = text, .style = "bodyLeft"}),
                                    Ui::text({.id = "on" + key, .rect = UiRect::at({1, 0.5f}, {-40, 0}, {160, 100}), .text = "ON", .style = "value"}),
                                    Ui::text({.id = "off" + key, .rect = UiRect::at({1, 0.5f}, {-40, 0}, {160, 100}), .text = "OFF", .style = "value"})}});
}

// The switch rows are 120 high and set 140 apart (-450, -590, -730, -870), which leaves 20 between
// them; a new row has to keep that step.
UiNode settingSpec() {
    return frame("Settings", {940, 1500},
                 {Ui::image({.id = "rowName", .rect = UiRect::at({0.5f, 1}, {0, -170}, {760, 110}), .color = kCell,
                             .children = {label("textName", "", UiRect::at({0, 0.5f}, {30, 0}, {460, 90}), "bodyLeft"),
                                          Ui::button({.id = "buttonRename", .rect = UiRect::at({1, 0.5f}, {-20, 0}, {220, 84}), .label = "Rename", .skin = "primary"})}}),
                  Ui::image({.id = "rowUserId", .rect = UiRect::at({0.5f, 1}, {0, -300}, {760, 110}), .color = kCell,
                             .children = {label("labelUserId", "User ID", UiRect::at({0, 0.5f}, {30, 0}, {180, 90}), "bodyLeft"),
                                          label("textUserId", "", UiRect::at({0, 0.5f}, {220, 0}, {260, 90}), "bodyLeft"),
                                          Ui::button({.id = "buttonCopyUserId", .rect = UiRect::at({1, 0.5f}, {-20, 0}, {220, 84}), .label = "Copy", .skin = "plain"})}}),
                  toggleRow("Music", "Music", -450), toggleRow("Sound", "Sound", -590), toggleRow("Vibration", "Vibration", -730),
                  toggleRow("Notification", "Notifications", -870),
                  Ui::button({.id = "buttonRestorePurchases", .rect = UiRect::at({0.5f, 0}, {0, 230}, {620, 120}), .label = "Restore purchases", .skin = "plain"}),
                  Ui::button({.id = "buttonExit", .rect = UiRect::at({0.5f, 0}, {0, 80}, {620, 120}), .label = "Quit the game", .skin = "danger"}),
                  UiPieces::closeButton()});
}

// Names are matched as plain strings, so renaming an id in settingSpec or toggleRow means renaming
// it here as well.
void bindSetting(UiBindings& ui) {
    auto* popup = bindPopup<PopupSetting>(ui);
    popup->textName = ref<Text>(ui, "textName");
    popup->textUserId = ref<Text>(ui, "textUserId");
    popup->nodeMusic = Ref<ItemNode>(itemNode(ui, "onMusic", "offMusic"));
    popup->nodeSound = Ref<ItemNode>(itemNode(ui, "onSound", "offSound"));
    popup->nodeVibration = Ref<ItemNode>(itemNode(ui, "onVibration", "offVibration"));
    popup->nodeNotification = Ref<ItemNode>(itemNode(ui, "onNotification", "offNotification"));
    ui.onClick("buttonMusic", popup, &PopupSetting::onClickButtonMusic);
    ui.onClick("buttonSound", popup, &PopupSetting::onClickButtonSound);
    ui.onClick("buttonVibration", popup, &PopupSetting::onClickButtonVibration);
    ui.onClick("buttonNotification", popup, &PopupSetting::onClickButtonNotification);
    ui.onClick("buttonRename", popup, &PopupSetting::onClickButtonRename);
    ui.onClick("buttonCopyUserId", popup, &PopupSetting::onClickButtonCopyUserId);
    ui.onClick("buttonRestorePurchases", popup, &PopupSetting::onClickButtonRestorePurchases);
    ui.onClick("buttonExit", popup, &PopupSetting::onClickButtonExit);
    // close belongs to Popup, so the cast makes the object's type agree with the member pointer's
    // class.
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
}

} // namespace

void registerPopupSettingLook() { PopupLook::add<PopupSetting>(settingSpec, bindSetting); }

// Takes no data, since onEnable fills the popup.
Popup* showPopupSetting(CanvasGlobal& canvas) { return canvas.open<PopupSetting>(); }

} // namespace Keldo
