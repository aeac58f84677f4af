/*
 * Plays a timed chest opening and then passes the drawn rewards to the reward list. setData picks
 * the model and the grade weights and starts the opening sequence, which reads the popup's fields
 * only when its waits are over. buildContents depends on its arguments alone and can be used
 * without a popup. The look at the end builds the chest models and the burst that the sequence
 * switches on and off.
 */
#include "Popup/PopupOpenChest.h"

#include <utility>

#include "Helper/AchievementProgress.h"
#include "Helper/HeroRoster.h"
#include "Helper/PackageRewards.h"
#include "Helper/RelicRoster.h"
#include "Popup/PopupListPackageReward.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/ItemNode3.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "Popup/PopupLook.h"
#include "engine/ui/Slider.h"

namespace Keldo {

using namespace Engine;

void PopupOpenChest::remapReferences(const CloneMap& map) {
    nodeChestModel = map.map(nodeChestModel);
    fxExplosion = map.map(fxExplosion);
    chest = map.map(chest);
}

void PopupOpenChest::setData(PackageType packageType_, int count_) {
    packageType = packageType_;
    count = count_;
    // Clears the additional items, so setAdditionalItem has to be called after setData, not
    // before. Items set during the 2 + 0.2 s of waiting are still included, since opening reads
    // them only afterwards.
    listAdditionalItem.reset();
    gradeRate.reset();
    // Only the two hero chests have grade weights. Other types leave gradeRate empty, which
    // buildContents has to handle.
    if (packageType == PackageType::SpecialChest) {
        if (ItemNode3* node = nodeChestModel.get()) node->setState(TriState::State2);
        gradeRate = HeroRoster::specialChestGradeRate;
    } else if (packageType == PackageType::NormalChest) {
        if (ItemNode3* node = nodeChestModel.get()) node->setState(TriState::State1);
        gradeRate = HeroRoster::normalChestGradeRate;
    }
    // The previous opening ended with the chest hidden and the burst shown, so both are put back
    // before the sequence starts.
    if (GameObject* c = chest.get()) c->setActive(true);
    if (GameObject* fx = fxExplosion.get()) fx->setActive(false);
    // Comes last because the sequence works from the fields set above.
    startSequence(opening());
}

// Draws at random on every call, so a caller should keep the result: a second call for the same
// chests gives other cards.
std::vector<PackageItem> PopupOpenChest::buildContents(PackageType packageType, int count,
                                                       const std::optional<WeightedRandomizer<Grade>>& gradeRate) {
    std::vector<PackageItem> contents = PackageRewards::buildListPackageItem(packageType, count);
    // Tested before the weights, so a relic package needs no gradeRate and does not reach the
    // warning.
    if (packageType == PackageType::Artifact) {
        contents.emplace_back(RewardType::Artifact, 1, RelicRoster::getRandomRelicId());
    } else if (gradeRate && gradeRate->Count() > 0) {
        // Example: count 2 draws 2 * 3 = 6 hero cards by the weights, and these are then added to
        // the package's own items.
        PackageRewards::addUniqueRewardsToList(
            PackageRewards::buildListPackageItem(*gradeRate, count * kHeroCardsPerChest, PackageRewards::getPackageItemHero),
            contents);
    } else {
        // Reached when the weights are absent or have no entries; the package's fixed items are
        // still returned.
        Log::warning(str("PopupOpenChest: package type ", int(packageType), " has no hero grade table; no hero cards"));
    }
    return contents;
}

// A coroutine: each co_await gives control back until its time has passed, so the steps below
// spread over several frames without blocking the game.
Sequence PopupOpenChest::opening() {
    co_await waitSeconds(kOpenDelay);
    if (GameObject* fx = fxExplosion.get()) fx->setActive(true);
    // The chest stays in place for this short wait, so that it disappears behind a burst already
    // on screen.
    co_await waitSeconds(kBurstDelay);
    if (GameObject* c = chest.get()) c->setActive(false);
    close();
    // The contents are drawn only now, from the type, count and weights that setData stored.
    // Nothing is drawn while the chest is still closed.
    std::vector<PackageItem> contents = buildContents(packageType, count, gradeRate);
    // Appended as separate entries after the drawn contents; they are not merged with rewards of
    // the same kind.
    if (listAdditionalItem) contents.insert(contents.end(), listAdditionalItem->begin(), listAdditionalItem->end());
    AchievementProgress::increasingValue(AchievementType::OpenChest, 1);
    // The list opens after close() has been called on this popup, and it takes over the contents
    // by move.
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        showPopupListPackageReward(*canvas, std::move(contents), PopupListPackageReward::kChestDescription, true);
}

void registerPopupOpenChestLook() {
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(AssetLoader::getPathPopup<PopupOpenChest>(),
                     {.spec = [] {
                          // The burst is a sibling of the chest panel, not a child, so hiding the
                          // chest leaves the burst visible. Of the three models only chestNormal
                          // starts active.
                          return frame("Opening...", {900, 900},
                                       {Ui::panel({.id = "chest",
                                                   .rect = UiRect::center({420, 420}),
                                                   .children = {Ui::image({.id = "chestNormal", .rect = UiRect::fill(), .color = Color::rgba8(150, 100, 50), .sprite = "chest normal"}),
                                                                Ui::image({.id = "chestSpecial", .rect = UiRect::fill(), .active = false, .color = Color::rgba8(150, 60, 200), .sprite = "chest special"}),
                                                                Ui::panel({.id = "chestOther", .rect = UiRect::fill(), .active = false})}}),
                                        Ui::image({.id = "fxExplosion", .rect = UiRect::center({700, 700}), .active = false,
                                                   .color = Color::rgba8(255, 240, 160, 180), .sprite = "burst", .raycastTarget = false})});
                      },
                      .bind = [](UiBindings& ui) {
                          auto* popup = ui.root().addComponent<PopupOpenChest>();
                          animate(ui);
                          auto* node = ui.object("chest").addComponent<ItemNode3>();
                          // The order has to match setData, which uses State1 for the normal chest
                          // and State2 for the special one.
                          node->item1 = &ui.object("chestNormal");
                          node->item2 = &ui.object("chestSpecial");
                          node->item3 = &ui.object("chestOther");
                          popup->nodeChestModel = node;
                          popup->chest = &ui.object("chest");
                          popup->fxExplosion = &ui.object("fxExplosion");
                      }});
}

// Setting the data also starts the opening, so a caller with additional items adds them to the
// returned popup.
Popup* showPopupOpenChest(CanvasGlobal& canvas, PackageType packageType, int count) {
    auto* popup = canvas.open<PopupOpenChest>();
    if (popup) popup->setData(packageType, count);
    return popup;
}

} // namespace Keldo
