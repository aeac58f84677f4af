/*
 * Draws the battle pass as rows of three reward cells and handles their claims. The popup hands
 * each row its table entry, the row hands each cell its tier, level and reward, and each cell
 * works out its own state from the stored progress and memberships. The first enable fills
 * everything, while later ones only redraw, since the table data stays in the cells. A claim is
 * written to the progress store, the cell is redrawn, and then the reward list opens. The look at
 * the end builds the node tree and wires it up by generated names that both halves must share.
 */
#include "Popup/PopupBattlePass.h"

#include <algorithm>

#include "Helper/MembershipTracker.h"
#include "Helper/PackageRewards.h"
#include "Helper/TextFormat.h"
#include "Popup/ILvPackageReward.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupLook.h"
#include "Popup/PopupMembership.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode3.h"
#include "ZorvFoundation/Utility/EventBus.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollView.h"

namespace Keldo {

using namespace Engine;

// The Free tier falls to the default and is open to everyone; the paid tiers ask the tracker on
// each call, so an answer is not kept here.
bool ItemBattlePass::isTierUnlocked(BattlePassTier tier) {
    switch (tier) {
    case BattlePassTier::Standard: return MembershipTracker::isPurchasedMembership(MembershipType::Standard);
    case BattlePassTier::Premium: return MembershipTracker::isPurchasedMembership(MembershipType::Premium);
    default: return true;
    }
}

// All three conditions must hold. With experience worth level 6, an unclaimed Free reward of level
// 6 can be claimed and one of level 7 cannot; a Premium reward of level 6 also needs its
// membership.
bool ItemBattlePass::isClaimable(BattlePassTier tier, int levelRequired) {
    // Read from the stored experience: the cached level is only as fresh as its last init.
    return !BattlePassProgress::isClaimed(tier, levelRequired) &&
           BattlePassProgress::xpToLevelRounded(BattlePassProgress::getXp()) >= levelRequired && isTierUnlocked(tier);
}

void ItemBattlePass::setData(BattlePassTier tier_, int levelRequired_, const PackageItem& reward_) {
    tier = tier_;
    levelRequired = levelRequired_;
    reward = reward_;
    if (ILvPackageReward* icon = itemResourceContainer.get()) icon->setData(reward);
    updateUi();
}

void ItemBattlePass::updateUi() {
    claimed = BattlePassProgress::isClaimed(tier, levelRequired);
    claimable = !claimed && isClaimable(tier, levelRequired);
    // The states follow the order of the node's items set in bind: locked button, claim button,
    // claimed caption. Claimed is tested first, so a reward taken earlier stays claimed even if
    // its membership has ended.
    if (ItemNode3* node = nodeClaim.get()) node->setState(claimed ? TriState::State3 : claimable ? TriState::State2 : TriState::State1);
    if (GameObject* glow = animationDone.get()) glow->setActive(claimable);
    // A closed tier shows the membership text even when the level is missing too; an open tier
    // shows the level, for example "Level 7". The text is set in every state, though it belongs to
    // the locked button.
    if (Text* text = textLocked.get())
        text->setText(isTierUnlocked(tier) ? StringUtils::FormatString(kLevelLockedFormat, levelRequired) : std::string(kMembershipLockedText));
}

void ItemBattlePass::onClickClaimReward() {
    // The flags date from the last redraw, so they are worked out again before the tap is trusted
    // to pay.
    updateUi();
    if (!claimable) return;
    BattlePassProgress::setClaimed(tier, levelRequired);
    updateUi();
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        showPopupListPackageReward(*canvas, PackageRewards::validateListPackageItem({reward}, 1.f), kRewardDescription, true);
    // Claiming changes what hasClaimable would answer, so listeners are told to check their
    // notifications again.
    EventBus::TriggerEvent(CheckNotificationEvent{});
}

void ItemBattlePass::onClickUnlockMembership() {
    // With the tier open, only the level is missing, and the membership popup could not help with
    // that.
    if (isTierUnlocked(tier)) return;
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupMembership(*canvas);
}

// Listens only while enabled. A purchase made in between is caught by the popup's onEnable, which
// redraws the cells.
void ItemBattlePass::onEnable() { EventBus::AddListener<PurchaseSuccessEvent>(this); }

void ItemBattlePass::onDisable() { EventBus::RemoveListener<PurchaseSuccessEvent>(this); }

void ItemBattlePass::OnEvent(PurchaseSuccessEvent) { updateUi(); }

// Only references need mapping; the tier, level, reward and flags are plain values that the copy
// already carries.
void ItemBattlePass::remapReferences(const CloneMap& map) {
    itemResourceContainer = map.map(itemResourceContainer);
    nodeClaim = map.map(nodeClaim);
    animationDone = map.map(animationDone);
    textLocked = map.map(textLocked);
}

// Each cell redraws itself as it receives its data, so a row needs no update of its own
// afterwards.
void ILvBattlePass::setData(const BattlePassRewardInfo& info_) {
    info = info_;
    if (ItemBattlePass* cell = itemRewardFree.get()) cell->setData(BattlePassTier::Free, info.levelRequired, info.packageRewardFree);
    if (ItemBattlePass* cell = itemRewardStandard.get())
        cell->setData(BattlePassTier::Standard, info.levelRequired, info.packageRewardStandard);
    if (ItemBattlePass* cell = itemRewardPremium.get())
        cell->setData(BattlePassTier::Premium, info.levelRequired, info.packageRewardPremium);
    if (Text* text = textLevelRequired.get()) text->setText(TextFormat::formatNumber(info.levelRequired, kLevelPrefix, ""));
}

void ILvBattlePass::remapReferences(const CloneMap& map) {
    textLevelRequired = map.map(textLevelRequired);
    itemRewardFree = map.map(itemRewardFree);
    itemRewardStandard = map.map(itemRewardStandard);
    itemRewardPremium = map.map(itemRewardPremium);
}

// Static and based on stored progress alone, so it can be asked while no popup exists. It uses the
// same rule as the cells and stops at the first hit.
bool PopupBattlePass::hasClaimable() {
    for (const BattlePassRewardInfo& row : BattlePassProgress::listReward())
        for (BattlePassTier tier : {BattlePassTier::Free, BattlePassTier::Standard, BattlePassTier::Premium})
            if (ItemBattlePass::isClaimable(tier, row.levelRequired)) return true;
    return false;
}

void PopupBattlePass::init() {
    // Comes before refreshLevel, which reads the cached level that this call brings up to date.
    BattlePassProgress::init();
    const auto& table = BattlePassProgress::listReward();
    // Rows and table entries are paired by index up to the shorter of the two; a row beyond the
    // table keeps its default data.
    for (size_t i = 0; i < rows.size() && i < table.size(); ++i)
        if (ILvBattlePass* row = rows[i].get()) row->setData(table[i]);
    initialised_ = true;
    refreshLevel();
}

void PopupBattlePass::refreshLevel() {
    const float level = BattlePassProgress::level();
    // Levels start at 1, so the bar is empty at level 1 and full at 15: level 8 gives (8 - 1) / 14
    // = 0.5. The clamp holds values outside that range at the ends.
    if (Slider* slider = levelProgress.get()) slider->setValue(std::clamp((level - 1.f) / float(kLevels - 1), 0.f, 1.f));
    if (Text* text = textLevel.get()) text->setText(StringUtils::FormatString(kLevelFormat, BattlePassProgress::levelRounded()));
}

void PopupBattlePass::onEnable() {
    Popup::onEnable();
    // The pass may have moved on (experience, a membership) while the popup was closed.
    if (!initialised_) init();
    else {
        // Refreshes the cached level for the bar and text below; the cells read the stored
        // experience themselves.
        BattlePassProgress::init();
        for (auto& row : rows)
            if (ILvBattlePass* r = row.get())
                for (ItemBattlePass* cell : {r->itemRewardFree.get(), r->itemRewardStandard.get(), r->itemRewardPremium.get()})
                    if (cell) cell->updateUi();
        refreshLevel();
    }
}

void PopupBattlePass::onClickMembership() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupMembership(*canvas);
}

