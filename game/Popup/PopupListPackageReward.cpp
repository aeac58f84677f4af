/*
 * Reveals a list of rewards one after another and hands chests over to the chest popup. setData
 * stores and optionally saves the rewards, then starts a coroutine that adds or merges cells for
 * plain rewards first and reaches the chests last. listPendingChest records the chests nobody has
 * opened yet; it passes to the chest popup when one opens, and whatever is left when this popup
 * closes is opened from there. Each chest must therefore leave that list at the moment another
 * popup takes charge of it.
 */
#include "Popup/PopupListPackageReward.h"
#include "Popup/ItemResultReward.h"

#include <algorithm>
#include <utility>

#include "Helper/PackageRewards.h"
#include "Popup/ILvPackageReward.h"
#include "Popup/PopupOpenChest.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Ui/UiResourceCoin.h"
#include "ZorvFoundation/Ui/UiResourceDiamond.h"
#include "ZorvFoundation/Ui/UiResourceStamina.h"
#include "Helper/UiResourceGoldenKey.h"
#include "ZorvFoundation/Utility/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "Popup/PopupLook.h"
#include "engine/ui/Slider.h"

namespace Keldo {

using namespace Engine;

void PopupListPackageReward::remapReferences(const CloneMap& map) {
    gridLayout = map.map(gridLayout);
    textDescription = map.map(textDescription);
    for (auto& cell : listItemReward) cell = map.map(cell);
}

bool PopupListPackageReward::isChest(const PackageItem& reward) {
    return reward.rewardType == RewardType::NormalChest || reward.rewardType == RewardType::SpecialChest;
}

// Works on a copy and keeps the relative order inside both groups: chest A, coins, chest B,
// stamina becomes coins, stamina, chest A, chest B. A plain partition could swap chests or rewards
// among themselves.
std::vector<PackageItem> PopupListPackageReward::moveChestsLast(const std::vector<PackageItem>& list) {
    std::vector<PackageItem> ordered = list;
    std::stable_partition(ordered.begin(), ordered.end(), [](const PackageItem& r) { return !isChest(r); });
    return ordered;
}

// Replaces the stored rewards and the pending chests. An empty description leaves the label's
// present text in place.
void PopupListPackageReward::setData(std::vector<PackageItem> listReward_, const std::string& description,
                                     bool alsoSave) {
    listReward = std::move(listReward_);
    alsoSaveReward = alsoSave;
    listPendingChest.clear();
    for (const PackageItem& r : listReward)
        if (isChest(r)) listPendingChest.push_back(r);
    if (!description.empty())
        if (Text* text = textDescription.get()) text->setText(description);
    // Saving comes before the reveal starts, so closing the popup halfway through the animation
    // does not lose the rewards. With alsoSave false nothing is saved here.
    if (alsoSave) PackageRewards::saveReward(listReward);
    startSequence(reveal());
}

// Runs over many frames: after the start delay it waits kStepDelay before each reward and does not
// go on until showReward has finished with it.
Sequence PopupListPackageReward::reveal() {
    co_await waitSeconds(kStartDelay);
    listReward = moveChestsLast(listReward);
    // The loop suspends between rewards, so it walks a local copy; a change to the listReward
    // member in the meantime cannot invalidate its iterators.
    const std::vector<PackageItem> walk = listReward;
    for (const PackageItem& reward : walk) {
        co_await waitSeconds(kStepDelay);
        co_await showReward(reward);
    }
}

// The reward is taken by value because a coroutine's reference parameter could dangle after a
// suspension. Plain rewards finish at once, while a chest holds up the reveal until its popup has
// closed.
Sequence PopupListPackageReward::showReward(PackageItem reward) {
    co_await nextFrame();
    if (!isChest(reward)) {
        showCell(reward);
        co_return;
    }
    // The flag is shared by this coroutine and the chest popup's listener, so it stays valid
    // whichever of them goes away first.
    auto done = std::make_shared<bool>(false);
    // No chest popup means no listener to set the flag, so the wait is skipped; otherwise the
    // reveal would hang here.
    if (!openChest(reward, done)) co_return;
    auto opened = [done] { return *done; };
    co_await waitUntil(opened);
}

// Returns true when a chest popup has opened and will set done on closing. On failure the pending
// list is untouched, so the chest can still be opened when this popup closes.
bool PopupListPackageReward::openChest(const PackageItem& chest, std::shared_ptr<bool> done) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return false;
    // Chests are matched by value, as the reveal works on copies. After the first chest has
    // opened, the pending list is empty, so a second chest in the same walk is not found here and
    // is not opened twice.
    auto it = std::find_if(listPendingChest.begin(), listPendingChest.end(), [&](const PackageItem& r) {
        return r.rewardType == chest.rewardType && r.amount == chest.amount && r.itemId == chest.itemId;
    });
    if (it == listPendingChest.end()) return false;
    const PackageType type =
        chest.rewardType == RewardType::SpecialChest ? PackageType::SpecialChest : PackageType::NormalChest;
    auto* popup = dynamic_cast<PopupOpenChest*>(showPopupOpenChest(*canvas, type, chest.amount));
    if (!popup) return false;
    // Erased after the popup is known to exist, and before the list is moved: the iterator would
    // not be usable on the list afterwards, and the opened chest must not be among the waiting
    // ones.
    listPendingChest.erase(it);
    // The chest popup now owns the chests still waiting: it shows them with its contents, and
    // this list, reopened by it, takes them up again.
    std::vector<PackageItem> waiting = std::move(listPendingChest);
    listPendingChest.clear();
    popup->setAdditionalItem(std::move(waiting));
    popup->setOnClosedListener([done] { *done = true; });
    return true;
}

