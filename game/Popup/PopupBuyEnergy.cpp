/*
 * Offers one fixed stamina refill by two routes, diamonds or a rewarded video, that meet in
 * grant(). canGrant() is asked before anything is spent or a video starts, and takeGrant() uses up
 * the grant before the stamina is added. Apart from that, a countdown sequence ticks once a second
 * while stamina is below full, and each StaminaUpdatedEvent replaces it with a new one. The look
 * functions at the end build the objects and then find them again by id, so an id must be changed
 * in both places.
 */
#include "Popup/PopupBuyEnergy.h"

#include "Helper/AdHelper.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/StaminaStore.h"
#include "Helper/TextFormat.h"
#include "Helper/TimedRewardSchedule.h"
#include "Popup/PopupBuyStamina.h"
#include "Popup/PopupClaimReward.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Ui/UiResourceStamina.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

void PopupBuyEnergy::onStart() {
    Popup::onStart();
    if (Text* t = textAmount.get()) t->setText("x" + std::to_string(kAmount));
    if (Text* t = textDiamondPrice.get()) t->setText(TextFormat::formatNumber(kDiamondPrice) + " diamonds");
    showFullOrCountdown();
}

void PopupBuyEnergy::onEnable() {
    Popup::onEnable();
    EventBus::AddListener<StaminaUpdatedEvent>(this);
}

// Mirrors onEnable in reverse order; the bus is given this pointer, so each add needs its remove.
void PopupBuyEnergy::onDisable() {
    EventBus::RemoveListener<StaminaUpdatedEvent>(this);
    Popup::onDisable();
}

void PopupBuyEnergy::OnEvent(StaminaUpdatedEvent) {
    // Without the stop, the old countdown would run on beside the new one and both would write the
    // same text.
    stopAllSequences();
    showFullOrCountdown();
}

void PopupBuyEnergy::showFullOrCountdown() {
    const bool full = StaminaStore::isFullStamina();
    if (ItemNode* node = nodeCountdown_Full.get()) node->setPositive(!full);
    if (!full && isActiveAndEnabled()) startSequence(coroutineRecoverCountdown());
}

Sequence PopupBuyEnergy::coroutineRecoverCountdown() {
    // The snapshot is read once and then counted down locally: 2 writes 2, 1 and 0 a second apart
    // and ends. A negative value is drawn as 0 and ends at once. Nothing is read again at 0; the
    // next StaminaUpdatedEvent starts the next countdown.
    int64_t seconds = TimedRewardSchedule::getRewardSnapshot(TimedRewardId::Stamina, true).secondsToNext;
    while (true) {
        if (Text* t = textCountdownTime.get()) t->setText(staminaCountdownText(std::max<int64_t>(seconds, 0)));
        if (seconds <= 0) co_return;
        co_await waitSeconds(1.0);
        --seconds;
    }
}

// Callers must have taken the grant first. The stamina is added before the canvas is looked up, so
// a missing canvas costs only the reward popup.
void PopupBuyEnergy::grant() {
    StaminaStore::update(kAmount);
    UiResourceStamina::refreshAll();
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupClaimReward(*canvas, ClaimRewardType::Energy, kAmount);
    close();
}

void PopupBuyEnergy::onClickButtonBuyWithDiamond() {
    if (!canGrant()) return;
    // A balance of exactly 180 is enough, while 179 gets the toast. The grant is not yet taken
    // here, so the player can try again.
    if (ResourceDiamond::value() < kDiamondPrice) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(kShortText, 1.5f);
        return;
    }
    takeGrant();
    ResourceDiamond::update(-kDiamondPrice, true);
    ResourceDiamond::refreshUi();
    grant();
}

void PopupBuyEnergy::onClickButtonGetAd() {
    if (!canGrant()) return;
    // The video ends later, when the popup may be gone or the diamond button may have used the
    // grant, so the callback tests both again.
    Ref<PopupBuyEnergy> self(this);
    AdHelper::showRewardedVideoValidated(kAdItemId, [self] {
        PopupBuyEnergy* popup = self.get();
        if (popup && popup->takeGrant()) popup->grant();
    }, {});
}

void PopupBuyEnergy::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    textAmount = map.map(textAmount);
    textDiamondPrice = map.map(textDiamondPrice);
    textCountdownTime = map.map(textCountdownTime);
    nodeCountdown_Full = map.map(nodeCountdown_Full);
}

namespace {

using namespace Keldo::PopupLook;

UiNode buyEnergySpec() {
    std::vector<UiNode> body = staminaRecoveryLine();
    body.insert(body.end(), {
                  Ui::image({.id = "iconEnergy", .rect = UiRect::at({0.5f, 1}, {-120, -340}, {130, 130}), .sprite = "stamina icon", .raycastTarget = false}),
                  label("textAmount", "", UiRect::at({0.5f, 1}, {60, -340}, {200, 110}), "heading"),
                  labelledButton("buttonDiamond", "", UiRect::at({0.5f, 0}, {-200, 160}, {340, 140}), Color::rgba8(70, 110, 200)),
                  labelledButton("buttonAd", "Watch an advert", UiRect::at({0.5f, 0}, {200, 160}, {340, 140})),
                  UiPieces::closeButton()});
    return frame("Energy", {900, 900}, std::move(body));
}

void bindBuyEnergy(UiBindings& ui) {
    auto* popup = bindPopup<PopupBuyEnergy>(ui);
    popup->textAmount = ref<Text>(ui, "textAmount");
    // The button is built with an empty label, and onStart writes the price into it from
    // kDiamondPrice.
    popup->textDiamondPrice = ref<Text>(ui, "buttonDiamondLabel");
    popup->textCountdownTime = ref<Text>(ui, "textCountdownTime");
    popup->nodeCountdown_Full = Ref<ItemNode>(itemNode(ui, "countdown", "full"));
    bindStaminaButtons<ButtonText>(ui, popup);
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
}

} // namespace

void registerPopupBuyEnergyLook() { PopupLook::add<PopupBuyEnergy>(buyEnergySpec, bindBuyEnergy); }

Popup* showPopupBuyEnergy(CanvasGlobal& canvas) { return canvas.open<PopupBuyEnergy>(); }

} // namespace Keldo
