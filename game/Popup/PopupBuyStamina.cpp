/*
 * Sells stamina in two rows, a larger amount for diamonds and a smaller one for a rewarded video.
 * Each route uses up the popup's grant, passes its amount to the reward list popup and closes this
 * one. The countdown has a single entry, refreshCountdown, called on start, on a stamina change
 * and when the app comes back to the front; it stops the running sequence before it starts
 * another, so two never write the text together.
 */
#include "Popup/PopupBuyStamina.h"

#include "Helper/ResourceDiamond.h"
#include "Helper/StaminaStore.h"
#include "Helper/TextFormat.h"
#include "Helper/TimedRewardSchedule.h"
#include "Helper/AdHelper.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

// Kept outside the class because the energy popup uses it too; 125 seconds reads as 02:05.
std::string staminaCountdownText(int64_t seconds) { return StringUtils::formatTimerMins(seconds, "{0:00}:{1:00}"); }

void PopupBuyStamina::onStart() {
    Popup::onStart();
    if (Text* t = textAmountDiamond.get()) t->setText("x" + std::to_string(kAmountDiamond));
    if (Text* t = textAmountFree.get()) t->setText("x" + std::to_string(kAmountFree));
    if (Text* t = textDiamondPrice.get()) t->setText(TextFormat::formatNumber(kDiamondPrice) + " diamonds");
    refreshCountdown();
}

void PopupBuyStamina::onEnable() {
    Popup::onEnable();
    EventBus::AddListener<StaminaUpdatedEvent>(this);
}

// The listener goes before the base class is disabled, the reverse of onEnable, so no stamina
// event reaches a disabled popup.
void PopupBuyStamina::onDisable() {
    EventBus::RemoveListener<StaminaUpdatedEvent>(this);
    Popup::onDisable();
}

// The countdown counts its own waits and not the clock, so it can lag after time in the
// background. A new snapshot puts it right.
void PopupBuyStamina::onApplicationFocus(bool hasFocus) {
    if (hasFocus) refreshCountdown();
}

// One return to the app may report both focus and resume; the second call merely restarts the
// countdown.
void PopupBuyStamina::onApplicationPause(bool paused) {
    if (!paused) refreshCountdown();
}

void PopupBuyStamina::refreshCountdown() {
    // Stopped even when stamina is now full, or the old countdown would go on writing under the
    // full state.
    stopAllSequences();
    const bool full = StaminaStore::isFullStamina();
    if (ItemNode* node = nodeCountdown_Full.get()) node->setPositive(!full);
    // A sequence is started only on an active popup; onStart and the later events call this again
    // when there is something to count.
    if (!full && isActiveAndEnabled()) startSequence(coroutineRecoverCountdown());
}

Sequence PopupBuyStamina::coroutineRecoverCountdown() {
    // Taken once per run. When it reaches 0 the text stays at zero and the sequence ends, until
    // refreshCountdown is called again.
    int64_t seconds = TimedRewardSchedule::getRewardSnapshot(TimedRewardId::Stamina, true).secondsToNext;
    while (true) {
        if (Text* t = textCountdownTime.get())
            t->setText("+" + std::to_string(StaminaStore::kStageCost) + " in " + staminaCountdownText(std::max<int64_t>(seconds, 0)));
        if (seconds <= 0) co_return;
        co_await waitSeconds(1.0);
        --seconds;
    }
}

void PopupBuyStamina::onClickButtonBuyWithDiamond() {
    if (!canGrant()) return;
    // Asked after canGrant, so a used grant cannot cost diamonds. A failed payment returns before
    // takeGrant and leaves the buttons usable.
    if (!ResourceDiamond::tryToConsume(kDiamondPrice)) return;
    takeGrant();
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        showPopupListPackageReward(*canvas, RewardType::Stamina, kAmountDiamond, "Stamina bought", true);
    close();
}

