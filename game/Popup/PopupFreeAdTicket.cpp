/*
 * Shows the ticket balance, three free daily claims and the diamond packs, and pays tickets for
 * them. onEnable runs setUp, which writes the texts and switches each claim button by its canClaim
 * check. A claim tap goes through the shared claim method, which counts the timed reward before it
 * adds tickets, while a pack tap checks and takes diamonds first. Both end with the reward popup
 * and a new balance text. The second half describes the rows and binds them by ids built from a
 * common prefix.
 */
#include "Popup/PopupFreeAdTicket.h"

#include <algorithm>
#include <string>

#include "Game/Accessories/UiResourceFreeAdTicket.h"
#include "Helper/CalendarHelper.h"
#include "Helper/ResourceDiamond.h"
#include "Helper/ResourceFreeAdTicket.h"
#include "Helper/TextFormat.h"
#include "Helper/TimedRewardSchedule.h"
#include "Popup/PopupClaimReward.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Keldo {

using namespace Engine;

namespace {

int available(TimedRewardId id) { return TimedRewardSchedule::getRewardSnapshot(id, false).availableCount; }

// Online time is in seconds and the division rounds down, so 119 s counts as 1 minute. The cap
// keeps the row from reading more than the goal.
int minutesPlayedToday() { return std::min(CalendarHelper::getNowOnlineTimeInDay() / 60, PopupFreeAdTicket::kMinutesForClaim); }

std::string ticketsText(int tickets) { return "x" + std::to_string(tickets); }

void setText(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->setText(value);
}

} // namespace

void ILvFreeAdTicket::remapReferences(const CloneMap& map) {
    textAmount = map.map(textAmount);
    textCondition = map.map(textCondition);
    textPrice = map.map(textPrice);
    button = map.map(button);
}

// The count runs down with the adverts, and the last step is the claim itself. So exactly 1 means
// ready, more than 1 means adverts are still to be watched, and 0 means already claimed.
bool PopupFreeAdTicket::canClaimAd() { return available(TimedRewardId::FreeAdTicketWatchAd) == 1; }

// Needs both the online time and a reward still available, so time alone doesn't allow a second
// claim once the count is used up.
bool PopupFreeAdTicket::canClaim30Mins() {
    return CalendarHelper::getNowOnlineTimeInDay() >= UiResourceFreeAdTicket::kOnlineSecondsForHalfHourTicket &&
           available(TimedRewardId::FreeAdTicket30Mins) > 0;
}

bool PopupFreeAdTicket::canClaimBuyGem() { return available(TimedRewardId::FreeAdTicketBuyGem) == 1; }

// Filling on enable brings counts and buttons up to date each time the popup is enabled, with no
// data handed in from outside.
void PopupFreeAdTicket::onEnable() {
    Popup::onEnable();
    setUp();
}

void PopupFreeAdTicket::setUp() {
    showAmount();
    const auto& packs = ResourceFreeAdTicket::offers();
    // Stops at the shorter of the two lists, so a differing number of rows and offers is harmless
    // to the loop.
    for (size_t i = 0; i < listItemPack.size() && i < packs.size(); ++i) {
        ILvFreeAdTicket* cell = listItemPack[i].get();
        if (!cell) continue;
        setText(cell->textAmount, TextFormat::shortenAmount1K(packs[i].amount, "x"));
        // Packs have no daily condition, so that text is hidden in their rows.
        if (Text* t = cell->textCondition.get()) t->gameObject()->setActive(false);
        setText(cell->textPrice, TextFormat::shortenAmount10K(packs[i].price));
    }
    setText(textRewardAmountAd, ticketsText(kRewardAd));
    setText(textRewardAmount30Mins, ticketsText(kReward30Mins));
    setText(textRewardAmountBuyGem, ticketsText(kRewardBuyGem));

    // Turns the remaining count into progress: 4 available gives 0 watched, 3 gives 1, and 1 gives
    // 3. The max holds the result at 3 after the claim has brought the count to 0, where 4 - 0
    // would read 4.
    const int watched = 4 - std::max(available(TimedRewardId::FreeAdTicketWatchAd), 1);
    // The same with a single purchase: 2 available gives 0 bought, and both 1 and 0 give 1.
    const int bought = 2 - std::max(available(TimedRewardId::FreeAdTicketBuyGem), 1);
    struct Row {
        ILvFreeAdTicket* cell;
        std::string condition;
        bool claimable;
    };
    // The three claim rows differ in cell, text and check alone, so one loop fills them. The
    // canClaim checks run here, as the list is built.
    for (const Row& row : {Row{itemAd.get(), "Adverts watched today: " + std::to_string(watched) + "/" + std::to_string(kAdvertsForClaim), canClaimAd()},
                           Row{item30Mins.get(), "Minutes played today: " + std::to_string(minutesPlayedToday()) + "/" + std::to_string(kMinutesForClaim), canClaim30Mins()},
                           Row{itemBuyGem.get(), "Diamond packs bought today: " + std::to_string(bought) + "/1", canClaimBuyGem()}}) {
        if (!row.cell) continue;
        setText(row.cell->textCondition, row.condition);
        if (Button* b = row.cell->button.get()) b->setInteractable(row.claimable);
    }
}

