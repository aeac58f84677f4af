#include "Popup/PopupRaidDungeon.h"
#include "Popup/PopupLook.h"
#include "ZorvFoundation/Ui/CanvasGlobal.h"

namespace Keldo {

void PopupRaidDungeon::setData(DungeonType dungeonType_) {
    dungeonType = dungeonType_;
}

void registerPopupRaidDungeonLook() { PopupLook::thin<PopupRaidDungeon>("Raid Dungeon"); }

void showPopupRaidDungeon(CanvasGlobal& canvas, DungeonType dungeonType) {
    auto* popup = canvas.open<PopupRaidDungeon>();
    if (popup) popup->setData(dungeonType);
}

} // namespace Keldo
