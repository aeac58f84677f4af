/*
 * Shows the contents of the daily deal, whether it can still be bought, and the button that buys
 * it. The popup is just the shell: PanelDailyDeal does the work, running setUp when it is enabled
 * and again after a purchase of the deal. Buying goes through a store cell placed on the button
 * object. Cell and panel use the same DailyDeal allowance, from which setUp works out the button
 * and the counter.
 */
#include "Popup/PopupDailyDeal.h"

#include "Game/Lobby/ItemPackageIap.h"
#include "Helper/TimedRewardSchedule.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

using namespace Engine;

// Purchases made while the panel was disabled are not heard, so each enable works out the whole
// panel afresh.
void PanelDailyDeal::onEnable() {
    EventBus::AddListener<PurchaseSuccessEvent>(this);
    setUp();
}

void PanelDailyDeal::onDisable() { EventBus::RemoveListener<PurchaseSuccessEvent>(this); }

void PanelDailyDeal::OnEvent(PurchaseSuccessEvent e) {
    if (e.packageType == PackageType::DailyDeal) setUp();
}

// References are tested before use, so the panel can run with some of them unbound.
void PanelDailyDeal::setUp() {
    auto amount = [](const Ref<Text>& text, int value) {
        if (Text* t = text.get()) t->setText(StringUtils::FormatString(kAmountFormat, value));
    };
    amount(textDiamondAmount, kDiamonds);
    amount(textHeartAmount, kHearts);
    amount(textFreeAdTicketAmount, kFreeAdTickets);
    if (ItemPackageIapDailyLimit* cell = cellSelling.get()) cell->refreshLimit();
    const int available = TimedRewardSchedule::getRewardSnapshot(TimedRewardId::DailyDeal, false).availableCount;
    if (Button* button = buttonBuy.get()) button->setInteractable(available > 0);
    // One available gives an active button and 0/1 bought; none gives a disabled button and 1/1.
    // The min caps larger numbers: 3 available still reads 0/1, not -2/1.
    if (Text* text = textBuyCount.get()) text->setText(StringUtils::FormatString(kBuyCountFormat, 1 - std::min(available, 1)));
}

void PanelDailyDeal::remapReferences(const CloneMap& map) {
    textDiamondAmount = map.map(textDiamondAmount);
    textHeartAmount = map.map(textHeartAmount);
    textFreeAdTicketAmount = map.map(textFreeAdTicketAmount);
    buttonBuy = map.map(buttonBuy);
    textPrice = map.map(textPrice);
    textBuyCount = map.map(textBuyCount);
    cellSelling = map.map(cellSelling);
}

// Only the link to the panel is handled here; the panel remaps its own fields.
void PopupDailyDeal::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    panelDailyDeal = map.map(panelDailyDeal);
}

void registerPopupDailyDealLook() {
    using namespace PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupDailyDeal>(), {.spec = [] {
        std::vector<UiNode> body;
        body.push_back(label("dealNote", "Today only, once a day", UiRect::top(50, 150), "caption"));
        const struct {
            const char* id;
            const char* sprite;
            const char* word;
        } goods[] = {{"dealDiamond", "diamond icon", "Diamonds"}, {"dealHeart", "stamina icon", "Stamina"},
                     {"dealTicket", "free ad ticket icon", "Free Ad Tickets"}};
        // Each good's id is the stem for the ids of its parts, which is how bind comes to look up
        // dealDiamondAmount. The columns stand at -270, 0 and 270; at 250 wide they leave gaps of
        // 20.
        for (int i = 0; i < 3; ++i) {
            const std::string id = goods[i].id;
            body.push_back(Ui::image({.id = id, .rect = UiRect::at({0.5f, 1}, {float(i - 1) * 270.f, -240}, {250, 330}), .color = kCell, .raycastTarget = false,
                                      .children = {Ui::image({.id = id + "Icon", .rect = UiRect::at({0.5f, 1}, {0, -24}, {150, 150}), .sprite = goods[i].sprite, .raycastTarget = false}),
                                                   label(id + "Amount", "", UiRect::at({0.5f, 0}, {0, 80}, {240, 60}), "heading"),
                                                   label(id + "Word", goods[i].word, UiRect::at({0.5f, 0}, {0, 20}, {240, 50}), "caption")}}));
        }
        body.push_back(label("dealBuyCount", "", UiRect::at({0.5f, 0}, {0, 200}, {600, 50}), "caption"));
        body.push_back(Ui::button({.id = "dealBuy", .rect = UiRect::at({0.5f, 0}, {0, 60}, {420, 130}), .label = "", .fontSize = 42.f}));
        body.push_back(UiPieces::closeButton());
        return frame("Daily Deal", {920, 920}, std::move(body));
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupDailyDeal>();
        animate(ui);
        auto* panel = ui.object("panel").addComponent<PanelDailyDeal>();
        panel->textDiamondAmount = ref<Text>(ui, "dealDiamondAmount");
        panel->textHeartAmount = ref<Text>(ui, "dealHeartAmount");
        panel->textFreeAdTicketAmount = ref<Text>(ui, "dealTicketAmount");
        panel->buttonBuy = buttonRef(ui, "dealBuy");
        // The same label is given to the cell below; setUp writes no price into it.
        panel->textPrice = Ref<Text>(labelOf(ui, "dealBuy"));
        panel->textBuyCount = ref<Text>(ui, "dealBuyCount");
        popup->panelDailyDeal = Ref<PanelDailyDeal>(panel);
        // What sells the deal: the daily-limited store cell of its package, as on the shop page.
        auto* cell = ui.object("dealBuy").addComponent<ItemPackageIapDailyLimit>();
        cell->packageType = PackageType::DailyDeal;
        cell->timedRewardId = TimedRewardId::DailyDeal;
        cell->textPrice = panel->textPrice;
        panel->cellSelling = Ref<ItemPackageIapDailyLimit>(cell);
        // The casts here and in the next line match the object to the class that the member
        // pointer names.
        ui.onClick("dealBuy", static_cast<ItemPackageIap*>(cell), &ItemPackageIap::onClickButtonPurchase);
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
}

// There is no data to pass in, as the panel fills itself when enabled.
Popup* showPopupDailyDeal(CanvasGlobal& canvas) { return canvas.open<PopupDailyDeal>(); }

} // namespace Keldo
