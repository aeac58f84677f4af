/*
 * Shows one row per campaign stage and, in each row, the chests earned by passing waves. Data
 * flows downwards: onStart gives each row its stage asset, the row deals the asset's chests out to
 * its cells, and each cell draws its reward icons and works out its own state. The lasting state
 * is kept in StageProgress; a cell's state_ is only a copy that refreshState reads again. The look
 * at the end of the file builds the nodes and wires them by id, so spec and binding must use the
 * same ids and counts.
 */
#include "Popup/PopupStageAchievement.h"

#include <algorithm>
#include <string>

#include "AssetData/StageAsset.h"
#include "Helper/PackageRewards.h"
#include "Helper/StageInfo.h"
#include "Helper/StageProgress.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode3.h"
#include "ZorvFoundation/Ui/ItemResource.h"
#include "ZorvFoundation/Utility/AssetLoader.h"
#include "ZorvFoundation/Utility/BehaviourExtensions.h"
#include "ZorvFoundation/Utility/LobbyEvents.h"
#include "ZorvFoundation/Utility/StringUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiPieces.h"

namespace Keldo {

using namespace Engine;

// ---- the chest ----

void ILvStageAchievementReward::setData(int stageIndex, int waveId, const ListPackageItem& rewards) {
    // The cell keeps the stage, the wave and its rewards because a later claim works from these
    // members alone.
    stageIndex_ = stageIndex;
    waveId_ = waveId;
    rewards_ = rewards;
    // Icon i belongs to slot i. Resizing to the slot count keeps the icons of an earlier fill, so
    // the loop can find and destroy them.
    icons_.resize(listSlot.size());
    for (size_t i = 0; i < listSlot.size(); ++i) {
        Transform* slot = listSlot[i].get();
        if (!slot) continue;
        // The frame is hidden rather than the slot, otherwise an empty box would stay visible. A
        // slot without a parent stands in for its own frame.
        GameObject* frame = slot->parent() ? slot->parent()->gameObject() : slot->gameObject();
        // With two rewards and three slots, slots 0 and 1 are filled and the frame of slot 2 is
        // hidden. Rewards beyond the last slot get no icon but stay in rewards_, so a claim still
        // includes them.
        const bool used = i < rewards_.listPackage.size();
        frame->setActive(used);
        if (!used) continue;
        const PackageItem& reward = rewards_.listPackage[i];
        // One icon per slot, however often the row is filled.
        if (ItemResource* old = icons_[i].get()) Keldo::Engine::destroy(old->gameObject());
        // Cleared before the prefab is looked up, so a reward type without a prefab leaves an
        // empty reference and not one to the destroyed icon.
        icons_[i] = {};
        if (ItemResource* prefab = AssetLoader::getPrefabItemResource(reward.rewardType))
            if (ItemResource* icon = GameObject::instantiate(*prefab->gameObject(), slot)->getComponent<ItemResource>()) {
                // The icon is drawn at the slot's size, in its middle.
                auto* into = dynamic_cast<RectTransform*>(slot);
                // Fitting needs both rectangles; if either cast fails, the icon stays as its
                // prefab placed it.
                if (auto* rect = dynamic_cast<RectTransform*>(icon->transform()); rect && into) {
                    const Vec2 size = rect->size();
                    // The smaller ratio keeps the icon's proportions and holds it inside the slot:
                    // a 120 by 100 icon in a 60 by 60 slot gets min(0.5, 0.6) = 0.5 and is drawn
                    // 60 by 50. An icon with neither width nor height keeps scale 1 instead of
                    // dividing by zero.
                    const float fit = std::max(size.x, size.y) > 0 ? std::min(into->size().x / size.x, into->size().y / size.y) : 1.f;
                    rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                    rect->setAnchoredPosition({0, 0});
                    rect->setLocalScale({fit, fit, 1});
                }
                icon->setData(reward);
                icons_[i] = Ref<ItemResource>(icon);
            }
    }
    // Comes last because it reads the stage and wave stored above.
    refreshState();
}

// Derives the state from saved progress each time. The claimed test must come first, since a
// claimed chest's wave has normally been passed too. With a best passed wave of 12, a chest for
// wave 10 is 1 until it is claimed and 2 afterwards, while a chest for wave 15 stays 0.
void ILvStageAchievementReward::refreshState() {
    if (Text* wave = textWaveNumber.get()) wave->setText(StringUtils::FormatString("Wave {0}", waveId_));
    if (StageProgress::isStageProgressionChestClaimed(stageIndex_, waveId_))
        state_ = 2;
    else if (StageProgress::getStageMaxPassedWaveNumber(stageIndex_) >= waveId_)
        state_ = 1;
    else
        state_ = 0;
    // The number is cast straight to TriState, so 0, 1 and 2 must keep matching the order of
    // item1, item2 and item3 set in the binding.
    if (ItemNode3* node = nodeClaimReward.get()) node->setState(TriState(state_));
}

// Progress may have moved since the cell was last drawn, so the state is read again before it is
// trusted. The second refresh, after the claim is recorded, swaps the button for the claimed
// label.
void ILvStageAchievementReward::onClickClaimReward() {
    refreshState();
    if (state_ != 1) return;
    StageProgress::setIsStageProgressionChestClaimed(stageIndex_, waveId_);
    refreshState();
    // Random amounts are drawn now, once; the list popup credits them.
    std::vector<PackageItem> rewards = PackageRewards::validateListPackageItem(rewards_.listPackage, 1.0f);
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) showPopupListPackageReward(*canvas, std::move(rewards), kRewardDescription, true);
    // The notification check is put off with a zero delay instead of running inside the click, and
    // by then the chest already counts as claimed.
    BehaviourExtensions::invokeDelayed(this, 0.f, [] { CheckNotificationEvent::trigger(); });
}

