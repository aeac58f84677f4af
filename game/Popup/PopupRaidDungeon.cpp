/*
 * Trades dungeon tickets for one random reward. Opening the popup leads to setData, which fixes
 * the dungeon type and its reward range and ends in refresh. The step buttons change ticketCount
 * and refresh again. The raid button hands that count to the payment helper as a price, and raid
 * runs from the helper's callback to draw and show the reward. All these steps share dungeonType
 * and ticketCount.
 */
#include "Popup/PopupRaidDungeon.h"

#include <algorithm>

#include "AssetData/PackageItem.h"
#include "Helper/PackageRewards.h"
#include "Helper/ResourceGoldDungeonTicket.h"
#include "Helper/ResourceSoulDungeonTicket.h"
#include "Helper/ResourceTimeDungeonTicket.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/ButtonText.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/store/PreferenceStore.h"

namespace Keldo {

using namespace Engine;

// Gold is the default branch, so a type other than Soul or Time also reads the gold tickets.
int PopupRaidDungeon::ownedTickets(DungeonType type) {
    switch (type) {
    case DungeonType::Soul: return ResourceSoulDungeonTicket::value();
    case DungeonType::Time: return ResourceTimeDungeonTicket::value();
    default: return ResourceGoldDungeonTicket::value();
    }
}

// The type is stored first because the visibility tests, the range lookup and refresh all read it.
// The range is fetched once here, so raid pays from the same numbers the label shows.
void PopupRaidDungeon::setData(DungeonType dungeonType_) {
    dungeonType = dungeonType_;
    auto show = [](std::vector<Ref<GameObject>>& list, bool on) {
        for (auto& ref : list)
            if (GameObject* object = ref.get()) object->setActive(on);
    };
    show(listUiGoldDungeon, dungeonType == DungeonType::Gold);
    show(listUiSoulDungeon, dungeonType == DungeonType::Soul);
    show(listUiTimeDungeon, dungeonType == DungeonType::Time);
    if (Text* text = bestScore.get()) text->gameObject()->setActive(dungeonType == DungeonType::Time);
    rewardRange = DungeonProgress::getRaidRewardRange(dungeonType);
    if (Text* text = textRewardAmount.get()) text->setText(StringUtils::FormatString(kRewardFormat, rewardRange.min, rewardRange.max));
    refresh();
}

void PopupRaidDungeon::refresh() {
    // The floor at 0 keeps the clamp below valid, since std::clamp needs an upper bound no smaller
    // than its lower one.
    ticketOwned = std::max(0, ownedTickets(dungeonType));
    if (dungeonType == DungeonType::Time)
        if (Text* text = bestScore.get()) text->setText(StringUtils::FormatString(kBestScoreFormat, DungeonProgress::getTimeDungeonBestScore()));
    // With 5 chosen and 3 tickets left the count drops to 3; with none left it becomes 0, which
    // also disables the raid button.
    ticketCount = std::clamp(ticketCount, 0, ticketOwned);
    if (Text* text = textTicketAmount.get()) text->setText(std::to_string(ticketCount));
    if (ButtonText* button = buttonRaid.get()) button->setInteractable(ticketCount > 0);
}

// Steps past either end stop there: with 7 owned and 3 chosen, +10 gives 7 and -10 gives 0. The
// tickets are counted anew, so a stale ticketOwned does not limit the step.
void PopupRaidDungeon::onClickButtonToUpdateTicket(int amount) {
    ticketCount = std::clamp(ticketCount + amount, 0, std::max(0, ownedTickets(dungeonType)));
    refresh();
}

void PopupRaidDungeon::onClickButtonRaid() {
    if (ticketCount <= 0 || !canGrant()) return;
    // The tickets and the reward land in one store change: a crash keeps both or neither.
    StoreWriteBatch grant;
    PackagePricing pricing;
    pricing.priceCurrency = DungeonProgress::dungeonTypeToCurrency(dungeonType);
    pricing.price = ticketCount;
    // The callback keeps a Ref and looks the popup up again, so it does nothing once the popup is
    // gone.
    Ref<PopupRaidDungeon> self(this);
    PackageRewards::checkToBuyWithPricingNonIap(pricing, [self] {
        if (PopupRaidDungeon* popup = self.get()) popup->raid();
    });
}

// One draw covers the whole raid: a range of 100 to 200 with 3 tickets gives a single number from
// 300 to 600, not three draws added up. refresh stays last because it may lower ticketCount, and
// the multiplication needs the count that was paid.
void PopupRaidDungeon::raid() {
    const MinMaxInt range = rewardRange * float(ticketCount);
    const int amount = range.random();
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        showPopupListPackageReward(*canvas, DungeonProgress::dungeonTypeToRewardType(dungeonType), amount, kDescription, true);
    refresh();
}

// A copied popup starts with references to its source's objects, and the map swaps them for the
// copy's own. A new Ref field needs its line here too.
void PopupRaidDungeon::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    for (auto* list : {&listUiGoldDungeon, &listUiSoulDungeon, &listUiTimeDungeon})
        for (auto& ref : *list) ref = map.map(ref);
    textRewardAmount = map.map(textRewardAmount);
    textTicketAmount = map.map(textTicketAmount);
    bestScore = map.map(bestScore);
    buttonRaid = map.map(buttonRaid);
}

