/*
 * Lists spending milestones whose gifts can each be claimed once. The registered look makes one
 * row per entry of listDepositMilestone, and init() pairs those rows with the same table by index
 * when the popup starts. A row keeps its own copy of the milestone, but asks DepositGiftHelper for
 * the amount spent and the claimed state on every redraw and every click. A claim is recorded
 * there first, then the reward list opens and the row redraws.
 */
#include "Popup/PopupDepositGift.h"

#include "Helper/PackageRewards.h"
#include "Helper/TextFormat.h"
#include "Popup/ILvPackageReward.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/scene/GameObject.h"

namespace Keldo {

using namespace Engine;

// Adds a cell per reward without removing earlier cells, so a row expects a single call. With no
// content set, the milestone is still stored and refresh() still runs.
void ILvDepositGift::setData(const DepositMilestone& milestone, int index) {
    milestone_ = milestone;
    index_ = index;
    if (Transform* parent = content.get())
        for (const PackageItem& reward : milestone.listReward) {
            std::unique_ptr<GameObject> made = UiCatalogue::build(prefabPackageReward);
            // The raw pointer is taken before attach() receives ownership, since made can no
            // longer be used to reach the cell after the move.
            GameObject* cell = made.get();
            GameObject::attach(std::move(made), parent);
            if (auto* holder = cell->getComponent<ILvPackageReward>()) holder->setData(reward);
        }
    refresh();
}

void ILvDepositGift::refresh() {
    const int deposited = DepositGiftHelper::getPriceDeposited();
    // index_ stays -1 until setData() runs, and the check keeps that value from reaching
    // isClaimed().
    const bool claimed = index_ >= 0 && DepositGiftHelper::isClaimed(index_);
    if (GameObject* soldOut = markerSoldOut.get()) soldOut->setActive(claimed);
    // Meeting the threshold exactly is enough. Thresholds are in hundredths: 499 is shown as 4.99,
    // and dividing by 100.0 rather than 100 keeps the fraction.
    const bool reached = deposited >= milestone_.threshold;
    if (Button* button = buttonClaim.get()) button->setInteractable(reached && !claimed);
    if (Text* text = textClaim.get())
        text->setText(reached ? std::string(kClaimText)
                              : StringUtils::FormatString(kPriceFormat, TextFormat::formatNumberPointDoubleDigit(milestone_.threshold / 100.0, "$")));
}

void ILvDepositGift::onClickClaimReward() {
    // The button only reflects the last refresh(), so the same conditions are tested again at the
    // click.
    if (index_ < 0 || DepositGiftHelper::getPriceDeposited() < milestone_.threshold || DepositGiftHelper::isClaimed(index_)) return;
    DepositGiftHelper::setClaim(index_);
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        showPopupListPackageReward(*canvas, PackageRewards::validateListPackageItem(milestone_.listReward, 1.f), kRewardDescription, true);
    refresh();
}

// After a clone these references still name the source's objects, so each is swapped for its
// counterpart in the copy. The template name is a string and needs no mapping.
void ILvDepositGift::remapReferences(const CloneMap& map) {
    content = map.map(content);
    buttonClaim = map.map(buttonClaim);
    textClaim = map.map(textClaim);
    markerSoldOut = map.map(markerSoldOut);
}

void PopupDepositGift::init() {
    const auto& table = DepositGiftHelper::listDepositMilestone;
    // The shorter of the two lists sets the limit. A row without a table entry keeps index -1,
    // which makes its claim click do nothing.
    for (size_t i = 0; i < listILvDepositGift.size() && i < table.size(); ++i)
        if (ILvDepositGift* row = listILvDepositGift[i].get()) {
            row->prefabPackageReward = prefabPackageReward;
            row->setData(table[i], int(i));
        }
}

void PopupDepositGift::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    for (auto& row : listILvDepositGift) row = map.map(row);
}

void registerPopupDepositGiftLook() {
    using namespace PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupDepositGift>(), {.spec = [] {
        std::vector<UiNode> body;
        body.push_back(label("depositNote", "Gifts for what you spend in the store", UiRect::top(50, 130), "caption"));
        for (size_t i = 0; i < DepositGiftHelper::listDepositMilestone.size(); ++i) {
            const std::string n = std::to_string(i);
            // Rows are 200 high at steps of 220, leaving gaps of 20: row 0 sits at -200, row 1 at
            // -420. The claimed image has the same rectangle as the claim button and starts
            // inactive, so refresh() can cover the button by activating it.
            body.push_back(Ui::image(
                {.id = "row" + n, .rect = UiRect::at({0.5f, 1}, {0, -200.f - float(i) * 220.f}, {900, 200}), .color = kCell,
                 .children = {Ui::hbox({.id = "rewards" + n, .rect = {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {16, 0}, {1240, 260}}, .spacing = 8,
                                        .align = TextAnchor::MiddleLeft}),
                              Ui::button({.id = "claim" + n, .rect = UiRect::at({1, 0.5f}, {-30, 0}, {230, 110}), .label = "",
                                          .children = {Ui::text({.id = "claimText" + n, .rect = UiRect::fill(), .text = "", .style = "button", .fontSize = 34.f})}}),
                              Ui::image({.id = "claimed" + n, .rect = UiRect::at({1, 0.5f}, {-30, 0}, {230, 110}), .active = false,
                                         .color = Color::rgba8(30, 34, 46),
                                         .children = {Ui::text({.id = "claimedText" + n, .rect = UiRect::fill(), .text = "Claimed", .style = "body"})}})}}));
        }
        body.push_back(UiPieces::closeButton());
        return frame("Deposit Gift", {960, 1640}, std::move(body));
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupDepositGift>();
        animate(ui);
        popup->prefabPackageReward = ILvPackageReward::kTemplate;
        for (size_t i = 0; i < DepositGiftHelper::listDepositMilestone.size(); ++i) {
            const std::string n = std::to_string(i);
            auto* row = ui.object("row" + n).addComponent<ILvDepositGift>();
            // The reward cells are the reward list's, shown at under half size to fit a row.
            ui.object("rewards" + n).transform()->setLocalScale({0.46f, 0.46f, 1});
            row->content = Ref<Transform>(ui.object("rewards" + n).transform());
            row->buttonClaim = buttonRef(ui, "claim" + n);
            row->textClaim = ref<Text>(ui, "claimText" + n);
            row->markerSoldOut = Ref<GameObject>(&ui.object("claimed" + n));
            ui.onClick("claim" + n, row, &ILvDepositGift::onClickClaimReward);
            // Rows are added in milestone order, because init() uses the position in this list as
            // the milestone index.
            popup->listILvDepositGift.emplace_back(row);
        }
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
}

Popup* showPopupDepositGift(CanvasGlobal& canvas) { return canvas.open<PopupDepositGift>(); }

} // namespace Keldo