void PopupFreeAdTicket::showAmount() { setText(textAmount, TextFormat::shortenAmount1K(ResourceFreeAdTicket::value())); }

// The index is the pack's position in offers(), the same position setUp used to fill the row. An
// index without an offer, or a popup that is closing, does nothing.
void PopupFreeAdTicket::onClickButtonBuyWithDiamond(int index) {
    const auto& packs = ResourceFreeAdTicket::offers();
    if (index < 0 || size_t(index) >= packs.size() || isClosing()) return;
    // Copied by value, so price and amount stay the same through the updates below.
    const FreeAdTicketOffer pack = packs[size_t(index)];
    // A balance equal to the price is enough. When it is short, a toast shows and neither diamonds
    // nor tickets change.
    if (ResourceDiamond::value() < pack.price) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(kShortText, 1.5f);
        return;
    }
    ResourceDiamond::update(-pack.price, true);
    ResourceDiamond::refreshUi();
    ResourceFreeAdTicket::update(pack.amount, true);
    // A missing canvas skips the reward popup, but by then the tickets have been added.
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupClaimReward(*canvas, ClaimRewardType::FreeAdTicket, pack.amount);
    showAmount();
}

// The button goes off first, and the claim is checked again, so a second tap (or a claim taken
// meanwhile) pays nothing.
void PopupFreeAdTicket::claim(ILvFreeAdTicket* item, bool claimable, int timedRewardId, int tickets) {
    // The button stays off after a successful claim too, because this method refreshes just the
    // balance. The next setUp decides its state again.
    if (item)
        if (Button* b = item->button.get()) b->setInteractable(false);
    if (!claimable || isClosing()) return;
    // The claim is counted before the tickets are added, so anything that runs during the update
    // already sees it as taken.
    TimedRewardSchedule::countToNextReward(static_cast<TimedRewardId>(timedRewardId), 1);
    ResourceFreeAdTicket::update(tickets, true);
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupClaimReward(*canvas, ClaimRewardType::FreeAdTicket, tickets);
    showAmount();
}

void PopupFreeAdTicket::onClickButtonClaimAd() {
    claim(itemAd.get(), canClaimAd(), int(TimedRewardId::FreeAdTicketWatchAd), kRewardAd);
}

void PopupFreeAdTicket::onClickButtonClaim30Mins() {
    claim(item30Mins.get(), canClaim30Mins(), int(TimedRewardId::FreeAdTicket30Mins), kReward30Mins);
}

void PopupFreeAdTicket::onClickButtonClaimBuyGem() {
    claim(itemBuyGem.get(), canClaimBuyGem(), int(TimedRewardId::FreeAdTicketBuyGem), kRewardBuyGem);
}

// The three reward texts are the same objects as the rows' textAmount. Both sides go through the
// clone map, the rows in their own remapReferences, so they still match in the clone.
void PopupFreeAdTicket::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    textAmount = map.map(textAmount);
    textRewardAmountAd = map.map(textRewardAmountAd);
    textRewardAmount30Mins = map.map(textRewardAmount30Mins);
    textRewardAmountBuyGem = map.map(textRewardAmountBuyGem);
    itemAd = map.map(itemAd);
    item30Mins = map.map(item30Mins);
    itemBuyGem = map.map(itemBuyGem);
    for (auto& item : listItemPack) item = map.map(item);
}

