/*
 * Opens the in-run popups on the global canvas and passes runners and tasks to the popup queue.
 * The two halves are separate: the show methods open a popup at once, so a caller that wants it to
 * take its turn wraps the call in a runner for queue(). Without a canvas the show methods warn and
 * open nothing.
 */
#include "Game/Core/RunPopups.h"

#include "Meta/MetaPopupQueueIngame.h"
#include "Popup/PopupTileInfo.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"
#include "engine/core/Log.h"
#include "Popup/PopupBattleBossWorld.h"
#include "Popup/PopupBonusCard.h"
#include "Popup/PopupClaimHeroAtStart.h"
#include "Popup/PopupDig.h"
#include "Popup/PopupFairwellHero.h"
#include "Popup/PopupFairwellMagicCard.h"
#include "Popup/PopupGoldenRoulette.h"
#include "Popup/PopupHealth.h"
#include "Popup/PopupLoadRound.h"
#include "Popup/PopupMagicCardShop.h"
#include "Popup/PopupMercenaryCamp.h"
#include "Popup/PopupOrganizeItems.h"
#include "Popup/PopupRescue.h"
#include "Popup/PopupResult.h"
#include "Popup/PopupStatueOfFortune.h"
#include "Popup/PopupTowerClimbing.h"
#include "Popup/PopupTreasure1.h"
#include "Popup/PopupTreasure2.h"
#include "Popup/PopupVillage.h"

namespace Keldo {

namespace {
CanvasGlobal* canvas() {
    CanvasGlobal* c = CanvasGlobal::instance();
    if (!c) Engine::Log::warning("RunPopups: no global canvas; the popup is not shown");
    return c;
}
} // namespace

// An empty runner is dropped. A queue that exists but is disabled counts as absent, so the runner
// is called here and the popup it returns is ignored.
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
    // Unlike the two queueing methods, this also reaches a queue that is disabled.
    if (MetaPopupQueueIngame* q = MetaPopupQueueIngame::instance()) q->closeCurrentPopupAndClear();
}

void RunPopups::showResult() {
    Engine::Log::info("RunPopups: the run has ended; its result popup opens");
    if (CanvasGlobal* c = canvas()) showPopupResult(*c);
}

Popup* RunPopups::showStartHeroes(std::function<void()> onClaimedAndClosed) {
    CanvasGlobal* c = canvas();
    // With no canvas the callback is dropped without being called, so the caller has to go on by
    // itself when it gets null. The same holds for the other methods here that take a callback.
    return c ? showPopupGetHeroesAtStart(*c, std::move(onClaimedAndClosed)) : nullptr;
}

Popup* RunPopups::showLoadRound(std::function<void()> onClosed) {
    CanvasGlobal* c = canvas();
    return c ? showPopupLoadRound(*c, std::move(onClosed)) : nullptr;
}

// Not every kind passes onDone on: Empty, Village, Health and TowerClimbing open their popup
// without it, so for these the caller cannot count on the callback and has only the returned popup
// to follow.
Popup* RunPopups::showTilePopup(TileEventType kind, std::function<void()> onDone) {
    CanvasGlobal* c = canvas();
    if (!c) return nullptr;
    switch (kind) {
    case TileEventType::Empty: return showPopupDig(*c);
    case TileEventType::Village: return showPopupVillage(*c);
    case TileEventType::Barrack: return showPopupMercenaryCamp(*c, {}, std::move(onDone));
    case TileEventType::MagicShop: return showPopupMagicCard(*c, {}, std::move(onDone));
    case TileEventType::Treasure1: return showPopupTreasure1(*c, std::move(onDone), 1);
    case TileEventType::Treasure2: return showPopupTreasure2(*c, std::move(onDone), 1);
    case TileEventType::Rescue: return showPopupRescue(*c, std::move(onDone));
    case TileEventType::Health: return showPopupHealth(*c);
    case TileEventType::Fortune: return showPopupStatueFortune(*c, std::move(onDone));
    case TileEventType::GoldenRoulette: return showPopupGoldenRoulette(*c, std::move(onDone));
    case TileEventType::TowerClimbing: return showPopupTowerClimbing(*c);
    case TileEventType::Sacrifice: return showPopupBattleBossWorld(*c, 1002, std::move(onDone));
    // Kinds without a popup give null and drop onDone, which the caller sees just as it sees a
    // missing canvas.
    default: return nullptr;
    }
}

Popup* RunPopups::showFairwellHero(std::shared_ptr<RHero> hero) {
    CanvasGlobal* c = canvas();
    return c ? showPopupFairwellHero(*c, std::move(hero)) : nullptr;
}

Popup* RunPopups::showFairwellMagicCard(RMagicCard* card) {
    CanvasGlobal* c = canvas();
    return c ? showPopupFairwellMagicCard(*c, card) : nullptr;
}

Popup* RunPopups::showOrganizeItems(const BonusCardAsset* card, std::function<void()> onComplete) {
    CanvasGlobal* c = canvas();
    return c ? showPopupOrganizeItems(*c, card, std::move(onComplete)) : nullptr;
}

Popup* RunPopups::showBonusCard(const BonusCardAsset* card) {
    CanvasGlobal* c = canvas();
    return c ? showPopupBonusCard(*c, card) : nullptr;
}

Popup* RunPopups::showTileInfo(Tile* tile) {
    CanvasGlobal* c = canvas();
    if (!c) return nullptr;
    auto* popup = c->showPopup<PopupTileInfo>();
    // The popup is opened first and given its tile afterwards, so it must cope with having no tile
    // while it opens.
    if (popup) popup->setData(tile);
    return popup;
}

} // namespace Keldo
