#include "Game/Core/RunPopups.h"

#include "Meta/MetaPopupQueueIngame.h"
#include "Popup/PopupTileInfo.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/core/Log.h"

namespace Keldo {

namespace {
CanvasGlobal* canvas() {
    CanvasGlobal* c = CanvasGlobal::instance();
    if (!c) Engine::Log::warning("RunPopups: no global canvas; the popup is not shown");
    return c;
}
} // namespace

void RunPopups::queue(Runner runner) {
    if (!runner) return;
    if (MetaPopupQueueIngame* q = MetaPopupQueueIngame::instance(); q && q->isActiveAndEnabled())
        q->addPopupToQueue(std::move(runner), false);
    else
        runner();
}

void RunPopups::queueTask(std::shared_ptr<QueuedTask> task) {
    if (!task) return;
    if (MetaPopupQueueIngame* q = MetaPopupQueueIngame::instance(); q && q->isActiveAndEnabled())
        q->addRunnerToQueue(std::move(task));
    else
        task->start([] {});
}

void RunPopups::closeCurrentAndClear() {
    if (MetaPopupQueueIngame* q = MetaPopupQueueIngame::instance()) q->closeCurrentPopupAndClear();
}

void RunPopups::showResult() {
    Engine::Log::info("RunPopups: the run has ended; its result popup opens");
    if (CanvasGlobal* c = canvas()) c->showPopupResult();
}

Popup* RunPopups::showStartHeroes(std::function<void()> onClaimedAndClosed) {
    CanvasGlobal* c = canvas();
    return c ? c->showPopupGetHeroesAtStart(std::move(onClaimedAndClosed)) : nullptr;
}

Popup* RunPopups::showLoadRound(std::function<void()> onClosed) {
    CanvasGlobal* c = canvas();
    return c ? c->showPopupLoadRound(std::move(onClosed)) : nullptr;
}

Popup* RunPopups::showTilePopup(TileEventType kind, std::function<void()> onDone) {
    CanvasGlobal* c = canvas();
    if (!c) return nullptr;
    switch (kind) {
    case TileEventType::Empty: return c->showPopupDig();
    case TileEventType::Village: return c->showPopupVillage();
    case TileEventType::Barrack: return c->showPopupMercenaryCamp({}, std::move(onDone));
    case TileEventType::MagicShop: return c->showPopupMagicCard({}, std::move(onDone));
    case TileEventType::Treasure1: return c->showPopupTreasure1(std::move(onDone), 1);
    case TileEventType::Treasure2: return c->showPopupTreasure2(std::move(onDone), 1);
    case TileEventType::Rescue: return c->showPopupRescue(std::move(onDone));
    case TileEventType::Health: return c->showPopupHealth();
    case TileEventType::Fortune: return c->showPopupStatueFortune(std::move(onDone));
    case TileEventType::GoldenRoulette: return c->showPopupGoldenRoulette(std::move(onDone));
    case TileEventType::TowerClimbing: return c->showPopupTowerClimbing();
    case TileEventType::Sacrifice: return c->showPopupBattleBossWorld(1002, std::move(onDone));
    default: return nullptr;
    }
}

Popup* RunPopups::showFairwellHero(std::shared_ptr<RHero> hero) {
    CanvasGlobal* c = canvas();
    return c ? c->showPopupFairwellHero(std::move(hero)) : nullptr;
}

Popup* RunPopups::showFairwellMagicCard(RMagicCard* card) {
    CanvasGlobal* c = canvas();
    return c ? c->showPopupFairwellMagicCard(card) : nullptr;
}

Popup* RunPopups::showOrganizeItems(const BonusCardAsset* card, std::function<void()> onComplete) {
    CanvasGlobal* c = canvas();
    return c ? c->showPopupOrganizeItems(card, std::move(onComplete)) : nullptr;
}

Popup* RunPopups::showBonusCard(const BonusCardAsset* card) {
    CanvasGlobal* c = canvas();
    return c ? c->showPopupBonusCard(card) : nullptr;
}

Popup* RunPopups::showTileInfo(Tile* tile) {
    CanvasGlobal* c = canvas();
    if (!c) return nullptr;
    auto* popup = c->showPopup<PopupTileInfo>();
    if (popup) popup->setData(tile);
    return popup;
}

} // namespace Keldo
