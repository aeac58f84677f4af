/*
 * Shows how many raid tickets are held and counts down to the next one. First start, a ticket
 * event, regained focus and the end of a pause all lead to refresh, which rewrites the number and
 * either shows the full message or replaces the running countdown with a new one. countdown_ holds
 * the id of that sequence, so at most one runs at a time.
 */
#include "Popup/PopupRaidTicket.h"

#include "Helper/ResourceRaidTicket.h"
#include "Helper/TextFormat.h"
#include "Helper/TimedRewardSchedule.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Utility/StringUtils.h"

namespace Keldo {

using namespace Engine;

void PopupRaidTicket::onStart() {
    Popup::onStart();
    // Focus and pause callbacks that come before this point are ignored, as the first refresh
    // belongs to onStart.
    started_ = true;
    refresh();
}

void PopupRaidTicket::onEnable() {
    Popup::onEnable();
    EventListenerExtensions::StartEventListener<RaidTicketUpdatedEvent>(this);
}

void PopupRaidTicket::onDisable() {
    EventListenerExtensions::StopEventListener<RaidTicketUpdatedEvent>(this);
    Popup::onDisable();
}

void PopupRaidTicket::onApplicationFocus(bool hasFocus) {
    if (hasFocus && started_) refresh();
}

void PopupRaidTicket::onApplicationPause(bool paused) {
    if (!paused && started_) refresh();
}

void PopupRaidTicket::refresh() {
    if (Text* text = textTicketValue.get()) text->setText(TextFormat::formatNumber(ResourceRaidTicket::value(), "", ""));
    // Only the countdown: the popup base runs its own sequences on this object.
    if (countdown_) stopSequence(countdown_);
    // Stopping and clearing come before the full check, so a counter that has just filled up
    // leaves neither a ticking sequence nor an old id behind.
    countdown_ = 0;
    ItemNode* node = nodeCountdown_Full.get();
    if (ResourceRaidTicket::instance().isFull()) {
        if (node) node->setPositive(false);
        return;
    }
    if (node) node->setPositive(true);
    countdown_ = startSequence(countdown(TimedRewardSchedule::getRewardSnapshot(ResourceRaidTicket::kTimedId, true).secondsToNext));
}

// The text is written before each wait, so the time appears at once: from 2 it shows 2, 1 and 0
// with two waits between. A negative start shows 0 and ends. The seconds are counted down and not
// read from a clock, so time spent away is made up by the next refresh.
Sequence PopupRaidTicket::countdown(int64_t secondsLeft) {
    while (true) {
        const int64_t shown = secondsLeft > 0 ? secondsLeft : 0;
        if (Text* text = textCountdownTime.get())
            text->setText(StringUtils::FormatString(kLineFormat, TextFormat::formatNumber(1, "", ""),
                                                    StringUtils::formatTimerHours(shown, kTimeFormat)));
        if (secondsLeft <= 0) co_return;
        co_await waitSeconds(1.0);
        --secondsLeft;
    }
}

void PopupRaidTicket::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    textCountdownTime = map.map(textCountdownTime);
    textTicketValue = map.map(textTicketValue);
    nodeCountdown_Full = map.map(nodeCountdown_Full);
}

namespace {

using namespace Keldo::PopupLook;

// The two panels share one rectangle. The ItemNode bound to them takes recovering as its positive
// side and full as its negative one, which is what refresh switches.
UiNode ticketSpec() {
    return frame("Raid Tickets", {860, 700},
                 {Ui::image({.id = "ticketIcon", .rect = UiRect::center({160, 160}, {-120, 80}), .sprite = "icon_GoldDungeonTicket",
                             .raycastTarget = false}),
                  label("textTicketValue", "", UiRect::center({200, 100}, {80, 80}), "heading", 64),
                  Ui::panel({.id = "recovering", .rect = UiRect::center({760, 80}, {0, -130}),
                             .children = {label("textCountdownTime", "", UiRect::fill(0), "body", 38)}}),
                  Ui::panel({.id = "full", .rect = UiRect::center({760, 80}, {0, -130}),
                             .children = {label("fullText", "Your raid tickets are full", UiRect::fill(0), "body", 38)}}),
                  UiPieces::closeButton()});
}

void bindTicket(UiBindings& ui) {
    auto* popup = bindPopup<PopupRaidTicket>(ui);
    popup->textTicketValue = ref<Text>(ui, "textTicketValue");
    popup->textCountdownTime = ref<Text>(ui, "textCountdownTime");
    popup->nodeCountdown_Full = Ref<ItemNode>(itemNode(ui, "recovering", "full"));
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
}

} // namespace

void registerPopupRaidTicketLook() { PopupLook::add<PopupRaidTicket>(ticketSpec, bindTicket); }

void showPopupRaidTicket(CanvasGlobal& canvas) {
    canvas.open<PopupRaidTicket>();
}

} // namespace Keldo
