#pragma once
#include "Helper/DungeonProgress.h"
#include "ZorvFoundation/Ui/Popup.h"

namespace Keldo {

// Raids a dungeon. Until its own screen is built it shows a title and a close button.
class PopupRaidDungeon : public Popup {
public:
    KELDO_POPUP_CLASS(PopupRaidDungeon)
    PopupRaidDungeon() = default;

    void setData(DungeonType dungeonType_);

    DungeonType dungeonType = DungeonType::Gold;

protected:
    PopupRaidDungeon(const PopupRaidDungeon&) = default;
};

class CanvasGlobal;
void showPopupRaidDungeon(CanvasGlobal& canvas, DungeonType dungeonType);

} // namespace Keldo