// A cloned cell starts with references to the source's objects, and each is exchanged here for the
// clone's counterpart. A new Ref member has to be added here as well; plain values such as the
// wave need nothing.
void ILvStageAchievementReward::remapReferences(const CloneMap& map) {
    textWaveNumber = map.map(textWaveNumber);
    for (auto& slot : listSlot) slot = map.map(slot);
    nodeClaimReward = map.map(nodeClaimReward);
    for (auto& icon : icons_) icon = map.map(icon);
}

// ---- the stage's row ----

void ILvStageAchievement::setData(const StageAsset* stageAsset, int stageIndex) {
    // A null asset is allowed: the row then hides all its chest cells and leaves name and
    // background untouched.
    stageAsset_ = stageAsset;
    stageIndex_ = stageIndex;
    const StageAchievementAsset* chests = stageAsset ? stageAsset->stageAchievementAsset : nullptr;
    size_t i = 0;
    if (chests)
        for (const auto& [wave, rewards] : chests->mapReward) {
            // Chests beyond the number of cells are not shown.
            if (i >= listReward.size()) break;
            if (ILvStageAchievementReward* cell = listReward[i].get()) {
                cell->gameObject()->setActive(true);
                cell->setData(stageIndex, wave, rewards);
            }
            // The index advances even when the cell reference is empty, so a chest keeps its
            // position. After two chests i is 2, and the loop below hides the cells from there on.
            ++i;
        }
    // A stage with fewer chests than cells leaves the spare cells out.
    for (; i < listReward.size(); ++i)
        if (ILvStageAchievementReward* cell = listReward[i].get()) cell->gameObject()->setActive(false);
    if (chests) {
        // Stage numbers are shown from one, so index 0 gives "1. " and the name.
        if (Text* name = nameStage.get()) name->setText(StringUtils::FormatString("{0}. {1}", stageIndex + 1, chests->nameStage));
        if (Image* image = bg.get(); image && !chests->bgStage.empty()) image->setSprite(chests->bgStage);
    }
    // Refilling a row replaces its island instead of stacking a second one. The prefabs are
    // numbered from one, so stage index 0 asks for number 1; if there is none, the container stays
    // empty.
    if (Transform* container = islandContainer.get()) {
        if (GameObject* old = island_.get()) Keldo::Engine::destroy(old);
        island_ = {};
        if (GameObject* island = AssetLoader::getPrefabMapIslandGraphic(stageIndex + 1))
            island_ = Ref<GameObject>(GameObject::instantiate(*island, container));
    }
}

