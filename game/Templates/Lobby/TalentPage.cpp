/*
 * Builds the talent ladder and wires it up: a fixed set of ten rows, each with a chain of three
 * cells and one separate cell on the right, beside a vertical level bar. The spec functions create
 * the objects under numbered ids, and bindTalentPage goes through the same numbers to attach
 * components and hand them to UiListTalent. One detail panel serves the whole ladder, with a
 * full-size catcher beneath it that closes it. The row and chain constants drive both passes, so
 * the ids agree as long as both keep using them.
 */
#include "Templates/Lobby/TalentPage.h"

#include <string>
#include <vector>

#include "Game/Lobby/UiListTalent.h"
#include "ZorvFoundation/Ui/ItemNode.h"
#include "ZorvFoundation/Ui/UiResourceCoin.h"
#include "ZorvFoundation/Ui/UiResourceDiamond.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"

namespace Keldo {

using namespace Engine;

namespace {

// The ladder holds ten tiers; more tiers than rows are not shown, fewer repeat the last tier.
constexpr int kRows = 10;
// kChainX takes its size from this. Raising it without adding an x would leave the new cell at 0,
// on top of the level text.
constexpr int kChain = 3;
// Below the page's title and its tab bar.
constexpr float kTop = 420.f;
// Measured from the top of one row to the top of the next: with rows 108 high, 10 is left between
// them.
constexpr float kRowStep = 118.f;
constexpr float kRowHeight = 108.f;
constexpr float kCell = 92.f;
// Left edges, 140 apart. With cells 92 wide, 48 of the connecting line shows between neighbours.
constexpr float kChainX[kChain] = {190.f, 330.f, 470.f};
// The chain ends at 470 + 92 = 562, so the right cell stands clearly apart, with a divider at 690
// between them.
constexpr float kRightX = 760.f;

const Color kPanel = Color::rgba8(34, 38, 52, 245);
const Color kCellTint = Color::rgba8(46, 52, 70);
const Color kGold = Color::rgba8(255, 214, 64);

// The owned frame is a gold image reaching 6 past the cell, with an inner image pulled back by 6
// in the cell's own tint, which leaves a gold border 6 wide. The Locked image is fully transparent
// and is there as the other half of the pair that ItemNode takes. The Atk icon is a starting
// sprite.
UiNode talentCell(const std::string& id) {
    return Ui::button(
        {.id = id,
         .rect = UiRect::at({0, 0.5f}, {0, 0}, {kCell, kCell}),
         .skin = "plain",
         .tint = kCellTint,
         .children = {Ui::image({.id = id + "Owned", .rect = UiRect::fill(-6), .color = kGold, .raycastTarget = false,
                                 .children = {Ui::image({.id = id + "OwnedInner", .rect = UiRect::fill(6), .color = kCellTint, .raycastTarget = false}),
                                              Ui::image({.id = id + "Check", .rect = UiRect::at({1, 0}, {10, -10}, {36, 36}), .color = Color::rgba8(60, 180, 70), .raycastTarget = false,
                                                         .children = {Ui::text({.id = id + "CheckMark", .rect = UiRect::fill(), .text = "✓", .style = "button", .fontSize = 26.f})}})}}),
                      Ui::image({.id = id + "Locked", .rect = UiRect::fill(), .active = false, .color = Color{0, 0, 0, 0}, .raycastTarget = false}),
                      Ui::image({.id = id + "Icon", .rect = UiRect::center({72, 72}), .sprite = "talent/hero/Atk", .raycastTarget = false}),
                      Ui::image({.id = id + "Dot", .rect = UiRect::at({1, 1}, {10, 10}, {30, 30}), .active = false, .color = Color::rgba8(230, 40, 40), .sprite = "dot", .raycastTarget = false})}});
}

// Changes just the x, so the cell keeps its size and vertical centring. The node comes in by
// value, so the caller's spec isn't touched.
UiNode placed(UiNode node, float x) {
    node.rect.pos.x = x;
    return node;
}

// Row i hangs from the page's top: row 2 starts 420 + 2 * 118 = 656 down. Odd and even rows differ
// in shade.
UiNode talentRow(int i) {
    const std::string n = std::to_string(i);
    // The lines come before the cells so that the cells cover them. The chain line runs from the
    // middle of the first cell, 190 + 46 = 236, for 470 - 190 = 280, and so ends at 516, the
    // middle of the last cell.
    std::vector<UiNode> children{
        Ui::text({.id = "talentLevel" + n, .rect = UiRect::at({0, 0.5f}, {10, 0}, {160, 60}), .text = "", .style = "bodyLeft", .fontSize = 36.f}),
        // The chain reads left to right; its talents are bought in that order.
        Ui::image({.id = "talentChainLine" + n, .rect = UiRect::at({0, 0.5f}, {kChainX[0] + kCell / 2, 0}, {kChainX[kChain - 1] - kChainX[0], 8}),
                   .color = Color::rgba8(80, 88, 110), .raycastTarget = false}),
        Ui::image({.id = "talentRightLine" + n, .rect = UiRect::at({0, 0.5f}, {kRightX - 70, 0}, {4, kRowHeight - 20}), .color = Color::rgba8(80, 88, 110), .raycastTarget = false})};
    for (int k = 0; k < kChain; ++k) children.push_back(placed(talentCell("talentCell" + n + "_" + std::to_string(k)), kChainX[k]));
    children.push_back(placed(talentCell("talentRight" + n), kRightX));
    return Ui::image({.id = "talentRow" + n,
                      .rect = UiRect::at({0, 1}, {80, -(kTop + kRowStep * float(i))}, {970, kRowHeight}),
                      .color = i % 2 ? Color::rgba8(30, 34, 46, 160) : Color::rgba8(40, 44, 58, 160),
                      .raycastTarget = false,
                      .children = std::move(children)});
}

// The gold and diamond icons take the same spot on the buy button, so one of them has to be hidden
// at any time; gold is the one built visible. The texts start empty.
UiNode talentDetail() {
    return Ui::image(
        {.id = "talentDetail",
         .rect = UiRect::at({0.5f, 0.5f}, {0, 0}, {680, 420}),
         .active = false,
         .color = kPanel,
         .children = {Ui::text({.id = "textTalentTitle", .rect = UiRect::at({0.5f, 1}, {0, -24}, {620, 64}), .text = "", .style = "heading", .fontSize = 42.f}),
                      Ui::text({.id = "textTalentDescription", .rect = UiRect::at({0.5f, 1}, {0, -100}, {620, 110}), .text = "", .style = "body", .fontSize = 36.f}),
                      Ui::text({.id = "textTalentStatus", .rect = UiRect::at({0.5f, 0}, {0, 150}, {620, 56}), .text = "", .style = "caption", .fontSize = 32.f}),
                      Ui::button({.id = "buttonBuyTalent",
                                  .rect = UiRect::at({0.5f, 0}, {0, 36}, {340, 110}),
                                  .skin = "primary",
                                  .children = {Ui::image({.id = "talentPriceGold", .rect = UiRect::at({0, 0.5f}, {40, 0}, {64, 64}), .sprite = "coin icon", .raycastTarget = false}),
                                               Ui::image({.id = "talentPriceDiamond", .rect = UiRect::at({0, 0.5f}, {40, 0}, {64, 64}), .active = false, .sprite = "diamond icon", .raycastTarget = false}),
                                               Ui::text({.id = "textTalentPrice", .rect = UiRect::at({0, 0.5f}, {120, 0}, {200, 80}), .text = "", .style = "button", .fontSize = 44.f})}})}});
}

} // namespace

// The order of the children is the drawing order: bar, rows, totals, then the tap catcher and
// finally the detail. If the detail came before the catcher, the catcher would take the taps meant
// for the buy button.
UiNode talentPageContent() {
    std::vector<UiNode> children;
    // The level bar runs beside the ladder from the first tier to the last.
    const float barTop = kTop + kRowHeight / 2;
    // Ten rows have nine steps between them, so the bar is 9 * 118 = 1062 long. Starting at 420 +
    // 54 = 474, it ends at 1536, the middle of the last row.
    const float barLength = kRowStep * float(kRows - 1);
    children.push_back(Ui::slider({.id = "talentLevelBar",
                                   .rect = UiRect::at({0, 1}, {40, -barTop}, {18, barLength}),
                                   .direction = Slider::Direction::TopToBottom,
                                   .fill = kGold,
                                   .handle = false,
                                   .interactable = false}));
    for (int i = 0; i < kRows; ++i) children.push_back(talentRow(i));
    children.push_back(Ui::image({.id = "talentGoldIcon", .rect = UiRect::at({0.5f, 0}, {-300, 30}, {56, 56}), .sprite = "coin icon", .raycastTarget = false}));
    children.push_back(Ui::text({.id = "textTalentGold", .rect = UiRect::at({0.5f, 0}, {-150, 28}, {220, 60}), .text = "0", .style = "body"}));
    children.push_back(Ui::image({.id = "talentDiamondIcon", .rect = UiRect::at({0.5f, 0}, {100, 30}, {56, 56}), .sprite = "diamond icon", .raycastTarget = false}));
    children.push_back(Ui::text({.id = "textTalentDiamond", .rect = UiRect::at({0.5f, 0}, {240, 28}, {200, 60}), .text = "0", .style = "body"}));
    // Over the ladder while the detail is open: a tap beside the detail closes it.
    children.push_back(Ui::button({.id = "talentTapCatcher", .rect = UiRect::fill(), .active = false, .skin = "plain", .tint = Color{0, 0, 0, 0.35f}}));
    children.push_back(talentDetail());
    // Starts hidden because the ability tab is the one shown first.
    return Ui::panel({.id = "groupTalent", .rect = UiRect::fill(), .active = false, .children = std::move(children)});
}

// Needs the content from talentPageContent to be built already, since it finds everything by id.
// PageTalent and UiListTalent share the group object, and the page reaches the ladder through
// panelListTalent.
PageTalent* bindTalentPage(UiBindings& ui) {
    GameObject& group = ui.object("groupTalent");
    auto* page = group.addComponent<PageTalent>();
    auto* list = group.addComponent<UiListTalent>();
    page->panelListTalent = list;
    auto& bar = ui.get<Slider>("talentLevelBar");
    // The bar is a display, not a control, so it needs no visual response to selection or to being
    // disabled.
    bar.setTransition(Selectable::Transition::None);
    list->progessionLevel = &bar;
    list->touchDownRaycaster = &ui.object("talentTapCatcher");
    ui.onClick("talentTapCatcher", list, &UiListTalent::hideDetail);

    // Wires one cell, whose parts share its id as a prefix, and returns it for the caller to file.
    // Chain cells and right cells go through here alike, so a part added to talentCell needs
    // binding just once.
    auto bindCell = [&](const std::string& id) {
        auto* cell = ui.object(id).addComponent<ILvTalentSingle>();
        cell->icon = &ui.get<Image>(id + "Icon");
        auto* node = ui.object(id + "Owned").addComponent<ItemNode>();
        node->itemPositive = &ui.object(id + "Owned");
        node->itemNegative = &ui.object(id + "Locked");
        cell->nodeUnlock = node;
        cell->redNotice = &ui.object(id + "Dot");
        ui.onClick(id, cell, &ILvTalentSingle::onClick);
        return cell;
    };
    // Rows and chain cells are added in ascending order, so a position in either list matches the
    // number in the id.
    for (int i = 0; i < kRows; ++i) {
        const std::string n = std::to_string(i);
        auto* row = ui.object("talentRow" + n).addComponent<ILvTalent>();
        row->textLevel = &ui.get<Text>("talentLevel" + n);
        for (int k = 0; k < kChain; ++k) row->listTalentSingle.emplace_back(bindCell("talentCell" + n + "_" + std::to_string(k)));
        row->itemRight = bindCell("talentRight" + n);
        list->listILvTalent.emplace_back(row);
    }

    auto* detail = ui.object("talentDetail").addComponent<PanelTalentDetail>();
    // The background is the detail object's own image, the one the colours in mapBackground are
    // meant for.
    detail->bg = &ui.get<Image>("talentDetail");
    detail->textTitle = &ui.get<Text>("textTalentTitle");
    detail->textDescription = &ui.get<Text>("textTalentDescription");
    detail->textPrice = &ui.get<Text>("textTalentPrice");
    detail->textStatus = &ui.get<Text>("textTalentStatus");
    detail->groupButtonPay = &ui.object("buttonBuyTalent");
    // Gold is the positive side and diamond the negative; swapping them would show the wrong
    // currency.
    auto* price = ui.object("talentPriceGold").addComponent<ItemNode>();
    price->itemPositive = &ui.object("talentPriceGold");
    price->itemNegative = &ui.object("talentPriceDiamond");
    detail->itemNodePrice = price;
    // Each stat kind tints the detail its own way; the others take defence's.
    detail->mapBackground = {{StatType::Atk, Color::rgba8(92, 40, 44, 245)},    {StatType::Hp, Color::rgba8(40, 80, 52, 245)},
                             {StatType::Def, Color::rgba8(40, 56, 92, 245)},    {StatType::CritRate, Color::rgba8(92, 70, 30, 245)},
                             {StatType::AtkSpeed, Color::rgba8(70, 44, 92, 245)}};
    ui.onClick("buttonBuyTalent", detail, &PanelTalentDetail::onClickButtonPay);
    // The list needs this link because the catcher's tap goes to the list's hideDetail, not to the
    // detail itself.
    list->panelDetail = detail;

    ui.object("textTalentGold").addComponent<UiResourceCoin>()->textValue = &ui.get<Text>("textTalentGold");
    ui.object("textTalentDiamond").addComponent<UiResourceDiamond>()->textValue = &ui.get<Text>("textTalentDiamond");
    return page;
}

} // namespace Keldo
