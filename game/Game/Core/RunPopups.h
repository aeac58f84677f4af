#pragma once
#include <functional>
#include <memory>

#include "AssetData/BattleEnums.h"
#include "ZorvFoundation/Utility/QueuedTask.h"

namespace Keldo {

class Popup;
class RHero;
class RMagicCard;
class Tile;
struct BonusCardAsset;

// Where the board meets the in-run popup queue and the global canvas: every board, tile and token
// popup goes through here, queued without pausing and without a showing condition. Without a
// queue in the scene a runner runs at once.
class RunPopups {
public:
    using Runner = std::function<Popup*()>;

    // The runner opens its popup when its turn comes.
    static void queue(Runner runner);
    // A ready-made task; the queue goes on when the task calls its continuation.
    static void queueTask(std::shared_ptr<QueuedTask> task);
    static void closeCurrentAndClear();
    static void showResult();

    // The board's own popups. Each returns the popup opened, or null when none could be opened;
    // the caller then goes on as if the popup had closed at once.
    static Popup* showStartHeroes(std::function<void()> onClaimedAndClosed);
    static Popup* showLoadRound(std::function<void()> onClosed);
    // The popup of a tile event kind; `onDone` is the callback the kind hands to its popup.
    static Popup* showTilePopup(TileEventType kind, std::function<void()> onDone);
    // Release-a-hero and release-a-card popups for a new hero or card while the caps are full.
    static Popup* showFairwellHero(std::shared_ptr<RHero> hero);
    static Popup* showFairwellMagicCard(RMagicCard* card);
    static Popup* showOrganizeItems(const BonusCardAsset* card, std::function<void()> onComplete);
    static Popup* showBonusCard(const BonusCardAsset* card);
    static Popup* showTileInfo(Tile* tile);
};

} // namespace Keldo