// Merges a reward into a cell of the same type and item if there is one: 20 added to a cell
// showing 30 gives a single cell with 50. Otherwise a new cell is made from the template.
void PopupListPackageReward::showCell(const PackageItem& reward) {
    for (const auto& ref : listItemReward) {
        ILvPackageReward* cell = ref.get();
        // References whose cell is gone are passed over, not removed.
        if (!cell) continue;
        const PackageItem& shown = cell->packageReward();
        if (shown.rewardType == reward.rewardType && shown.itemId == reward.itemId) {
            cell->setData(PackageItem(reward.rewardType, reward.amount + shown.amount, reward.itemId));
            if (SoundManager* sound = SoundManager::instance()) sound->playReward();
            return;
        }
    }
    if (!Templates::has(cellTemplate)) {
        // The template name is part of the key, so two different missing templates are reported
        // separately.
        Log::once("reward-cell:" + cellTemplate, "PopupListPackageReward: no reward cell template '" + cellTemplate + "'");
        return;
    }
    // Without a grid the cells go directly under the popup itself.
    Transform* parent = gridLayout ? gridLayout.get() : transform();
    GameObject* copy = Templates::instantiate(cellTemplate, parent);
    ILvPackageReward* cell = copy->getComponent<ILvPackageReward>();
    if (!cell) return;
    cell->setData(reward);
    listItemReward.emplace_back(cell);
    // The layout is run at once so that the new cell takes its place straight away.
    if (auto* rect = dynamic_cast<RectTransform*>(parent)) layoutNow(rect);
    if (SoundManager* sound = SoundManager::instance()) sound->playReward();
}

// Reacts to the end of closing, not to its start. The resource counters are refreshed here, so the
// display catches up with what was granted.
void PopupListPackageReward::onPopupAction(PopupAction action) {
    if (action != PopupAction::Closed) return;
    UiResourceDiamond::refreshAll();
    UiResourceCoin::refreshAll();
    UiResourceGoldenKey::refreshAll();
    UiResourceStamina::refreshAll();
    // Chests the reveal had not reached yet are opened now; their contents come in a new list.
    if (!listPendingChest.empty()) {
        // The first waiting chest is opened and the others travel with it. With chests A, B and C
        // pending, A's popup opens and receives B and C as additional items.
        std::vector<PackageItem> waiting = std::move(listPendingChest);
        listPendingChest.clear();
        const PackageItem first = waiting.front();
        waiting.erase(waiting.begin());
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) {
            const PackageType type =
                first.rewardType == RewardType::SpecialChest ? PackageType::SpecialChest : PackageType::NormalChest;
            if (auto* popup = dynamic_cast<PopupOpenChest*>(showPopupOpenChest(*canvas, type, first.amount)))
                popup->setAdditionalItem(std::move(waiting));
        }
    }
}