namespace {

using namespace Keldo::PopupLook;

// The three icons share one place and setData leaves one of them active; each name label is a
// child of its icon, so it shows and hides with it. bindRaid looks the nodes up by these ids, so
// both must change together.
UiNode raidSpec() {
    auto icon = [](const std::string& id, std::string sprite, std::string name) {
        return Ui::image({.id = id, .rect = UiRect::center({220, 220}, {0, 250}), .sprite = std::move(sprite),
                          .raycastTarget = false,
                          .children = {label(id + "Name", std::move(name), UiRect::at({0.5f, 0}, {0, -40}, {500, 60}), "heading", 40)}});
    };
    std::vector<UiNode> body{
        icon("iconGold", "icon_GoldDungeonTicket", "Gold Dungeon"),
        icon("iconSoul", "icon_SoulDungeonTicket", "Soul Dungeon"),
        icon("iconTime", "icon_TimeDungeonTicket", "Time Dungeon"),
        label("textRewardAmount", "", UiRect::center({800, 60}, {0, 60}), "body", 40),
        label("bestScore", "", UiRect::center({800, 50}, {0, 0}), "caption", 34),
        button("minus10", "-10", UiRect::center({130, 100}, {-330, -110}), "secondary"),
        button("minus1", "-1", UiRect::center({130, 100}, {-180, -110}), "secondary"),
        label("textTicketAmount", "0", UiRect::center({140, 100}, {0, -110}), "heading", 56),
        button("plus1", "+1", UiRect::center({130, 100}, {180, -110}), "secondary"),
        button("plus10", "+10", UiRect::center({130, 100}, {330, -110}), "secondary"),
        label("ticketHint", "Tickets to spend", UiRect::center({600, 50}, {0, -190}), "caption", 30),
        labelledButton("buttonRaid", "Raid", UiRect::center({420, 130}, {0, -320})),
        UiPieces::closeButton()};
    return frame("Raid", {960, 1000}, std::move(body));
}

void bindRaid(UiBindings& ui) {
    auto* popup = bindPopup<PopupRaidDungeon>(ui);
    popup->listUiGoldDungeon = {Ref<GameObject>(&ui.object("iconGold"))};
    popup->listUiSoulDungeon = {Ref<GameObject>(&ui.object("iconSoul"))};
    popup->listUiTimeDungeon = {Ref<GameObject>(&ui.object("iconTime"))};
    popup->textRewardAmount = ref<Text>(ui, "textRewardAmount");
    popup->textTicketAmount = ref<Text>(ui, "textTicketAmount");
    popup->bestScore = ref<Text>(ui, "bestScore");
    auto* raid = bindLabelledButton<ButtonText>(ui, "buttonRaid");
    popup->buttonRaid = Ref<ButtonText>(raid);
    raid->onClick.addListener(popup, &PopupRaidDungeon::onClickButtonRaid);
    clickIndex(ui, "minus10", popup, &PopupRaidDungeon::onClickButtonToUpdateTicket, -10);
    clickIndex(ui, "minus1", popup, &PopupRaidDungeon::onClickButtonToUpdateTicket, -1);
    clickIndex(ui, "plus1", popup, &PopupRaidDungeon::onClickButtonToUpdateTicket, 1);
    clickIndex(ui, "plus10", popup, &PopupRaidDungeon::onClickButtonToUpdateTicket, 10);
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
}

} // namespace

void registerPopupRaidDungeonLook() { PopupLook::add<PopupRaidDungeon>(raidSpec, bindRaid); }

void showPopupRaidDungeon(CanvasGlobal& canvas, DungeonType dungeonType) {
    auto* popup = canvas.open<PopupRaidDungeon>();
    if (popup) popup->setData(dungeonType);
}

} // namespace Keldo