void ILvStageAchievement::close() {
    if (!islandContainer) return;
    // The island is only switched off and its reference kept, so another setData can still destroy
    // it.
    if (GameObject* island = island_.get()) island->setActive(false);
}

// stageAsset_ is left out because it points to asset data, not to an object of the cloned row.
void ILvStageAchievement::remapReferences(const CloneMap& map) {
    bg = map.map(bg);
    islandContainer = map.map(islandContainer);
    nameStage = map.map(nameStage);
    for (auto& cell : listReward) cell = map.map(cell);
    island_ = map.map(island_);
}

// ---- the popup ----

void PopupStageAchievement::onStart() {
    // The asset loader counts stages from one, while the row and StageProgress use the index from
    // zero: row 0 loads asset 1 but is handed index 0.
    for (size_t i = 0; i < listItem.size(); ++i)
        if (ILvStageAchievement* row = listItem[i].get()) row->setData(AssetLoader::getStageAsset(int(i) + 1), int(i));
}

// The islands are hidden before the base class starts its own closing.
void PopupStageAchievement::close() {
    for (auto& item : listItem)
        if (ILvStageAchievement* row = item.get()) row->close();
    Popup::close();
}

void PopupStageAchievement::remapReferences(const CloneMap& map) {
    Popup::remapReferences(map);
    for (auto& item : listItem) item = map.map(item);
}

// ---- the look ----

