#include "Game/Core/RunPopups.h"

#include "engine/core/Log.h"

namespace Keldo {

void RunPopups::queue(Runner runner) {
    if (runner) runner();
}

void RunPopups::queueTask(std::shared_ptr<QueuedTask> task) {
    if (task) task->start([] {});
}

void RunPopups::closeCurrentAndClear() {}

void RunPopups::showResult() { Engine::Log::info("RunPopups: the run has ended; its result popup is due"); }

Popup* RunPopups::showStartHeroes(std::function<void()>) { return nullptr; }

Popup* RunPopups::showLoadRound(std::function<void()>) { return nullptr; }

Popup* RunPopups::showTilePopup(TileEventType, std::function<void()>) { return nullptr; }

Popup* RunPopups::showFairwellHero(RHero*) { return nullptr; }

Popup* RunPopups::showFairwellMagicCard(RMagicCard*) { return nullptr; }

Popup* RunPopups::showOrganizeItems(const BonusCardAsset*, std::function<void()>) { return nullptr; }

Popup* RunPopups::showBonusCard(const BonusCardAsset*) { return nullptr; }

Popup* RunPopups::showTileInfo(Tile*) { return nullptr; }

} // namespace Keldo