void PopupBuyStamina::onClickButtonGetAd() {
    // Checked before the video so that the player is not made to watch one that can no longer pay.
    if (!canGrant()) return;
    Ref<PopupBuyStamina> self(this);
    AdHelper::showRewardedVideoValidated(kAdItemId, [self] {
        PopupBuyStamina* popup = self.get();
        // The diamond route may have taken the grant while the video was on, so takeGrant decides
        // here, not the earlier check.
        if (!popup || !popup->takeGrant()) return;
        if (CanvasGlobal* canvas = CanvasGlobal::instance())
            showPopupListPackageReward(*canvas, RewardType::Stamina, kAmountFree, "Stamina for watching", true);
        popup->close();
    }, {});
}

// The shown popup is a copy of its template, so a Ref missed here would still point at the
// template's texts. A new Ref member needs its own line.
void PopupBuyStamina::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    textAmountDiamond = map.map(textAmountDiamond);
    textDiamondPrice = map.map(textDiamondPrice);
    textAmountFree = map.map(textAmountFree);
    textCountdownTime = map.map(textCountdownTime);
    nodeCountdown_Full = map.map(nodeCountdown_Full);
}

namespace {

using namespace Keldo::PopupLook;

// The rows are 220 high and their positions 260 apart, which leaves a gap of 40. Amount and price
// texts start empty because onStart fills them from the constants.
UiNode buyStaminaSpec() {
    std::vector<UiNode> body = staminaRecoveryLine();
    body.insert(body.end(), {
                  Ui::image({.id = "rowDiamond",
                             .rect = UiRect::at({0.5f, 1}, {0, -360}, {800, 220}),
                             .color = kCell,
                             .children = {Ui::image({.id = "iconStaminaDiamond", .rect = UiRect::at({0, 0.5f}, {90, 0}, {110, 110}), .sprite = "stamina icon", .raycastTarget = false}),
                                          label("textAmountDiamond", "", UiRect::at({0, 0.5f}, {170, 0}, {200, 100}), "heading"),
                                          labelledButton("buttonDiamond", "", UiRect::at({1, 0.5f}, {-40, 0}, {320, 130}), Color::rgba8(70, 110, 200))}}),
                  Ui::image({.id = "rowAd",
                             .rect = UiRect::at({0.5f, 1}, {0, -620}, {800, 220}),
                             .color = kCell,
                             .children = {Ui::image({.id = "iconStaminaAd", .rect = UiRect::at({0, 0.5f}, {90, 0}, {110, 110}), .sprite = "stamina icon", .raycastTarget = false}),
                                          label("textAmountFree", "", UiRect::at({0, 0.5f}, {170, 0}, {200, 100}), "heading"),
                                          labelledButton("buttonAd", "Watch an advert", UiRect::at({1, 0.5f}, {-40, 0}, {320, 130}))}}),
                  UiPieces::closeButton()});
    return frame("Stamina", {900, 1000}, std::move(body));
}

void bindBuyStamina(UiBindings& ui) {
    auto* popup = bindPopup<PopupBuyStamina>(ui);
    popup->textAmountDiamond = ref<Text>(ui, "textAmountDiamond");
    popup->textAmountFree = ref<Text>(ui, "textAmountFree");
    popup->textDiamondPrice = ref<Text>(ui, "buttonDiamondLabel");
    popup->textCountdownTime = ref<Text>(ui, "textCountdownTime");
    popup->nodeCountdown_Full = Ref<ItemNode>(itemNode(ui, "countdown", "full"));
    // The ids buttonDiamond and buttonAd are the same in both popups that use this helper.
    bindStaminaButtons<ButtonText>(ui, popup);
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
}

} // namespace

void registerPopupBuyStaminaLook() { PopupLook::add<PopupBuyStamina>(buyStaminaSpec, bindBuyStamina); }

Popup* showPopupBuyStamina(CanvasGlobal& canvas) { return canvas.open<PopupBuyStamina>(); }

} // namespace Keldo