void PopupBattlePass::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    for (auto& row : rows) row = map.map(row);
    levelProgress = map.map(levelProgress);
    textLevel = map.map(textLevel);
}

namespace {

constexpr const char* kTierNames[] = {"Free", "Standard", "Premium"};
constexpr float kRowHeight = 300.f;
constexpr float kCellWidth = 240.f;
// Column centres lie one cell width apart, at -130, 110 and 350. Cells are drawn 14 narrower than
// that step, so the last one ends at 350 + 113 = 463, just inside the row's half width of 465.
constexpr float kFirstCellX = -130.f;

// Spec and bind both build their names with this: row 3, tier 1 gives "3_1", so its cell is
// "passCell3_1". Changing the form in one place only would break the lookups.
std::string cellId(int row, int tier) { return std::to_string(row) + "_" + std::to_string(tier); }

UiNode passCell(int row, int tier) {
    using namespace PopupLook;
    const std::string n = cellId(row, tier);
    // The locked button, claim button and claimed caption share this rectangle, as only one is
    // meant to show at a time. Locked starts active, the other two and the glow inactive, until
    // the first updateUi.
    const UiRect bottom = UiRect::at({0.5f, 0}, {0, 18}, {210, 72});
    return Ui::image(
        {.id = "passCell" + n, .rect = UiRect::center({kCellWidth - 14, kRowHeight - 20}, {kFirstCellX + float(tier) * kCellWidth, 0}),
         .color = kCell,
         .raycastTarget = false,
         .children = {Ui::image({.id = "passGlow" + n, .rect = UiRect::fill(-4), .active = false, .color = Color::rgba8(255, 214, 64, 70), .raycastTarget = false}),
                      Ui::panel({.id = "passHolder" + n, .rect = UiRect::at({0.5f, 1}, {0, -34}, {140, 140})}),
                      Ui::button({.id = "passLocked" + n, .rect = bottom, .label = "", .skin = "secondary", .fontSize = 30.f,
                                  .children = {Ui::image({.id = "passLock" + n, .rect = UiRect::at({0, 0.5f}, {26, 0}, {36, 36}), .sprite = "lock icon", .raycastTarget = false})}}),
                      Ui::button({.id = "passClaim" + n, .rect = bottom, .active = false, .label = "Claim", .fontSize = 32.f}),
                      Ui::text({.id = "passClaimed" + n, .rect = bottom, .active = false, .text = "Claimed", .style = "caption", .fontSize = 30.f})}});
}

UiNode passRow(int row) {
    using namespace PopupLook;
    std::vector<UiNode> children{Ui::text({.id = "passLevel" + std::to_string(row), .rect = UiRect::at({0, 0.5f}, {8, 0}, {192, 80}),
                                           .text = "", .style = "heading", .fontSize = 30.f})};
    for (int tier = 0; tier < 3; ++tier) children.push_back(passCell(row, tier));
    return Ui::image({.id = "passRow" + std::to_string(row), .rect = UiRect::at({0.5f, 1}, {}, {930, kRowHeight}),
                      .color = Color::rgba8(40, 45, 62), .raycastTarget = false, .children = std::move(children)});
}

} // namespace