namespace {

// Spec and binding both loop over these counts. The row's width is fitted to them: chests start at
// 200, 440 and 680 and are 228 wide, so the last ends at 908 of 920 and a fourth would not fit.
constexpr int kChests = 3;
constexpr int kSlots = 3;

// The underscore keeps the ids unique: stage 1 chest 11 and stage 11 chest 1 would otherwise share
// one.
std::string chestId(int stage, int chest) { return "stageChest" + std::to_string(stage) + "_" + std::to_string(chest); }

UiNode chestCell(int stage, int chest) {
    const std::string id = chestId(stage, chest);
    std::vector<UiNode> slots;
    for (int s = 0; s < kSlots; ++s) {
        // The visible frame takes the suffixed id and the panel inside it the plain one. The
        // binding puts the inner panel in listSlot, so the icon's parent is the panel and the
        // panel's parent is the frame that setData hides.
        const std::string slot = id + "Slot" + std::to_string(s);
        slots.push_back(Ui::image({.id = slot + "Frame",
                                   .rect = UiRect::at({0, 1}, {12 + 72.f * float(s), -52}, {60, 60}),
                                   .color = Color::rgba8(30, 34, 48),
                                   .raycastTarget = false,
                                   .children = {Ui::panel({.id = slot, .rect = UiRect::fill()})}}));
    }
    std::vector<UiNode> children{Ui::text({.id = id + "Wave", .rect = UiRect::at({0.5f, 1}, {0, -6}, {220, 44}), .text = "", .style = "caption", .fontSize = 28.f})};
    for (auto& slot : slots) children.push_back(std::move(slot));
    // The three states, in their order: waiting, claimable, claimed.
    children.push_back(Ui::text({.id = id + "Waiting", .rect = UiRect::at({0.5f, 0}, {0, 10}, {220, 56}), .text = "Not yet", .style = "caption", .fontSize = 26.f}));
    // Ready and Claimed start inactive, so only the waiting text shows until the first
    // refreshState.
    children.push_back(Ui::panel({.id = id + "Ready", .rect = UiRect::at({0.5f, 0}, {0, 8}, {200, 64}), .active = false,
                                  .children = {UiPieces::button(id + "Claim", "Claim", UiRect::fill())}}));
    children.push_back(Ui::text({.id = id + "Claimed", .rect = UiRect::at({0.5f, 0}, {0, 10}, {220, 56}), .active = false, .text = "Claimed", .style = "caption", .fontSize = 26.f}));
    return Ui::image({.id = id,
                      .rect = UiRect::at({0, 0}, {200 + 240.f * float(chest), 14}, {228, 190}),
                      .color = PopupLook::kRewardCell,
                      .raycastTarget = false,
                      .children = std::move(children)});
}

UiNode stageRow(int stage) {
    const std::string n = std::to_string(stage);
    std::vector<UiNode> children{
        Ui::text({.id = "stageRowName" + n, .rect = UiRect::at({0, 1}, {24, -8}, {700, 48}), .text = "", .style = "bodyLeft", .fontSize = 34.f}),
        Ui::panel({.id = "stageRowIsland" + n, .rect = UiRect::at({0, 0}, {20, 20}, {160, 160})})};
    for (int c = 0; c < kChests; ++c) children.push_back(chestCell(stage, c));
    // The preferred size repeats the rect's 920 by 270 for the list's vertical layout; change both
    // together.
    return Ui::image({.id = "stageRow" + n,
                      .rect = UiRect::center({920, 270}),
                      .element = UiElement{.preferredWidth = 920, .preferredHeight = 270},
                      .color = PopupLook::kCell,
                      .raycastTarget = false,
                      .children = std::move(children)});
}

// Six rows of 270 with five gaps of 12 need 1680, more than the 1420 of the visible area, hence
// the scroll.
UiNode stageAchievementSpec() {
    std::vector<UiNode> rows;
    for (int stage = 0; stage < PopupStageAchievement::kStageCount; ++stage) rows.push_back(stageRow(stage));
    return PopupLook::frame("Stage Chests", {1000, 1600},
                            {Ui::scroll({.id = "stageChestList",
                                         .rect = UiRect::at({0.5f, 1}, {0, -150}, {940, 1420}),
                                         .color = Color::clear(),
                                         .content = UiLayout::vertical(12, {}, TextAnchor::UpperCenter),
                                         .children = std::move(rows)}),
                             UiPieces::closeButton()});
}

void bindStageAchievement(UiBindings& ui) {
    auto* popup = PopupLook::bindPopup<PopupStageAchievement>(ui);
    // close() is virtual, so the click reaches this popup's override and the islands are hidden
    // too.
    ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
    for (int stage = 0; stage < PopupStageAchievement::kStageCount; ++stage) {
        const std::string n = std::to_string(stage);
        auto* row = ui.object("stageRow" + n).addComponent<ILvStageAchievement>();
        row->bg = &ui.get<Image>("stageRow" + n);
        row->nameStage = &ui.get<Text>("stageRowName" + n);
        row->islandContainer = ui.object("stageRowIsland" + n).transform();
        for (int c = 0; c < kChests; ++c) {
            const std::string id = chestId(stage, c);
            auto* cell = ui.object(id).addComponent<ILvStageAchievementReward>();
            cell->textWaveNumber = &ui.get<Text>(id + "Wave");
            for (int s = 0; s < kSlots; ++s) cell->listSlot.emplace_back(ui.object(id + "Slot" + std::to_string(s)).transform());
            auto* node = ui.object(id + "Waiting").addComponent<ItemNode3>();
            // This order gives state_ its meaning: 0 waiting, 1 ready, 2 claimed.
            node->item1 = &ui.object(id + "Waiting");
            node->item2 = &ui.object(id + "Ready");
            node->item3 = &ui.object(id + "Claimed");
            cell->nodeClaimReward = node;
            ui.onClick(id + "Claim", cell, &ILvStageAchievementReward::onClickClaimReward);
            // Cells are added in chest order and rows in stage order, because setData and onStart
            // pair them with their data by index alone.
            row->listReward.emplace_back(cell);
        }
        popup->listItem.emplace_back(row);
    }
}

} // namespace

void registerPopupStageAchievementLook() { PopupLook::add<PopupStageAchievement>(stageAchievementSpec, bindStageAchievement); }

// No data is passed in, because onStart loads everything the rows need.
Popup* showPopupStageAchievement(CanvasGlobal& canvas) {
    auto* popup = canvas.open<PopupStageAchievement>();
    return popup;
}

} // namespace Keldo