namespace {

using namespace Keldo::PopupLook;

// Distance from one row to the next. The row image is 16 lower than this, which leaves the gap
// between rows.
constexpr float kRowHeight = 150.f;

// One row: the ticket icon and amount on the left, the condition in the middle, the button right.
UiNode ticketRow(const std::string& id, float y, const std::string& buttonText, const std::string& buttonSprite) {
    // A sprite name adds a price icon to the button and gives it the secondary skin; without one
    // the button is plain and primary.
    std::vector<UiNode> buttonChildren;
    if (!buttonSprite.empty())
        buttonChildren.push_back(Ui::image({.id = id + "PriceIcon", .rect = UiRect::at({0, 0.5f}, {14, 0}, {48, 48}), .sprite = buttonSprite, .raycastTarget = false}));
    return Ui::image(
        {.id = id, .rect = UiRect::at({0.5f, 1}, {0, y}, {820, kRowHeight - 16}), .color = kCell,
         .children = {Ui::image({.id = id + "Icon", .rect = UiRect::at({0, 0.5f}, {60, 0}, {80, 80}), .sprite = "free ad ticket icon", .raycastTarget = false}),
                      label(id + "Amount", "", UiRect::at({0, 0.5f}, {160, 0}, {120, 80}), "heading"),
                      label(id + "Condition", "", UiRect::at({0, 0.5f}, {290, 0}, {280, 120}), "caption"),
                      Ui::button({.id = id + "Button", .rect = UiRect::at({1, 0.5f}, {-20, 0}, {220, 100}), .label = buttonText,
                                  .skin = buttonSprite.empty() ? "primary" : "secondary", .children = std::move(buttonChildren)})}});
}

UiNode freeAdTicketSpec() {
    std::vector<UiNode> body{
        Ui::image({.id = "balance", .rect = UiRect::at({0.5f, 1}, {0, -160}, {420, 90}), .color = kCell,
                   .children = {Ui::image({.id = "balanceIcon", .rect = UiRect::at({0, 0.5f}, {50, 0}, {70, 70}), .sprite = "free ad ticket icon", .raycastTarget = false}),
                                label("textAmount", "", UiRect::at({0, 0.5f}, {240, 0}, {260, 80}), "heading")}}),
        label("textHint", "A ticket skips an advert and still gives its reward", UiRect::at({0.5f, 1}, {0, -240}, {820, 60}), "caption"),
        label("headingFree", "Free every day", UiRect::at({0.5f, 1}, {0, -310}, {820, 60}), "heading"),
        ticketRow("itemAd", -400, "Claim", ""),
        ticketRow("item30Mins", -400 - kRowHeight, "Claim", ""),
        ticketRow("itemBuyGem", -400 - 2 * kRowHeight, "Claim", ""),
        label("headingPacks", "Packs", UiRect::at({0.5f, 1}, {0, -400 - 3 * kRowHeight + 10}, {820, 60}), "heading"),
    };
    // Pack rows continue below the three claim rows: with a row height of 150 they sit at y -930,
    // -1080 and -1230, under the "Packs" heading at -840.
    for (int i = 0; i < 3; ++i) body.push_back(ticketRow("pack" + std::to_string(i), -400 - 3 * kRowHeight - 80 - float(i) * kRowHeight, "", "diamond icon"));
    body.push_back(UiPieces::closeButton());
    return frame("Free Ad Tickets", {940, 1400}, std::move(body));
}

// Relies on the id suffixes that ticketRow uses, so the two must change together. The price text
// is the button's own label: setUp writes it for packs, while claim rows keep the caption from the
// spec.
ILvFreeAdTicket* bindRow(UiBindings& ui, const std::string& id) {
    auto* cell = ui.object(id).addComponent<ILvFreeAdTicket>();
    cell->textAmount = ref<Text>(ui, id + "Amount");
    cell->textCondition = ref<Text>(ui, id + "Condition");
    cell->textPrice = Ref<Text>(ui.object(id + "Button").findDescendant("Label")->getComponent<Text>());
    cell->button = buttonRef(ui, id + "Button");
    return cell;
}

void bindFreeAdTicket(UiBindings& ui) {
    auto* popup = bindPopup<PopupFreeAdTicket>(ui);
    popup->textAmount = ref<Text>(ui, "textAmount");
    popup->itemAd = bindRow(ui, "itemAd");
    popup->item30Mins = bindRow(ui, "item30Mins");
    popup->itemBuyGem = bindRow(ui, "itemBuyGem");
    // These point at the amount texts inside the rows, so the rows must be bound first.
    popup->textRewardAmountAd = popup->itemAd->textAmount;
    popup->textRewardAmount30Mins = popup->item30Mins->textAmount;
    popup->textRewardAmountBuyGem = popup->itemBuyGem->textAmount;
    ui.onClick("itemAdButton", popup, &PopupFreeAdTicket::onClickButtonClaimAd);
    ui.onClick("item30MinsButton", popup, &PopupFreeAdTicket::onClickButtonClaim30Mins);
    ui.onClick("itemBuyGemButton", popup, &PopupFreeAdTicket::onClickButtonClaimBuyGem);
    // List position, id and click index are all i, which ties each button to the offer shown in
    // its row.
    for (int i = 0; i < 3; ++i) {
        const std::string id = "pack" + std::to_string(i);
        popup->listItemPack.push_back(Ref<ILvFreeAdTicket>(bindRow(ui, id)));
        clickIndex(ui, id + "Button", popup, &PopupFreeAdTicket::onClickButtonBuyWithDiamond, i);
    }
    // The cast makes the object's type match the class of the member pointer, since close belongs
    // to Popup.
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
}

} // namespace

void registerPopupFreeAdTicketLook() { PopupLook::add<PopupFreeAdTicket>(freeAdTicketSpec, bindFreeAdTicket); }

void showPopupFreeAdTicket(CanvasGlobal& canvas) { canvas.open<PopupFreeAdTicket>(); }

} // namespace Keldo