// Registers two looks: the reward cell, and the popup that creates such cells while it runs. The
// popup's cellTemplate is set to the same key the cell is registered under, or showCell would find
// no template.
void registerPopupListPackageRewardLook() {
    registerItemResultRewardLook();
    using namespace Keldo::Engine;
    using namespace Keldo::PopupLook;
    UiCatalogue::add(ILvPackageReward::kTemplate,
                     {.spec = [] {
                          return Ui::image({.id = "frame",
                                            .rect = UiRect::center({200, 240}),
                                            .color = kRewardCell,
                                            .raycastTarget = false,
                                            .children = {Ui::panel({.id = "iconHolder", .rect = UiRect::at({0.5f, 1}, {0, -10}, {160, 160})}),
                                                         Ui::text({.id = "name",
                                                                   .rect = UiRect::bottom(56, 8),
                                                                   .text = "",
                                                                   .style = "caption"})}});
                      },
                      .bind = [](UiBindings& ui) {
                          auto* cell = ui.root().addComponent<ILvPackageReward>();
                          cell->frame = &ui.get<Image>("frame");
                          cell->iconHolder = ui.object("iconHolder").transform();
                          cell->textName = &ui.get<Text>("name");
                      }});
    UiCatalogue::add(AssetLoader::getPathPopup<PopupListPackageReward>(),
                     {.spec = [] {
                          // Four columns take 4 * 200 + 3 * 24 = 872, which fits the 980-wide
                          // frame less its 60 margin; a fifth would need 1096.
                          return frame("Rewards", {980, 1300},
                                       {Ui::text({.id = "description", .rect = UiRect::top(80, 150), .text = "You received", .style = "heading"}),
                                        Ui::grid({.id = "grid",
                                                  .rect = {{0, 0}, {1, 1}, {0.5f, 1}, {0, -250}, {-60, -290}},
                                                  .cellSize = {200, 240},
                                                  .spacing = {24, 24},
                                                  .align = TextAnchor::UpperCenter,
                                                  .columns = 4}),
                                        UiPieces::closeButton()});
                      },
                      .bind = [](UiBindings& ui) {
                          auto* popup = ui.root().addComponent<PopupListPackageReward>();
                          animate(ui);
                          popup->cellTemplate = ILvPackageReward::kTemplate;
                          popup->gridLayout = ui.object("grid").transform();
                          popup->textDescription = &ui.get<Text>("description");
                          ui.onClick("close", static_cast<Popup*>(popup), &Popup::close);
                      }});
}

// onClosed is called in each outcome: at once when the list is empty or the popup does not open,
// otherwise when it closes. A caller can therefore continue its flow from the callback, but must
// expect it before this function returns, along with a null result.
Popup* showPopupListPackageReward(CanvasGlobal& canvas, std::vector<PackageItem> listReward, const std::string& description, bool alsoSaveReward,
                                                std::function<void()> onClosed) {
    if (listReward.empty()) {
        if (onClosed) onClosed();
        return nullptr;
    }
    auto* popup = canvas.open<PopupListPackageReward>();
    if (!popup) {
        if (onClosed) onClosed();
        return nullptr;
    }
    popup->setData(std::move(listReward), description, alsoSaveReward);
    if (onClosed) popup->setOnClosedListener(std::move(onClosed));
    return popup;
}

// Wraps a single reward in a list. No close callback can be passed through this form.
Popup* showPopupListPackageReward(CanvasGlobal& canvas, const PackageItem& reward, const std::string& description, bool alsoSaveReward) {
    return showPopupListPackageReward(canvas, std::vector<PackageItem>{reward}, description, alsoSaveReward);
}

// Builds the reward from type and amount with item id 0, for rewards that need no particular item.
Popup* showPopupListPackageReward(CanvasGlobal& canvas, RewardType reward, int amount, const std::string& description, bool alsoSaveReward) {
    return showPopupListPackageReward(canvas, std::vector<PackageItem>{PackageItem(reward, amount, 0)}, description, alsoSaveReward);
}

} // namespace Keldo