void registerPopupBattlePassLook() {
    using namespace PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupBattlePass>(), {.spec = [] {
        std::vector<UiNode> body;
        body.push_back(label("passLevelText", "", UiRect::at({0, 1}, {60, -160}, {440, 60}), "heading"));
        body.push_back(Ui::slider({.id = "passSlider", .rect = UiRect::at({0, 1}, {60, -232}, {440, 30}), .handle = false}));
        body.push_back(button("buttonMembership", "Memberships", UiRect::at({1, 1}, {-40, -150}, {360, 110}), "secondary"));
        // The headers use the same column formula as the cells, so a change to the constants moves
        // both together.
        for (int tier = 0; tier < 3; ++tier)
            body.push_back(label(std::string("passHeader") + kTierNames[tier], kTierNames[tier],
                                 UiRect::at({0.5f, 1}, {kFirstCellX + float(tier) * kCellWidth, -290}, {230, 50}), "caption"));
        std::vector<UiNode> rows;
        for (int i = 0; i < PopupBattlePass::kLevels; ++i) rows.push_back(passRow(i));
        // The area is 390 shorter than its parent and moved down by 155, which leaves 195 + 155 =
        // 350 free at the top for the level bar and headers, and 195 - 155 = 40 at the bottom.
        body.push_back(Ui::scroll({.id = "passScroll",
                                   .rect = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -155}, {-40, -390}},
                                   .color = Color::clear(),
                                   .movement = ScrollView::MovementType::Clamped,
                                   .content = UiLayout::vertical(12, {10, 10, 10, 10}, TextAnchor::UpperCenter),
                                   .children = std::move(rows)}));
        body.push_back(UiPieces::closeButton());
        return frame("Battle Pass", {1000, 1760}, std::move(body));
    },
    .bind = [](UiBindings& ui) {
        auto* popup = ui.root().addComponent<PopupBattlePass>();
        animate(ui);
        popup->textLevel = ref<Text>(ui, "passLevelText");
        popup->levelProgress = ref<Slider>(ui, "passSlider");
        for (int i = 0; i < PopupBattlePass::kLevels; ++i) {
            auto* row = ui.object("passRow" + std::to_string(i)).addComponent<ILvBattlePass>();
            row->textLevelRequired = ref<Text>(ui, "passLevel" + std::to_string(i));
            // The order must match the tier index used in the names: Free, Standard, Premium.
            // ILvBattlePass::setData gives each member its tier on that basis.
            Ref<ItemBattlePass>* cells[] = {&row->itemRewardFree, &row->itemRewardStandard, &row->itemRewardPremium};
            for (int tier = 0; tier < 3; ++tier) {
                const std::string n = cellId(i, tier);
                auto* cell = ui.object("passCell" + n).addComponent<ItemBattlePass>();
                GameObject& holder = ui.object("passHolder" + n);
                holder.transform()->setLocalScale({0.7f, 0.7f, 1}); // the reward list's cell, small enough for three a row
                if (std::unique_ptr<GameObject> made = UiCatalogue::build(ILvPackageReward::kTemplate)) {
                    // The plain pointer is taken before the move, because attach takes ownership
                    // and leaves made empty. If nothing was built, the cell's container stays
                    // unset and setData skips the icon.
                    GameObject* reward = made.get();
                    GameObject::attach(std::move(made), holder.transform());
                    cell->itemResourceContainer = Ref<ILvPackageReward>(reward->getComponent<ILvPackageReward>());
                }
                auto* node = ui.object("passLocked" + n).addComponent<ItemNode3>();
                node->item1 = Ref<GameObject>(&ui.object("passLocked" + n));
                node->item2 = Ref<GameObject>(&ui.object("passClaim" + n));
                node->item3 = Ref<GameObject>(&ui.object("passClaimed" + n));
                cell->nodeClaim = Ref<ItemNode3>(node);
                cell->animationDone = Ref<GameObject>(&ui.object("passGlow" + n));
                cell->textLocked = Ref<Text>(labelOf(ui, ("passLocked" + n).c_str()));
                ui.onClick("passClaim" + n, cell, &ItemBattlePass::onClickClaimReward);
                ui.onClick("passLocked" + n, cell, &ItemBattlePass::onClickUnlockMembership);
                *cells[tier] = Ref<ItemBattlePass>(cell);
            }
            // Added in level order, since init matches rows to table entries by index.
            popup->rows.emplace_back(row);
        }
        ui.onClick("buttonMembership", popup, &PopupBattlePass::onClickMembership);
        ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    }});
}

// No data is passed in: the popup fills itself from the stored pass in onEnable.
Popup* showPopupBattlePass(CanvasGlobal& canvas) { return canvas.open<PopupBattlePass>(); }

} // namespace Keldo
