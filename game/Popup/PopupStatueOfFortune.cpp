#include "Popup/PopupStatueOfFortune.h"

#include <memory>
#include <utility>

#include "AssetData/PersistenceAsset.h"
#include "Game/Accessories/UiInGameHole.h"
#include "Game/Core/RunPopups.h"
#include "Helper/TileTexts.h"
#include "Popup/ILvItemStateOfFortune.h"
#include "Popup/MetaShowVfxReward.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "ZorvFoundation/Utility/ListExtensions.h"
#include "ZorvFoundation/Utility/RunEvents.h"
#include "engine/ui/Button.h"

namespace Keldo {

using namespace Engine;

void PopupStatueOfFortune::setData(std::function<void()> action_) {
    onClosedCallback_ = std::move(action_);
    claimed_ = false;
    std::vector<TileEventType> offers = TileTexts::getTileEventCanInStatueOfFortune();
    for (const auto& cell : listIlvItemStateOfFortune)
        if (ILvItemStateOfFortune* c = cell.get(); c && !offers.empty()) c->setData(ListExtensions::takeOne(offers));
    for (const auto& b : listButtonClaim)
        if (Button* button = b.get()) button->setInteractable(true);
}

void PopupStatueOfFortune::onClickClaim(int index) {
    if (claimed_ || isClosing() || index < 0 || index >= int(listIlvItemStateOfFortune.size())) return;
    ILvItemStateOfFortune* cell = listIlvItemStateOfFortune[size_t(index)].get();
    if (!cell) return;
    claimed_ = true;
    for (const auto& b : listButtonClaim)
        if (Button* button = b.get()) button->setInteractable(false);
    // The reward's own flow runs the action when it ends, so the die comes back only then.
    std::function<void()> done = std::exchange(onClosedCallback_, nullptr);
    auto runDone = [done] {
        if (done) done();
    };
    switch (cell->tileEvent()) {
    case TileEventType::Crock: {
        UiInGameHole* hole = UiInGameHole::instance();
        std::vector<const BonusCardAsset*> candidates;
        for (const BonusCardAsset& card : PersistenceAsset::instance().listBonusCardAsset)
            if (!hole || !hole->hasBonusCard(card.cardId)) candidates.push_back(&card);
        if (!hole || candidates.empty()) {
            // Nothing can take a card: the flow ends here.
            if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast("Every bonus card is already held", 1.5f);
            runDone();
            break;
        }
        const BonusCardAsset* card = ListExtensions::sampleOne(candidates);
        OnPurchaseBonusCard::trigger(const_cast<BonusCardAsset*>(card), runDone, true);
        break;
    }
    case TileEventType::Treasure1:
        RunPopups::queue([runDone]() -> Popup* {
            CanvasGlobal* canvas = CanvasGlobal::instance();
            Popup* treasure = canvas ? canvas->showPopupTreasure1(runDone, 1) : nullptr;
            if (!treasure) runDone();
            return treasure;
        });
        break;
    case TileEventType::Coin:
        MetaShowVfxReward::showReward(VfxRewardType::Coin, kCoinReward, {}, {}, runDone);
        break;
    default:
        runDone();
        break;
    }
    close();
}

void PopupStatueOfFortune::onPopupAction(PopupAction step) {
    // Closed without a choice: the tile's action still runs, once.
    if (step == PopupAction::Closed)
        if (auto run = std::exchange(onClosedCallback_, nullptr)) run();
}

void PopupStatueOfFortune::remapReferences(const Keldo::Engine::CloneMap& map) {
    Popup::remapReferences(map);
    for (auto& r : listButtonClaim) r = map.map(r);
    for (auto& r : listIlvItemStateOfFortune) r = map.map(r);
}

} // namespace Keldo
